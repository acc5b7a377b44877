#pragma once
// The import's column layouts: per register kind, which cell of a data row
// fills which slot of the values array, and the row reader that does it.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/variant.h"
#include "platform/ui/ui.h"
#include "registration/documents/import_sheet.h"
#include "registration/entry_controls.h"

namespace velmora {

class frm_reg_Registras;

namespace import {

// What reading a row may touch: the values array it fills, the combos whose
// lists resolve names and types, the vacationer table of an order, and the
// window routines that ask the clerk or fill a list anew. The window makes one
// for an import (row_view).
struct Row_view {
    const registration::Entry_controls& controls;  // the entry controls, as the window names them
    std::array<Variant, 31>& Irasomos_reiksmes;
    std::int32_t& Saraso_ID_l;
    std::vector<std::array<Variant, 11>>& Atostogaujantys;
    std::int32_t& Atostogaujanciu_virsus_l;
    std::function<std::string(ui::ComboBox&, const std::string&, std::int32_t, bool, bool)> ID_pagal_vardus;
    std::function<std::int32_t(const std::string&)> Darbuotojo_ID_pagal_varda;
    std::function<bool(std::int32_t, std::int32_t)> Importo_datos_klaida;
    std::function<void(std::int32_t, std::int32_t, std::int32_t)> Meniu_uzpildymas;
    std::function<std::string(std::int32_t)> Teigiamas_skaicius_tekstu;
};

Row_view row_view(frm_reg_Registras& w);

// A vacationer the staff lacks whom the clerk agreed to add to it: the
// order's line, and what the staff gets.
struct NewVacationer {
    int line;
    std::string surname, first_name, position;
};

// One data row being read. A vacation order reads the rows of its further
// vacationers too and leaves `r` on its last row.
struct RowContext {
    Row_view& w;
    ImportSheet& sheet;
    int r = 0;
    int rows = 0;                    // the counted rows; nothing beyond them is read
    int number_flag = 0;             // 4: the record number is written as read
    std::function<void()> next_row;  // progress after each further row of an order
    std::string refusal;             // why the row is not written; "" when it may be
    std::vector<NewVacationer> new_vacationers;
    std::map<std::string, bool> new_people;  // the clerk's answers, by name, for the run
};

// The row is not written, for the first reason given.
void refuse(RowContext& c, const std::string& why);

struct Layout {
    std::int32_t kind;
    int key_offset;  // the column whose cells count the rows
    void (*read)(RowContext&);
};

// None for a kind without an import layout.
const Layout* layout_of(std::int32_t kind);

// A number cell as the clerk means it: the blanks, tabs, line breaks and
// no-break spaces around it dropped ("1-001\u00a0" is "1-001").
std::string clerk_number(const std::string& cell);

// The register a number's prefix names: its text before the first "-", with
// a leading "Nr." or the like dropped, when that is a number ("Nr. 01-081"
// names register 1); none for a number without one ("081", "ABC-081").
std::optional<std::int32_t> prefix_register(const std::string& number);

// Whether a number's register prefix is that of register `register_number`;
// true for a number without one. "1-081" and "Nr. 01-081" are register 1's,
// "2-081" and "ABC-081" are not.
bool own_prefix(const std::string& number, std::int32_t register_number);

// The record number without the register prefix, the main number with at
// least three digits: "1-15/2-01.02" gives "015/2-01.02", "Nr.12" gives "012".
std::string normalised_number(const std::string& number);

}  // namespace import
}  // namespace velmora
