#pragma once
// What the workbook's reader, writer and styles share: the parts and names of
// a spreadsheet package and the open workbook's state (Workbook::Impl), its
// code in workbook_impl.cpp. Only the workbook's own files include it.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/office/opc.h"
#include "platform/office/sheet_values.h"
#include "platform/office/workbook.h"
#include "platform/text/text.h"

namespace velmora::office {

namespace workbook_xml {

inline constexpr std::string_view workbook_type =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
inline constexpr std::string_view main_types[] = {
    workbook_type,
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml",
    "application/vnd.ms-excel.sheet.macroEnabled.main+xml",
    "application/vnd.ms-excel.template.macroEnabled.main+xml",
};
inline constexpr std::string_view styles_type =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
inline constexpr std::string_view styles_relationship =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr std::string_view sheet_uris[] = {"http://schemas.openxmlformats.org/spreadsheetml/2006/main",
                                                  "http://purl.oclc.org/ooxml/spreadsheetml/main"};
inline constexpr std::string_view relationship_uris[] = {
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "http://purl.oclc.org/ooxml/officeDocument/relationships"};

// A workbook without a styles part gets this one: the defaults every reader assumes.
inline constexpr const char* minimal_styles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(</styleSheet>)";

extern const std::vector<std::string> workbook_order;
extern const std::vector<std::string> styles_order;

inline constexpr const char* border_names[] = {"", "thin", "medium", "thick", "double"};

std::string quoted(const std::filesystem::path& p);
std::vector<std::string> prefixed(const std::string& prefix, const std::vector<std::string>& names);
void set_attribute(pugi::xml_node node, const char* name, const std::string& value);
std::string quote_sheet_name(std::string_view name);

}  // namespace workbook_xml

using namespace workbook_xml;

struct Workbook::Impl {
    struct Sheet {
        SheetInfo info;
        std::string part;
        std::unique_ptr<pugi::xml_document> doc;  // read when first used
        pugi::xml_node data;
        std::map<int, pugi::xml_node> rows;
        bool dirty = false;
    };

    Package package;
    std::filesystem::path source;
    std::string main;
    pugi::xml_document book;
    std::string x;  // prefix of the spreadsheet vocabulary
    std::vector<Sheet> sheets;
    std::vector<std::string> shared_strings;
    std::string styles_part;
    pugi::xml_document styles;
    bool styles_dirty = false;
    bool book_dirty = false;
    bool cells_written = false;
    bool date1904 = false;
    std::map<std::tuple<int, int, int>, int> derived_styles;  // (base, number format, border) -> style
    std::map<BorderStyle, int> border_ids;
    std::map<std::pair<int, std::string>, int> formatted_styles;  // (base, change) -> style

    std::string n(std::string_view local) const { return x + std::string(local); }
    // The child elements named `local` (a copy: pugixml's ranges keep a pointer to the name).
    std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view local) const;

    Error not_found(const std::string& what) const;

    void load();

    // The text of a string item: its own <t>, or its rich-text runs' (phonetic hints left out).
    std::string string_item(pugi::xml_node item) const;

    // Refuses a sheet or shared-text part with more rows or cells than a
    // workbook the system reads can hold, before it is parsed.
    void check_size(const std::string& part, const std::string& what) const;

    void load_shared_strings(const std::string& part);

    Sheet& sheet(int index);

    // Reads a worksheet and gives every row and cell its address, which the
    // format lets a producer leave implicit.
    void load_sheet(Sheet& s);

    pugi::xml_node find_cell(Sheet& s, CellRef cell);

    pugi::xml_node make_row(Sheet& s, int number);

    pugi::xml_node make_cell(Sheet& s, CellRef cell);

    // The cell, emptied of its value and formula, its style kept.
    pugi::xml_node writable_cell(int sheet_index, CellRef cell);

    pugi::xml_node cell_styles() const;

    pugi::xml_node style_node(int index) const;

    bool is_date_style(int index) const;

    void ensure_styles();

    // The minimal styles are written in the default namespace; a workbook that
    // uses a prefix gets them under its prefix.
    void rename_default_namespace(pugi::xml_node root) const;

    // A list element of the styles with its count kept right; the new item's index.
    int append_style_item(const char* list, pugi::xml_node item_source, const char* item);

    int date_format_id(bool with_time);

    int border_id(BorderStyle style);

    // The style `base` with another number format and/or border (-1: as it is).
    int derived_style(int base, int number_format, int border);

    int print_area_position(int sheet_index);

    pugi::xml_node print_area_node(int sheet_index);

    void update_dimension(Sheet& s);

    void drop_part(const std::string& part);
};

}  // namespace velmora::office
