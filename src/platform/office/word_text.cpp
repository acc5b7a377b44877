/*
 * Reads and edits WordprocessingML through WordNames. It holds element names under the prefix the
 * root gives the transitional or strict namespace, plus schema-order lists of paragraph- and
 * run-property children. Reading flattens a paragraph into Pieces: w:t text, and tabs and breaks
 * as one-character atoms, each with its byte offset in the joined text. replace_in_paragraph
 * searches that text with find_text, writes the replacement where the match starts, trims or drops
 * the other touched pieces, and rebuilds the pieces after each change. Table helpers count grid
 * columns through gridBefore and gridSpan, and setters create missing property elements through
 * opc::ordered_child.
 */
#include "platform/office/word_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/office/opc.h"
#include "platform/text/text.h"

namespace velmora::office {

namespace {

// Both URIs go to opc::Names, so the prefix is found whichever of the two namespaces the root
// declares.
constexpr std::string_view word_uris[] = {"http://schemas.openxmlformats.org/wordprocessingml/2006/main",
                                          "http://purl.oclc.org/ooxml/wordprocessingml/main"};

std::vector<std::string> with_prefix(const std::string& prefix, std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(prefix + n);
    return out;
}

bool contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// A line feed, CR LF or CR ends a line.
std::string normalise_breaks(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Does not descend into a match, so a matching element's own descendants are never returned;
// non-element nodes are skipped.
void collect_named(pugi::xml_node node, const std::string& name, std::vector<pugi::xml_node>& out) {
    for (auto c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (name == c.name())
            out.push_back(c);
        else
            collect_named(c, name, out);
    }
}

// Elements named `name` below `node`, not looking inside the ones found.
std::vector<pugi::xml_node> descendants(pugi::xml_node node, const std::string& name) {
    std::vector<pugi::xml_node> out;
    collect_named(node, name, out);
    return out;
}

}  // namespace

// Returns byte offsets [begin, end) into haystack. The case-sensitive path is a plain byte search.
std::optional<std::pair<std::size_t, std::size_t>> find_text(std::string_view haystack, std::string_view what,
                                                             std::size_t from, MatchCase match) {
    if (what.empty() || from > haystack.size()) return std::nullopt;
    if (match == MatchCase::Sensitive) {
        auto pos = haystack.find(what, from);
        if (pos == std::string_view::npos) return std::nullopt;
        return std::make_pair(pos, pos + what.size());
    }
    // The text:: calls count characters, positions start at 1, and find_nocase returns 0 for none.
    // Lengths of character prefixes turn the result back into bytes. Finding "X" in "été x" gives
    // character 5, so begin is 6 and end is 7 bytes.
    std::size_t from_char = text::length(haystack.substr(0, from)) + 1;
    std::size_t at = text::find_nocase(haystack, what, from_char);
    if (at == 0) return std::nullopt;
    std::size_t begin = text::left(haystack, at - 1).size();
    std::size_t end = text::left(haystack, at - 1 + text::length(what)).size();
    return std::make_pair(begin, end);
}

WordNames::WordNames(pugi::xml_node root) {
    opc::Names n(root, {word_uris[0], word_uris[1]});
    prefix_ = n.prefix();
    body = n("body"), p = n("p"), pPr = n("pPr"), r = n("r"), rPr = n("rPr"), t = n("t"), tab = n("tab");
    br = n("br"), cr = n("cr"), tbl = n("tbl"), tblGrid = n("tblGrid"), gridCol = n("gridCol"), tr = n("tr");
    trPr = n("trPr"), tc = n("tc"), tcPr = n("tcPr"), gridBefore = n("gridBefore"), gridSpan = n("gridSpan");
    vMerge = n("vMerge"), val = n("val"), jc = n("jc"), sz = n("sz"), szCs = n("szCs"), b = n("b"),
    bCs = n("bCs");
    color = n("color");
    // The sequence of rPr children. ordered_child uses it to place a created sz, szCs, color or
    // flag before the first existing later sibling.
    rpr_order_ = with_prefix(prefix_, {"rStyle",
                                       "rFonts",
                                       "b",
                                       "bCs",
                                       "i",
                                       "iCs",
                                       "caps",
                                       "smallCaps",
                                       "strike",
                                       "dstrike",
                                       "outline",
                                       "shadow",
                                       "emboss",
                                       "imprint",
                                       "noProof",
                                       "snapToGrid",
                                       "vanish",
                                       "webHidden",
                                       "color",
                                       "spacing",
                                       "w",
                                       "kern",
                                       "position",
                                       "sz",
                                       "szCs",
                                       "highlight",
                                       "u",
                                       "effect",
                                       "bdr",
                                       "shd",
                                       "fitText",
                                       "vertAlign",
                                       "rtl",
                                       "cs",
                                       "em",
                                       "lang",
                                       "eastAsianLayout",
                                       "specVanish",
                                       "oMath",
                                       "ins",
                                       "del",
                                       "moveFrom",
                                       "moveTo",
                                       "rPrChange"});
    // The same for pPr children. It places jc, and the paragraph mark's rPr, where the sequence
    // puts them.
    ppr_order_ = with_prefix(prefix_, {"pStyle",
                                       "keepNext",
                                       "keepLines",
                                       "pageBreakBefore",
                                       "framePr",
                                       "widowControl",
                                       "numPr",
                                       "suppressLineNumbers",
                                       "pBdr",
                                       "shd",
                                       "tabs",
                                       "suppressAutoHyphens",
                                       "kinsoku",
                                       "wordWrap",
                                       "overflowPunct",
                                       "topLinePunct",
                                       "autoSpaceDE",
                                       "autoSpaceDN",
                                       "bidi",
                                       "adjustRightInd",
                                       "snapToGrid",
                                       "spacing",
                                       "ind",
                                       "contextualSpacing",
                                       "mirrorIndents",
                                       "suppressOverlap",
                                       "jc",
                                       "textDirection",
                                       "textAlignment",
                                       "textboxTightWrap",
                                       "outlineLvl",
                                       "divId",
                                       "cnfStyle",
                                       "rPr",
                                       "sectPr",
                                       "pPrChange"});
    // Content controls and custom XML, which blocks() looks through for rows, cells and the like.
    wrappers_ = with_prefix(prefix_, {"sdt", "sdtContent", "customXml"});
    // Inside a paragraph: properties, deleted and moved-away text are no text.
    skipped_ = with_prefix(prefix_, {"pPr", "del", "moveFrom", "p"});
}

// Direct children named `name`, plus those inside wrapper elements at any depth. It looks inside
// no other element and not inside a match.
std::vector<pugi::xml_node> WordNames::blocks(pugi::xml_node parent, const std::string& name) const {
    std::vector<pugi::xml_node> out;
    for (auto c = parent.first_child(); c; c = c.next_sibling()) {
        if (name == c.name()) {
            out.push_back(c);
        } else if (contains(wrappers_, c.name())) {
            auto inner = blocks(c, name);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    return out;
}

// Does not look inside a paragraph or a run, so paragraphs nested in either are left out.
void WordNames::collect_paragraphs(pugi::xml_node node, std::vector<pugi::xml_node>& out) const {
    for (auto c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (p == c.name())
            out.push_back(c);  // text boxes inside it belong to another story
        else if (r != c.name())
            collect_paragraphs(c, out);
    }
}

std::vector<pugi::xml_node> WordNames::paragraphs(pugi::xml_node node) const {
    std::vector<pugi::xml_node> out;
    collect_paragraphs(node, out);
    return out;
}

// Only direct children of a run become pieces. A t keeps its text, while tab, br and cr become
// one-character atoms. Any other element that is not skipped is searched for runs.
void WordNames::collect_pieces(pugi::xml_node container, std::vector<Piece>& out) const {
    for (auto c = container.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element || contains(skipped_, c.name())) continue;
        if (r != c.name()) {
            collect_pieces(c, out);  // hyperlinks, insertions, fields, content controls...
            continue;
        }
        for (auto k = c.first_child(); k; k = k.next_sibling()) {
            if (t == k.name())
                out.push_back({k, k.text().get(), false, 0});
            else if (tab == k.name())
                out.push_back({k, "\t", true, 0});
            else if (br == k.name() || cr == k.name())
                out.push_back({k, "\n", true, 0});
        }
    }
}

// Offsets are byte positions in the joined text. A t "ab", a tab and a t "cd" get offsets 0, 2 and
// 3.
std::vector<WordNames::Piece> WordNames::pieces(pugi::xml_node paragraph) const {
    std::vector<Piece> out;
    collect_pieces(paragraph, out);
    std::size_t offset = 0;
    for (auto& piece : out) {
        piece.offset = offset;
        offset += piece.text.size();
    }
    return out;
}

std::string WordNames::paragraph_text(pugi::xml_node paragraph) const {
    std::string out;
    for (const auto& piece : pieces(paragraph)) out += piece.text;
    return out;
}

// Stretches between breaks become t elements with xml:space="preserve", so their edge spaces
// survive. Each "\n" becomes br and each "\t" becomes tab, all inserted in order before `before`,
// or appended when it is null. "a\tb\r\nc" gives t, tab, t, br, t; empty text adds nothing.
void WordNames::add_text(pugi::xml_node run, std::string_view text, pugi::xml_node before) const {
    auto add = [&](const std::string& name) {
        return before ? run.insert_child_before(name.c_str(), before) : run.append_child(name.c_str());
    };
    std::string line;
    auto flush = [&] {
        if (line.empty()) return;
        auto node = add(t);
        node.append_attribute("xml:space") = "preserve";
        node.text().set(line.c_str());
        line.clear();
    };
    for (char ch : normalise_breaks(text)) {
        if (ch == '\n' || ch == '\t') {
            flush();
            add(ch == '\n' ? br : tab);
        } else {
            line += ch;
        }
    }
    flush();
}

int WordNames::replace_in_paragraph(pugi::xml_node paragraph, std::string_view what,
                                    std::string_view replacement, MatchCase match) const {
    // The replacement adds this many bytes to the joined text, since CR LF comes back as a single
    // br "\n". Resuming at begin + shown_length keeps the replacement from being searched again,
    // so replacing "a" with "aa" ends.
    const std::size_t shown_length = normalise_breaks(replacement).size();
    int count = 0;
    std::size_t from = 0;
    for (;;) {
        // Rebuilt every round, because the previous replacement changed the nodes and the offsets.
        auto all = pieces(paragraph);
        std::string text;
        for (const auto& piece : all) text += piece.text;
        auto found = find_text(text, what, from, match);
        if (!found) break;
        auto [begin, end] = *found;

        // The pieces the occurrence touches: from the one it starts in to the one it ends in.
        std::size_t first = 0;
        while (all[first].text.empty() || all[first].offset + all[first].text.size() <= begin) ++first;
        std::size_t last = first;
        for (std::size_t i = first; i < all.size(); ++i)
            if (!all[i].text.empty() && all[i].offset < end) last = i;

        const Piece& head = all[first];
        // Text of the head piece before the match is kept, and so is its text after the match when
        // the match ends in the same piece. An atom keeps nothing, since a matched atom is
        // replaced whole.
        std::string before = head.atom ? "" : head.text.substr(0, begin - head.offset);
        std::string after = (first == last && !head.atom) ? head.text.substr(end - head.offset) : "";
        auto run = head.node.parent();
        std::vector<pugi::xml_node> touched{run};
        // The new nodes go in before the head node inside the head's run, taking that run's
        // formatting, and then the head node is removed.
        add_text(run, before + std::string(replacement) + after, head.node);
        run.remove_child(head.node);
        for (std::size_t i = first + 1; i <= last; ++i) {
            Piece& piece = all[i];
            auto owner = piece.node.parent();
            if (std::find(touched.begin(), touched.end(), owner) == touched.end()) touched.push_back(owner);
            // Pieces between the first and the last are removed. The last keeps its text after the
            // match, rewritten in place and marked preserve so that a leading space survives.
            std::string rest = (i == last && !piece.atom) ? piece.text.substr(end - piece.offset) : "";
            if (rest.empty()) {
                owner.remove_child(piece.node);
            } else {
                piece.node.text().set(rest.c_str());
                if (!piece.node.attribute("xml:space")) piece.node.append_attribute("xml:space") = "preserve";
            }
        }
        // Runs left with nothing but their properties go.
        for (auto emptied : touched) {
            bool has_content = false;
            for (auto k = emptied.first_child(); k; k = k.next_sibling())
                if (k.type() == pugi::node_element && rPr != k.name()) has_content = true;
            if (!has_content) emptied.parent().remove_child(emptied);
        }
        ++count;
        from = begin + shown_length;
    }
    return count;
}

// Uses the tblGrid's gridCol count when there is one. Otherwise it takes the widest row, counting
// gridBefore plus each cell's gridSpan, at least 1 each: gridBefore 1 with spans 2 and 1 gives 4.
int WordNames::column_count(pugi::xml_node table) const {
    int grid = 0;
    for (auto g = table.child(tblGrid.c_str()).first_child(); g; g = g.next_sibling())
        if (gridCol == g.name()) ++grid;
    if (grid > 0) return grid;
    int widest = 0;
    for (auto row : blocks(table, tr)) {
        int columns = row.child(trPr.c_str()).child(gridBefore.c_str()).attribute(val.c_str()).as_int(0);
        for (auto cell : blocks(row, tc))
            columns += std::max(
                1, cell.child(tcPr.c_str()).child(gridSpan.c_str()).attribute(val.c_str()).as_int(1));
        widest = std::max(widest, columns);
    }
    return widest;
}

// column counts from 1. The result is null for a column under gridBefore, inside a span, past the
// last cell, or in a vMerge continuation without val="restart". With gridBefore 1 and spans 2 and
// 1, column 2 gives the first cell, 3 gives null and 4 gives the second cell.
pugi::xml_node WordNames::cell_at(pugi::xml_node row, int column) const {
    int at =
        1 + std::max(0, row.child(trPr.c_str()).child(gridBefore.c_str()).attribute(val.c_str()).as_int(0));
    for (auto cell : blocks(row, tc)) {
        auto props = cell.child(tcPr.c_str());
        if (at == column) {
            auto merge = props.child(vMerge.c_str());
            bool continued = merge && std::string_view(merge.attribute(val.c_str()).value()) != "restart";
            return continued ? pugi::xml_node() : cell;
        }
        at += std::max(1, props.child(gridSpan.c_str()).attribute(val.c_str()).as_int(1));
        if (at > column) break;
    }
    return {};
}

pugi::xml_node WordNames::first_run(pugi::xml_node paragraph) const {
    // The first run in document order below the paragraph, not counting runs inside other runs.
    auto runs = descendants(paragraph, r);
    return runs.empty() ? pugi::xml_node() : runs.front();
}

// Keeps the first paragraph, creating one when there is none, and tcPr. Every other child of the
// cell goes, nested tables included. The paragraph then holds its pPr and one new run carrying a
// copy of the old first run's rPr.
void WordNames::set_cell_text(pugi::xml_node cell, std::string_view text) const {
    auto paragraph = cell.child(p.c_str());
    if (!paragraph) paragraph = cell.append_child(p.c_str());
    pugi::xml_node props;
    if (auto run = first_run(paragraph)) props = run.child(rPr.c_str());

    for (auto c = cell.first_child(); c;) {
        auto next = c.next_sibling();
        if (c != paragraph && tcPr != c.name()) cell.remove_child(c);
        c = next;
    }
    // The copy has to be taken before the loop below removes the run that owns props.
    pugi::xml_document keep;
    if (props) keep.append_copy(props);
    for (auto c = paragraph.first_child(); c;) {
        auto next = c.next_sibling();
        if (pPr != c.name()) paragraph.remove_child(c);
        c = next;
    }
    auto run = paragraph.append_child(r.c_str());
    if (keep.first_child()) run.append_copy(keep.first_child());
    add_text(run, text, {});
}

void WordNames::strip_paragraph_ids(pugi::xml_node node) const {
    // Word's paragraph ids must stay unique in a document.
    for (auto a = node.first_attribute(); a;) {
        auto next = a.next_attribute();
        std::string_view name = a.name();
        if (name.ends_with(":paraId") || name.ends_with(":textId")) node.remove_attribute(a);
        a = next;
    }
    for (auto c = node.first_child(); c; c = c.next_sibling()) strip_paragraph_ids(c);
}

// Ids are stripped first; then each cell that blocks finds keeps its first run's formatting in a
// single empty run.
void WordNames::empty_row(pugi::xml_node row) const {
    strip_paragraph_ids(row);
    for (auto cell : blocks(row, tc)) set_cell_text(cell, "");
}

// The first entry is the paragraph mark's rPr, created inside pPr in schema order; each run's rPr
// follows, created as its first child when missing. A setter applied to all of them formats both
// the text and the mark.
std::vector<pugi::xml_node> WordNames::run_properties(pugi::xml_node paragraph) const {
    std::vector<pugi::xml_node> out;
    auto para_props = paragraph.child(pPr.c_str());
    if (!para_props) para_props = paragraph.prepend_child(pPr.c_str());
    out.push_back(opc::ordered_child(para_props, rPr, ppr_order_));
    for (auto run : descendants(paragraph, r)) {
        auto props = run.child(rPr.c_str());
        if (!props) props = run.prepend_child(rPr.c_str());
        out.push_back(props);
    }
    return out;
}

void WordNames::set_size(pugi::xml_node props, double points) const {
    // Sizes are stored in half points: 10.5 pt gives 21, written to both sz and szCs.
    std::string half_points = std::to_string(static_cast<long>(std::lround(points * 2)));
    for (const auto* name : {&sz, &szCs}) {
        auto node = opc::ordered_child(props, *name, rpr_order_);
        node.remove_attribute(val.c_str());
        node.append_attribute(val.c_str()) = half_points.c_str();
    }
}

// When on, the element is left with no val. When off, it gets val="0".
void WordNames::set_flag(pugi::xml_node props, const std::string& name, bool on) const {
    auto node = opc::ordered_child(props, name, rpr_order_);
    node.remove_attribute(val.c_str());
    if (!on) node.append_attribute(val.c_str()) = "0";
}

void WordNames::set_colour(pugi::xml_node props, const Colour& colour) const {
    auto node = opc::ordered_child(props, color, rpr_order_);
    // A theme colour would win over the value.
    while (node.first_attribute()) node.remove_attribute(node.first_attribute());
    char hex[8];
    // Red 255, green 128, blue 0 gives "FF8000"; automatic writes "auto" and ignores the channels.
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", colour.red, colour.green, colour.blue);
    node.append_attribute(val.c_str()) = colour.automatic ? "auto" : hex;
}

void WordNames::set_alignment(pugi::xml_node paragraph, Alignment alignment) const {
    // Indexed by Alignment's underlying value, so the enum's order has to match this array.
    static constexpr const char* values[] = {"left", "center", "right", "both"};
    auto para_props = paragraph.child(pPr.c_str());
    if (!para_props) para_props = paragraph.prepend_child(pPr.c_str());
    auto node = opc::ordered_child(para_props, jc, ppr_order_);
    node.remove_attribute(val.c_str());
    node.append_attribute(val.c_str()) = values[static_cast<int>(alignment)];
}

}  // namespace velmora::office
