// The template values of the selected record (mSablono_reiksmes): from the
// listing row, a few entry controls and the fixed texts for every kind but
// 60, from the contract field array for kind 60; then the template fill.

#include <string_view>

#include "common/message_numbers.h"
#include "common/window_methods.h"
#include "common/window_setup.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/log/log.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "registration/kind_numbers.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// The fixed texts of the signed documents are settings of the application,
// "SABLONAI" section, with the values the templates were made with.
std::string fixed_text(std::string_view key, std::string_view default_value) {
    try {
        return settings::get_setting(module_values().mREG_AppName, "SABLONAI", key, default_value);
    } catch (const std::exception& e) {
        log::warning("Sablono_formavimas " + std::string(key) + ": " + e.what());
        return std::string(default_value);
    }
}

// Where an element of a kind takes its value from.
enum class Source {
    Column,          // the listing column as text
    ColumnOr,        // the listing column, else (empty) the second column
    ColumnUpper,     // the same in capital letters
    Names,           // the names of the column's person IDs, else its part of the free names
    UserNames,       // the same without the names-only fallback
    Holders,         // the holders of a power of attorney (IDs and free names)
    PositiveNumber,  // the column when its number is above 0, else ""
    Vacationers,     // the vacationers as z_Atostogaujantis shows them
    VacationFrom,    // t_Data_nuo(4)
    VacationTo,      // t_Data_iki(4)
    RequestDate,     // t_Data(4)
    ChosenTop,       // Pasirinktu_virsus_l
    VacationType,    // the list index of b_Atostogu_rusis
    ValidUntil,      // t_Data_iki(32)
};

struct ElementRule {
    std::int32_t kind;
    int element;
    Source source;
    int column;
    int other = 0;  // ColumnOr: the second column; Names: the part of the free names
};

// Kind 10's title and notes: its title is the action (column 5) and its notes
// column 7, so the general title and notes keys take those.
// The names of a person column take that column's part of the free names, as
// the listing shows them: the preparers (column 14) part 1; kind 1's
// recipients part 0, kinds 2 and 3's second people part 2 (column 13).
constexpr ElementRule kRules[] = {
    {1, 4, Source::ColumnUpper, 4},  {1, 9, Source::Column, 5},         {1, 10, Source::Column, 10},
    {1, 11, Source::Names, 14, 1},   {1, 12, Source::Names, 13, 0},

    {2, 4, Source::ColumnUpper, 4},  {2, 9, Source::Column, 5},         {2, 10, Source::Names, 13, 2},
    {2, 11, Source::Names, 14, 1},   {2, 12, Source::Column, 10},

    {3, 4, Source::ColumnUpper, 4},  {3, 9, Source::Column, 5},         {3, 10, Source::Names, 13, 2},
    {3, 11, Source::Names, 14, 1},

    {44, 4, Source::ColumnUpper, 4}, {44, 9, Source::Column, 5},        {44, 10, Source::ColumnUpper, 10},
    {44, 11, Source::Names, 14, 1},

    {38, 4, Source::ColumnUpper, 4}, {38, 9, Source::Column, 5},        {38, 10, Source::Column, 10},

    {4, 4, Source::Vacationers, 0},  {4, 5, Source::VacationFrom, 0},   {4, 6, Source::VacationTo, 0},
    {4, 11, Source::RequestDate, 0}, {4, 12, Source::ChosenTop, 0},     {4, 13, Source::VacationType, 0},

    {10, 4, Source::ColumnUpper, 5}, {10, 10, Source::Column, 7},       {10, 12, Source::Holders, 4},
    {10, 13, Source::Column, 5},     {10, 14, Source::Column, 6},

    {32, 10, Source::Column, 7},     {32, 12, Source::Column, 4},       {32, 13, Source::Column, 5},
    {32, 14, Source::Column, 2},     {32, 15, Source::ValidUntil, 0},   {32, 16, Source::Column, 8},

    {39, 12, Source::Column, 4},     {39, 13, Source::Column, 5},       {39, 14, Source::PositiveNumber, 6},
    {39, 15, Source::UserNames, 9},  {39, 16, Source::Column, 8},       {39, 17, Source::Column, 7},

    {40, 10, Source::Column, 9},     {40, 12, Source::ColumnOr, 5, 16}, {40, 13, Source::Column, 6},
    {40, 14, Source::Column, 7},     {40, 15, Source::ColumnOr, 8, 17}, {40, 16, Source::Column, 4},
};

// " " between two texts only when both are there (an open-ended contract has
// no term end, a contract without agreement no conditions).
std::string joined(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + " " + second;
}

// Elements 0..27 of an employment contract from the contract field array.
void contract_values(std::array<std::string, 31>& values, const std::array<Variant, 51>& slots) {
    const auto s = [&](int n) { return value_to_text(slots[n]); };
    values[0] = s(1);
    values[1] = s(2) + s(3);
    values[2] = fixed_text("Miestas", "Zizirev");
    values[3] = Zodzio_atskyrimas(s(4), ",", false, true);
    values[4] = module_values().mLikusi_dalis;
    values[5] = s(5);
    values[6] = s(6);
    values[7] = s(7);
    values[8] = s(9) + " " + s(8);
    values[10] = s(11);
    values[11] = text::lower(s(12)) + " Nr.: " + s(13);
    values[13] = s(14);
    values[14] = s(15);
    values[15] = s(16);
    values[16] = s(17);
    values[17] = s(21);
    values[18] = s(22);
    values[19] = s(23);
    values[20] = s(24);
    values[21] = s(25);
    values[23] = joined(s(26), s(27));
    values[24] = s(28);
    values[25] = joined(s(29), s(30));
    values[26] = joined(s(31), s(32));
    values[27] = s(34);
}

}  // namespace

void frm_reg_Registras::Sablono_formavimas(bool DS_issamiau_tf) {
    auto& values = registration_values().mSablono_reiksmes;
    values.fill(std::string());
    // The contract editor's document is its contract's, whichever register
    // this window shows (the start-up opens the editor beside any of them).
    const std::int32_t kind =
        DS_issamiau_tf ? registration::kDarbo_sutartys : module_values().mRegistro_tipas;
    const std::int32_t row = registration_values().mPasirinkta_eilute;

    // Column c of the selected listing row as text; "" outside the buffer.
    const auto column = [&](int c) -> std::string {
        if (row < 0 || static_cast<std::size_t>(row) >= listing_values.Saraso_eilutes.size()) return "";
        return value_to_text(listing_values.Saraso_eilutes[row][c]);
    };
    const auto names = [&](int c, std::int32_t part, std::int32_t name_row) {
        Vardai_pagal_ID(b_Darbuotojas(0), column(c), "", false, false, part, name_row, false);
        entry_values.Asmenys_1 = entry_values.Pasirinkimas;
        return entry_values.Vardu_tekstas_ribotas(false, true, 27);
    };
    const auto value_of = [&](const ElementRule& rule) -> std::string {
        switch (rule.source) {
            case Source::Column:
                return column(rule.column);
            case Source::ColumnOr:
                return column(rule.column).empty() ? column(rule.other) : column(rule.column);
            case Source::ColumnUpper:
                return text::upper(column(rule.column));
            case Source::Names:
                return names(rule.column, rule.other, row);
            case Source::UserNames:
                return names(rule.column, -1, 0);
            case Source::Holders:
                Vardai_pagal_ID(b_Darbuotojas(0), column(rule.column), column(12), true, true, -1, 0, false);
                return entry_values.Vardu_tekstas(false, true);
            case Source::PositiveNumber:
                return leading_number(column(rule.column)) > 0 ? column(rule.column) : "";
            case Source::Vacationers:
                return z_Atostogaujantis.Caption();
            case Source::VacationFrom:
                return t_Data_nuo(4).Text();
            case Source::VacationTo:
                return t_Data_iki(4).Text();
            case Source::RequestDate:
                return t_Data(4).Text();
            case Source::ChosenTop:
                return std::to_string(entry_values.Pasirinktu_virsus_l);
            case Source::VacationType:
                return std::to_string(b_Atostogu_rusis.ListIndex());
            case Source::ValidUntil:
                return t_Data_iki(32).Text();
        }
        return "";
    };

    if (kind == registration::kDarbo_sutartys) {
        if (DS_issamiau_tf)
            run_step("Sablono_formavimas contract", [&] {
                // The representative as the stored contract names him, as on the other road.
                if (const auto& load = contract_field_loaders().DS_atstovo_ikelimas) load();
                contract_values(values, registration_values().mDS_laukai);
            });
        else
            DS_sablono_duomenys();
    } else {
        run_step("Sablono_formavimas 0", [&] { values[0] = module_values().mVartotojo_imone; });
        // Hidden number boxes still hold an earlier record's number: the
        // record's own is then the one its list item shows.
        run_step("Sablono_formavimas 1", [&] {
            values[1] = !t_Iraso_numeris.Visible()
                            ? listed_number(row)
                            : z_Registro_numeris.Caption() + t_Iraso_numeris.Text() +
                                  (t_Indeksiukas.Visible() ? "/" + t_Indeksiukas.Text() : "");
        });
        run_step("Sablono_formavimas 2", [&] { values[2] = column(2); });
        values[3] = fixed_text("Miestas", "Zizirev");
        values[7] = fixed_text("Pasirasantis", "Direktorius");
        values[8] = fixed_text("Direktorius", "");
        for (const auto& rule : kRules)
            if (rule.kind == kind)
                run_step("Sablono_formavimas " + std::to_string(rule.element),
                         [&] { values[rule.element] = value_of(rule); });
    }

    bool title_rule = kind != registration::kDarbo_sutartys;
    bool made = false;
    {
        // The fill takes the template of the window's register kind: for the
        // editor's document that is kind 60 while it fills.
        auto& shown_kind = module_values().mRegistro_tipas;
        struct Kind {
            std::int32_t& shown;
            const std::int32_t was;
            ~Kind() { shown = was; }
        } restore{shown_kind, shown_kind};
        shown_kind = kind;
        run_step("Sablono_formavimas fill",
                 [&] { made = Sablono_uzpildymas(0, true, "", false, title_rule); });
    }
    if (made) ui::MsgBox(Pranesimas(kSablonas_sukurtas));
    // Built for the contract editor, the window stays disabled while that editor is open.
    Enabled(!DS_issamiau_tf);
}

void frm_reg_Registras::DS_sablono_duomenys() {
    auto& r = registration_values();
    r.mSablono_reiksmes.fill(std::string());
    run_step("DS_sablono_duomenys load", [&] { DS_issamiau(true); });
    run_step("DS_sablono_duomenys", [&] { contract_values(r.mSablono_reiksmes, r.mDS_laukai); });
}

}  // namespace velmora
