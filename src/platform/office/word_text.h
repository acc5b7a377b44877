#pragma once
// Inside the office layer: the text of WordprocessingML paragraphs, where one
// visible text may be split over many runs, and the table and run edits that
// keep the producer's formatting.

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/office/document.h"

namespace velmora::office {

// Byte range [begin, end) of the first occurrence of `what` at or after byte `from`.
std::optional<std::pair<std::size_t, std::size_t>> find_text(std::string_view haystack, std::string_view what,
                                                             std::size_t from, MatchCase match);

class WordNames {
  public:
    WordNames() = default;
    explicit WordNames(pugi::xml_node root);

    std::string body, p, pPr, r, rPr, t, tab, br, cr, tbl, tblGrid, gridCol, tr, trPr, tc, tcPr, gridBefore,
        gridSpan, vMerge, val, jc, sz, szCs, b, bCs, color;

    // Children named `name` of a block container, looking through content
    // controls and custom XML wrappers.
    std::vector<pugi::xml_node> blocks(pugi::xml_node parent, const std::string& name) const;
    // Paragraphs under `node` in order, without the paragraphs of text boxes.
    std::vector<pugi::xml_node> paragraphs(pugi::xml_node node) const;
    std::string paragraph_text(pugi::xml_node paragraph) const;
    int replace_in_paragraph(pugi::xml_node paragraph, std::string_view what, std::string_view replacement,
                             MatchCase match) const;

    int column_count(pugi::xml_node table) const;
    // The cell starting at grid column `column`, or none (covered or continued merge).
    pugi::xml_node cell_at(pugi::xml_node row, int column) const;
    void set_cell_text(pugi::xml_node cell, std::string_view text) const;
    // Leaves each cell one paragraph with one empty run, keeping their formatting.
    void empty_row(pugi::xml_node row) const;

    // Run properties of every run of the paragraph and of its mark, created where missing.
    std::vector<pugi::xml_node> run_properties(pugi::xml_node paragraph) const;
    void set_size(pugi::xml_node props, double points) const;
    void set_flag(pugi::xml_node props, const std::string& name, bool on) const;
    void set_colour(pugi::xml_node props, const Colour& colour) const;
    void set_alignment(pugi::xml_node paragraph, Alignment alignment) const;

  private:
    struct Piece {
        pugi::xml_node node;  // w:t, or the w:tab/w:br/w:cr it stands for
        std::string text;
        bool atom = false;  // a tab or break, replaced whole or not at all
        std::size_t offset = 0;
    };
    std::vector<Piece> pieces(pugi::xml_node paragraph) const;
    void collect_pieces(pugi::xml_node container, std::vector<Piece>& out) const;
    void collect_paragraphs(pugi::xml_node node, std::vector<pugi::xml_node>& out) const;
    // Adds text, breaks and tabs to a run, before `before` (or at the end).
    void add_text(pugi::xml_node run, std::string_view text, pugi::xml_node before) const;
    pugi::xml_node first_run(pugi::xml_node paragraph) const;
    void strip_paragraph_ids(pugi::xml_node node) const;

    std::string prefix_;
    std::vector<std::string> rpr_order_, ppr_order_, wrappers_, skipped_;
};

}  // namespace velmora::office
