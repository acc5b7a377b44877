#pragma once
// Word-processor documents as .docx files. A document is made from a template
// (.dotx, or a .docx used as one) and lives in memory until it is saved; the
// template file is only read. Find and replace work on the main text (the body
// with its tables; headers, footers and text boxes are other stories and are
// not searched). Tables are the body's top-level tables, counted from 1, as
// are their rows and columns.
//
// Cells are addressed by grid column: cell (r, c) is the cell that starts at
// column c of row r. A column covered by a cell spanning from its left, or a
// cell continuing a vertical merge, has no cell there (has_cell is false, and
// reading or writing it is an Error).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/office/error.h"

namespace velmora::office {

enum class MatchCase { Sensitive, Insensitive };

enum class Alignment { Left = 0, Centre = 1, Right = 2, Justify = 3 };

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool automatic = false;  // the reader's default text colour
};

// Formatting of a cell's text; an empty field leaves that property unchanged.
struct CellFormat {
    std::optional<double> font_size;  // points, 1 to 1638 in half points
    std::optional<bool> bold;
    std::optional<bool> bold_complex;  // bold of complex-script text
    std::optional<Colour> colour;
    std::optional<Alignment> alignment;
};

class Document {
  public:
    // A new, unsaved document based on the template. Legacy binary files (.doc,
    // .dot) are refused with Error (LegacyFormat) naming the file.
    static Document from_template(const std::filesystem::path& template_file);

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    // The main text, paragraphs separated by "\n"; a line break reads "\n", a tab "\t".
    std::string text() const;
    // Whether the main text holds `what` within one paragraph. An empty text is never found.
    bool contains(std::string_view what, MatchCase match = MatchCase::Sensitive) const;
    // Replaces every occurrence in the main text, also where a producer split it
    // over several runs; the replacement takes the formatting of the run where the
    // occurrence starts. A line feed (or CR LF) in the replacement becomes a line
    // break, a tab a tab. Returns the number of replacements.
    int replace_all(std::string_view what, std::string_view replacement,
                    MatchCase match = MatchCase::Sensitive);

    int table_count() const;
    int row_count(int table) const;
    int column_count(int table) const;
    bool has_cell(int table, int row, int column) const;
    // The cell's text, paragraphs separated by "\n".
    std::string cell_text(int table, int row, int column) const;
    // The cell holds one paragraph with `text`, formatted as its first run was.
    void set_cell_text(int table, int row, int column, std::string_view text);
    void set_cell_format(int table, int row, int column, const CellFormat& format);
    // Adds an empty row at the end, formatted as the last row.
    void add_row(int table);
    // Adds an empty row formatted as row `row`, which then becomes row + 1.
    void insert_row_before(int table, int row);

    // Saves as a .docx document (never as a template).
    void save(const std::filesystem::path& file);
    const std::filesystem::path& source() const;

  private:
    struct Impl;
    explicit Document(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmora::office
