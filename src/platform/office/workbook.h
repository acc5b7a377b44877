#pragma once
// Workbooks as .xlsx files: open a workbook or a template (.xlsx, .xltx,
// .xlsm, .xltm), read and write cells, borders and the print area, save as
// .xlsx and print. Sheets, rows and columns are counted from 1. Cell values are
// the system's variant: Empty, a number (Double), text, a flag, or a date for a
// number whose cell is formatted as a date or time.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"
#include "platform/office/error.h"

namespace velmora::office {

enum class SheetVisibility { Visible, Hidden, VeryHidden };
enum class SheetKind { Worksheet, Chart, Other };

struct SheetInfo {
    std::string name;
    SheetVisibility visibility = SheetVisibility::Visible;
    SheetKind kind = SheetKind::Worksheet;
};

struct CellRef {
    int row = 1;
    int column = 1;
    bool operator==(const CellRef&) const = default;
};

struct RangeRef {
    CellRef first;
    CellRef last;
};

// "B3" or "$B$3"; throws Error (Argument) for anything else.
CellRef parse_cell(std::string_view address);
// "A1:C3", or one cell "B2" (a range of one cell).
RangeRef parse_range(std::string_view address);
// "B3"; with `absolute` "$B$3".
std::string cell_name(CellRef cell, bool absolute = false);

enum class BorderStyle { None, Thin, Medium, Thick, Double };

struct CellBorders {
    BorderStyle left = BorderStyle::None, right = BorderStyle::None, top = BorderStyle::None,
                bottom = BorderStyle::None;
};

// Cell alignments; Unchanged keeps what the cell has.
enum class HorizontalAlignment { Unchanged, General, Left, Center, Right };
enum class VerticalAlignment { Unchanged, Top, Center, Bottom };

class Workbook {
  public:
    // Legacy binary files (.xls, .xlt, .xlsb) are refused with Error
    // (LegacyFormat) naming the file. A file beyond what an import or a
    // template can be is refused with Error (TooLarge) naming it: when it
    // opens (see Package), or when a sheet is first read and holds more rows
    // or cells than below (the shared texts count as cells).
    static Workbook open(const std::filesystem::path& file);

    static constexpr std::size_t max_rows = 200'000;
    static constexpr std::size_t max_cells = 1'000'000;

    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    ~Workbook();

    // All sheets in the workbook's order, hidden ones and chart sheets included.
    std::vector<SheetInfo> sheets() const;
    // Position of the sheet whose name equals `name` ignoring letter case; 0 when none.
    int sheet_index(std::string_view name) const;

    // The cell's value; Empty for a blank or missing cell. An error value
    // ("#N/A") reads as its text.
    Variant value(int sheet, CellRef cell) const;
    // The error value the cell holds ("#N/A", "#REF!"), typed or a formula's
    // result as the file keeps it; none for any other cell.
    std::optional<std::string> error_value(int sheet, CellRef cell) const;
    // The value as text: numbers with "." as the decimal point whatever the
    // locale, dates "yyyy-mm-dd" (with " hh:mm:ss" when there is a time),
    // flags "True"/"False".
    std::string text(int sheet, CellRef cell) const;
    // A formula whose value the file does not hold (generators that write
    // formulas leave them for the spreadsheet program to compute); its value
    // reads as Empty. A formula computed to "" holds its value.
    bool formula_without_value(int sheet, CellRef cell) const;

    // Writing keeps the cell's formatting (fonts, borders); a date also gets a
    // date format ("yyyy-mm-dd") unless the cell already shows dates.
    void set_text(int sheet, CellRef cell, std::string_view text);
    void set_number(int sheet, CellRef cell, double number);
    void set_date(int sheet, CellRef cell, const DateTime& date);
    // Dispatches on the value's type; Empty and Null blank the cell.
    void set_value(int sheet, CellRef cell, const Variant& value);

    // Gives every cell of the range a border of `style` on all four sides.
    void set_borders(int sheet, RangeRef range, BorderStyle style);
    CellBorders borders(int sheet, CellRef cell) const;

    // The area printed of the sheet ("$A$1:$H$64").
    void set_print_area(int sheet, RangeRef range);
    // The sheet's print area as written, without its sheet name; none when unset.
    std::optional<std::string> print_area(int sheet) const;

    // ---- Rows, columns and pasted rows, for the printed lists ----

    // Gives rows first_row..last_row the height in points, as their own height.
    void set_row_height(int sheet, int first_row, int last_row, double points);
    // The row's own height in points; none when it has the sheet's default.
    std::optional<double> row_height(int sheet, int row) const;
    // Blanks the values and formulas of the range's cells, keeping their
    // formatting ("G1:G1048576" for a whole column).
    void clear_contents(int sheet, RangeRef range);
    // Writes tab-separated text as a paste into the sheet does: one row per
    // line (CR LF or LF; a line end at the end adds no row), one column per
    // field, from `at` on. A field that is a plain decimal number ("12",
    // "-3.5") becomes a number, any other a text; an empty field blanks its
    // cell. Answers the number of rows written.
    int paste_text(int sheet, CellRef at, std::string_view text);

    // ---- Inserted and deleted rows, bold and alignment, for the plan's printed list ----

    // Inserts `count` whole rows at `row`; the rows from there move down and
    // the new rows take the format of the row above (its height and each
    // cell's style, no values). Merged ranges below move, those across grow.
    // Formulas and defined names are not adjusted.
    void insert_rows(int sheet, int row, int count = 1);
    // Deletes `count` whole rows from `row`; the rows below move up. Merged
    // ranges inside them go, those below move, those across shrink.
    void delete_rows(int sheet, int row, int count = 1);
    void set_bold(int sheet, RangeRef range, bool bold);
    bool bold(int sheet, CellRef cell) const;
    void set_alignment(int sheet, RangeRef range, HorizontalAlignment horizontal, VerticalAlignment vertical);
    // The cell's horizontal alignment as stored ("left", "center"...); "" for the default.
    std::string horizontal_alignment(int sheet, CellRef cell) const;

    // Saves as a .xlsx workbook: a template becomes a workbook, and macros
    // are dropped (a .xlsx cannot hold them).
    void save(const std::filesystem::path& file);
    // Saves a copy into `working_folder`, turns it into PDF and prints it, or
    // shows the PDF on the desktop when no printer is set up (see output.h).
    void print(const std::filesystem::path& working_folder);

    const std::filesystem::path& source() const;

    // The view the workbook was saved with: the sheet shown (its position;
    // 1 when the workbook names none) and a sheet's active cell (none when the
    // sheet keeps no selection). Setting them changes only the saved view.
    int active_sheet() const;
    std::optional<CellRef> active_cell(int sheet) const;
    void set_active_sheet(int sheet);
    void set_active_cell(int sheet, CellRef cell);

  private:
    struct Impl;
    // Helpers of the inserted and deleted rows, bold and alignment.
    void shift_rows(int sheet, int at, int delta);
    // `change`: "bold", "plain", or "align:" horizontal ":" vertical.
    void format_range(int sheet, RangeRef range, const std::string& change);
    explicit Workbook(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmora::office
