// The typed entry fields: key filters, Tab and Enter, and what leaving a
// field does (dates completed, periods kept in order and measured, the
// vacationer's row fed, texts capitalised).

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "common/date_texts.h"
#include "common/error_box.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"
#include "registration/entry/side_list_rows.h"
#include "registration/entry/typed_fields.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Column numbers in a vacationer's row of entry_values.Atostogaujantys, written through
// Atostogaujancio_reiksme; column 1 holds the employee's ID, which the side list's tick writes.
constexpr int kPrasymas = 2, kPradzia = 3, kPabaiga = 4, kKalendorines = 5, kDarbo = 6;
// The kinds' own date controls carry their kind's number as index.
constexpr int kAtostogos = registration::kAtostogu_isakymai,
              kNedarbingumas = registration::kNedarbingumo_isakymai;

// Which keys a typed field keeps, and the indexes that need a chosen vacationer.
enum class Keys { Date, Digits, DateAndBlank };
// A typed field's filter is found by its control name alone; its index is then compared with
// `vacation` to decide whether a vacationer must already be chosen.
struct KeyFilter {
    std::string_view control;
    Keys keys;
    std::array<int, 2> vacation;  // -1 unused
};
// Only these six controls filter their keys; any other text box keeps every key. For example,
// t_Trukme at index 0 or 4 needs a vacationer, while t_Iraso_numeris never does.
constexpr KeyFilter kKey_filters[] = {
    {"t_Data", Keys::Date, {4, -1}},           {"t_Data_nuo", Keys::Date, {4, -1}},
    {"t_Data_iki", Keys::Date, {4, -1}},       {"t_Trukme", Keys::Digits, {4, 0}},
    {"t_Iraso_numeris", Keys::Date, {-1, -1}}, {"t_AK_GD", Keys::DateAndBlank, {-1, -1}},
};

// A linear search by exact name; nullptr means the field is not filtered at all.
const KeyFilter* key_filter(std::string_view name) {
    for (const KeyFilter& f : kKey_filters)
        if (f.control == name) return &f;
    return nullptr;
}

// Backspace passes every filter. Codes 45 to 57 are, in ASCII, the hyphen, full stop, slash and
// the ten digits, so a date may be typed with any of those separators.
bool keeps(Keys keys, int key) {
    if (key == ui::vbKeyBack) return true;
    switch (keys) {
        case Keys::Date:
            return key >= 45 && key <= 57;
        case Keys::Digits:
            return key >= '0' && key <= '9';
        case Keys::DateAndBlank:
            return key == ' ' || (key >= 45 && key <= 57);
    }
    return false;
}

// True only for a non-empty run of digits. The cast to unsigned char keeps std::isdigit defined
// for bytes above 127.
bool plain_whole_number(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

// True exactly when the field has no entry in kKey_filters.
bool registration::keeps_letters(std::string_view field_name) {
    return key_filter(field_name) == nullptr;
}

// A refused key is dropped by setting KeyAscii to 0. The checks run in order: the free-text
// exception, the key filter, the vacationer check, and then the hyphen shortcut.
void frm_reg_Registras::Teksto_lauko_KeyPress(ui::TextBox& Laukelis, int& KeyAscii) {
    const std::string& name = Laukelis.Name();
    const int index = Laukelis.Index();
    const KeyFilter* filter = key_filter(name);
    if (!filter) return;
    // The validity of a supply contract is a free text while v_Data is unticked.
    const bool free_text = name == "t_Data_iki" && Tiekimo_registras_tf && v_Data.Value() == 0;
    if (!free_text && !keeps(filter->keys, KeyAscii)) {
        KeyAscii = 0;
        return;
    }
    const bool vacation = index == filter->vacation[0] || index == filter->vacation[1];
    // In filter mode no vacationer is needed. Otherwise an empty v_Atostogaujantis caption means
    // nobody is ticked for vacation, so the key is refused with an error box.
    if (vacation && !registration_values().mFiltras && v_Atostogaujantis.Caption().empty()) {
        Klaidos_pranesimas(kNenurodyta_kas_atostogaus);
        KeyAscii = 0;
        return;
    }
    // The hyphen stays in KeyAscii; only the focus moves on to the case-file number.
    if (name == "t_Iraso_numeris" && KeyAscii == '-') b_Bylos_numeris.SetFocus();
}

// Enter finishes a date, a duration, the owner and the title where the field
// keeps the focus. Tab finishes a field by leaving it: its LostFocus runs
// then, once, so a wrong date shows its error box once.
void frm_reg_Registras::Teksto_lauko_KeyDown(ui::TextBox& Laukelis, int& KeyCode) {
    const std::string& name = Laukelis.Name();
    const bool dates = name == "t_Data" || name == "t_Data_nuo" || name == "t_Data_iki" || name == "t_Trukme";
    const bool enter_only = name == "t_Savininkas" || name == "t_Antraste";
    // Only Enter is handled, and only in the date and duration boxes, the owner and the title;
    // every other key or field is left to the default behaviour.
    if (KeyCode != ui::vbKeyReturn || !(dates || enter_only)) return;
    const int index = Laukelis.Index();
    // Each date or duration box is routed to its own LostFocus handler with its index; the owner
    // and the title share the generic text handler.
    if (name == "t_Data")
        t_Data_LostFocus(index);
    else if (name == "t_Data_nuo")
        t_Data_nuo_LostFocus(index);
    else if (name == "t_Data_iki")
        t_Data_iki_LostFocus(index);
    else if (name == "t_Trukme")
        t_Trukme_LostFocus(index);
    else
        Teksto_lauko_LostFocus(Laukelis);
}

namespace {

// Completes a date box: an empty text becomes today when `today` is set.
// A text that is no date is refused where it was typed: the clerk is told
// once and the box keeps the focus, so that the click or Tab that left it
// goes no further (a save would only tell it again).
void complete(ui::TextBox& box, bool today) {
    // Datos_tikrinimas returns the text to keep, and its verdict is read from mDatos_klaida
    // afterwards. The flag therefore has to be checked right after this call, before another check
    // can change it.
    box.Text(Datos_tikrinimas(box.Text(), true, false, today));
    if (module_values().mDatos_klaida) box.SetFocus();
}

}  // namespace

void frm_reg_Registras::t_Data_nuo_LostFocus(int Index) {
    auto& m = module_values();
    auto& r = registration_values();
    // mBlokuoti_ivykius is raised in this file around writes to the other date and duration boxes,
    // so these handlers do nothing while it is set. The exists check skips indexes the window does
    // not have.
    if (m.mBlokuoti_ivykius || !t_Data_nuo.exists(Index)) return;
    ui::TextBox& box = t_Data_nuo(Index);
    const std::int32_t kind = m.mRegistro_tipas;

    // In filter mode only the first box counts; an empty one becomes today. The period combo then
    // goes back to its first entry, but only while v_Iki is ticked.
    if (r.mFiltras) {
        if (Index != 0) return;
        complete(box, true);
        if (v_Iki.Value() > 0 && b_Registro_periodas.ListCount() > 0)
            run_step("t_Data_nuo: period", [&] { b_Registro_periodas.ListIndex(0); });
        return;
    }

    // Only the registration date means today when left empty; another date
    // nobody typed stays empty.
    if (Index != 0 && box.Text().empty()) return;
    const registration::KindLayout& rules = registration::kind_row(kind);
    // For supply contracts, a text of one to four characters is taken as a year and gets "-01-01"
    // appended, so it means the first day of that year.
    if (kind == registration::kTiekimo_sutartys) {
        const std::size_t length = text::length(box.Text());
        if (length >= 1 && length <= 4) box.Text(box.Text() + "-01-01");
        complete(box, true);
    } else {
        // An employment contract's empty date stays empty, and its typed date is checked without
        // filling in today. On an invalid date the dependent steps below are skipped, while
        // complete has already returned the focus to the box.
        const bool contract = kind == registration::kDarbo_sutartys;
        if (!contract || !box.Text().empty()) complete(box, !contract);
        if (m.mDatos_klaida) return;
    }

    // For the registration date, the checked text is normalised and the record-number box is
    // locked. The number reservation is then updated, passing the record's own number when editing
    // and 0 otherwise.
    if (Index == 0 && !box.Text().empty()) {
        box.Text(Datos_teksto_valymas(box.Text(), false));
        t_Iraso_numeris.Enabled(false);
        // An edited record left on its stored date keeps its number.
        const bool stored_date = record_values.Redagavimas_tf &&
                                 cell_text(listing_values.Darbines_eilutes_langelis(2)) == box.Text();
        // A running number is typed, never reserved.
        if (rules.number != registration::NumberForm::EmptyDisabled && !stored_date)
            Numerio_rezervacijos_atnaujinimas(
                record_values.Redagavimas_tf ? leading_number(t_Iraso_numeris.Text()) : 0);
        // In a new vacation order, the registration date also fills in the vacation box's request
        // date and start date.
        if (kind == kAtostogos && record_values.Naujas_irasas_tf) {
            t_Data(4).Text(box.Text());
            t_Data_nuo(4).Text(box.Text());
        }
    }
    // For the vacation start, an end earlier than the start is moved up to the start. Unless
    // manual days are ticked, both the calendar-day and working-day counts are recomputed. Each
    // count is stored as the leading number read back from its box, so the row holds exactly what
    // is shown.
    if (Index == kAtostogos) {
        const bool manual = v_Rankines_dienos.Value() > 0;
        m.mBlokuoti_ivykius = true;
        ui::TextBox& last = t_Data_iki(4);
        if (!last.Text().empty()) {
            if (later_day(box.Text(), last.Text())) last.Text(box.Text());
            if (!manual) {
                t_Trukme(4).Text(entry_values.Teigiamas_skaicius_tekstu(
                    leading_number(entry_values.Dienu_tarp_datu(box.Text(), last.Text()))));
                Atostogaujancio_reiksme(kKalendorines, Variant(leading_number(t_Trukme(4).Text())));
            }
        }
        Atostogaujancio_reiksme(kPradzia, Variant(box.Text()));
        if (!box.Text().empty() && !last.Text().empty() && !manual) {
            t_Trukme(0).Text(std::to_string(entry_values.Darbo_dienu_skaicius(box.Text(), last.Text())));
            Atostogaujancio_reiksme(kDarbo, Variant(leading_number(t_Trukme(0).Text())));
        }
        m.mBlokuoti_ivykius = false;
    } else if (Index == kNedarbingumas) {
        m.mBlokuoti_ivykius = true;
        ui::TextBox& last = t_Data_iki(40);
        if (!last.Text().empty() && Nedarbingumo_datu_tvarka())
            t_Trukme(40).Text(entry_values.Teigiamas_skaicius_tekstu(
                leading_number(entry_values.Dienu_tarp_datu(box.Text(), last.Text()))));
        m.mBlokuoti_ivykius = false;
    }
    // Whichever date was just left, a received document's date later than it is pulled back to it,
    // so the document never postdates this date.
    if (rules.received_document && t_Data.exists(7)) {
        ui::TextBox& document = t_Data(7);
        if (!box.Text().empty() && !document.Text().empty() && later_day(document.Text(), box.Text()))
            document.Text(box.Text());
    }
}

void frm_reg_Registras::t_Data_iki_LostFocus(int Index) {
    auto& m = module_values();
    auto& r = registration_values();
    if (m.mBlokuoti_ivykius || !t_Data_iki.exists(Index)) return;
    ui::TextBox& box = t_Data_iki(Index);

    // In filter mode the end date resets the period combo whenever the combo has entries, without
    // the v_Iki condition that the start date has.
    if (r.mFiltras) {
        if (Index != 0) return;
        complete(box, true);
        if (b_Registro_periodas.ListCount() > 0)
            run_step("t_Data_iki: period", [&] { b_Registro_periodas.ListIndex(0); });
        return;
    }
    // The length is measured before completion, so a bare year can be recognised and expanded
    // below.
    const std::size_t length = text::length(box.Text());
    switch (Index) {
        // When the vacation has no start, both durations are cleared (unless manual days are
        // ticked). Otherwise a start later than the end is moved back to the end and both counts
        // are redone.
        case kAtostogos: {
            if (box.Text().empty()) return;
            complete(box, true);
            const bool manual = v_Rankines_dienos.Value() > 0;
            m.mBlokuoti_ivykius = true;
            ui::TextBox& first = t_Data_nuo(4);
            if (first.Text().empty()) {
                if (!manual) {
                    t_Trukme(4).Text("");
                    t_Trukme(0).Text("");
                }
            } else {
                if (later_day(first.Text(), box.Text())) first.Text(box.Text());
                if (!manual) Atostogu_dienu_skaiciavimas();
            }
            if (m.mRegistro_tipas == kAtostogos) Atostogaujancio_reiksme(kPabaiga, Variant(box.Text()));
            m.mBlokuoti_ivykius = false;
            break;
        }
        case registration::kIgaliojimai:
            // A term nobody typed stays empty, for the save to refuse.
            if (box.Text().empty()) return;
            // A four-character term is taken as a year and becomes its last day.
            if (length == 4) box.Text(box.Text() + "-12-31");
            complete(box, true);
            break;
        case registration::kTiekimo_sutartys:
            // With v_Data ticked the validity is a date, where a short text is a year and expands
            // to its last day. Unticked, it is free text and only its first character is
            // upper-cased.
            if (v_Data.Value() > 0) {
                if (length == 0) return;
                if (length >= 1 && length <= 4) box.Text(box.Text() + "-12-31");
                complete(box, true);
            } else if (length >= 1) {
                box.Text(text::upper(text::left(box.Text(), 1)) + text::mid(box.Text(), 2));
            }
            break;
        // This mirrors the incapacity branch of the start date, with the duration counted from the
        // start box to this one.
        case kNedarbingumas: {
            if (box.Text().empty()) return;
            complete(box, true);
            m.mBlokuoti_ivykius = true;
            ui::TextBox& first = t_Data_nuo(40);
            if (!first.Text().empty() && Nedarbingumo_datu_tvarka())
                t_Trukme(40).Text(entry_values.Teigiamas_skaicius_tekstu(
                    leading_number(entry_values.Dienu_tarp_datu(first.Text(), box.Text()))));
            m.mBlokuoti_ivykius = false;
            break;
        }
        case registration::kDarbo_sutartys:
            if (!box.Text().empty()) complete(box, true);
            break;
        default:
            break;
    }
}

// Kind 40: an incapacity never ends before it starts. The dates stay as
// typed: the clerk is told, and the save refuses them until one is mended.
bool frm_reg_Registras::Nedarbingumo_datu_tvarka() {
    // Dates for which later_day does not find the start after the end are accepted as they stand.
    // Otherwise the duration is blanked and the warning shown.
    if (!later_day(t_Data_nuo(40).Text(), t_Data_iki(40).Text())) return true;
    t_Trukme(40).Text("");
    ui::MsgBox(savi_pranesimai::kNedarbingumo_pabaiga_pries_pradzia, ui::Buttons::Ok, ui::Icon::Exclamation);
    return false;
}

void frm_reg_Registras::t_Data_LostFocus(int Index) {
    if (registration_values().mFiltras || !t_Data.exists(Index)) return;
    ui::TextBox& box = t_Data(Index);
    // Most dates left empty stay empty; only the vacation box's date becomes today.
    if (box.Text().empty() && Index != kAtostogos) return;
    complete(box, true);
    if (module_values().mRegistro_tipas == kAtostogos)
        Atostogaujancio_reiksme(kPrasymas, Variant(box.Text()));
}

// Only the working-day box (index 0), the vacation box and the incapacity box react. Events are
// blocked while the derived end date is written.
void frm_reg_Registras::t_Trukme_LostFocus(int Index) {
    auto& m = module_values();
    if (Index != kAtostogos && Index != kNedarbingumas && Index != 0) return;
    if (m.mBlokuoti_ivykius || registration_values().mFiltras) return;
    m.mBlokuoti_ivykius = true;
    run_step("t_Trukme_LostFocus", [&] {
        if (m.mRegistro_tipas == kAtostogos) {
            if (v_Rankines_dienos.Value() == 0) {
                const std::int32_t days = leading_number(t_Trukme(4).Text());
                // With automatic days, the calendar duration sets the end date. Working days are
                // recounted when they are empty or exceed the calendar days: for example, 10
                // calendar days with 12 typed working days are recounted from the new dates.
                t_Data_iki(4).Text(entry_values.Pabaigos_data(t_Data_nuo(4).Text(), days));
                const std::string& working = t_Trukme(0).Text();
                if (working.empty() || leading_number(working) > days)
                    t_Trukme(0).Text(std::to_string(
                        entry_values.Darbo_dienu_skaicius(t_Data_nuo(4).Text(), t_Data_iki(4).Text())));
            }
            // The box that was left decides the column: the vacation box's calendar days, or
            // otherwise the working days.
            Atostogaujancio_reiksme(Index == 4 ? kKalendorines : kDarbo,
                                    Variant(leading_number(t_Trukme(Index).Text())));
        } else if (!t_Data_nuo(40).Text().empty() && leading_number(t_Trukme(40).Text()) > 0) {
            // No duration (none typed, or none for dates in the wrong order)
            // leaves the end as it stands.
            t_Data_iki(40).Text(
                entry_values.Pabaigos_data(t_Data_nuo(40).Text(), leading_number(t_Trukme(40).Text())));
        }
    });
    m.mBlokuoti_ivykius = false;
}

void frm_reg_Registras::v_Data_Click() {
    // Galiojimo_tekstai keeps both forms of a supply contract's validity: slot 0 for the free text
    // and slot 1 for the date. Ticking saves the box into slot 0 and shows slot 1; unticking does
    // the reverse.
    const int value = v_Data.Value() > 0 ? 1 : 0;
    ui::TextBox& box = t_Data_iki(32);
    // While events are blocked, a programmatic switch only shows the kept text and does not
    // overwrite it.
    if (!module_values().mBlokuoti_ivykius)
        entry_values.Galiojimo_tekstai[static_cast<std::size_t>(1 - value)] = box.Text();
    box.MaxLength(value ? 10 : 100);
    box.Text(entry_values.Galiojimo_tekstai[static_cast<std::size_t>(value)]);
}

void frm_reg_Registras::Teksto_lauko_LostFocus(ui::TextBox& Laukelis) {
    const std::string& name = Laukelis.Name();
    const bool filter = registration_values().mFiltras;
    const std::string text = Laukelis.Text();
    // A numeric text of at least ten characters is checked as a personal code; anything else is
    // checked as a date, without filling in today when empty.
    if (name == "t_AK_GD") {
        double number = 0;
        if (text::length(text) >= 10 && parse_number(text, number))
            Asmens_kodo_patikra(text, true);
        else
            Laukelis.Text(Datos_tikrinimas(text, true, false, false));
    } else if (name == "t_Antraste") {
        if (!filter) Laukelio_pirma_didzioji(Laukelis);
    } else if (name == "t_Iraso_numeris") {
        // Only a plain number is padded: "12/3" or "7-a" keep what was typed.
        if (plain_whole_number(text)) Laukelis.Text(registration::three_digits(leading_number(text)));
    } else if (name == "t_Registracijos_numeris" || name == "t_Sodra") {
        Laukelis.Text(text::upper(text));
    } else if (name == "t_Savininkas") {
        Laukelio_pirma_didzioji(Laukelis);
        // Outside filter mode, an owner left empty falls back to the first person chosen in slot
        // 1.
        if (!filter && Laukelis.Text().empty() && !entry_values.Asmenys_1.empty())
            Laukelis.Text(entry_values.Asmenys_1.front().Vardas);
    }
}

// Recounts both vacation durations from the start and end boxes and stores each as the leading
// number read back from its box.
void frm_reg_Registras::Atostogu_dienu_skaiciavimas() {
    const std::string& first = t_Data_nuo(4).Text();
    const std::string& last = t_Data_iki(4).Text();
    t_Trukme(4).Text(
        entry_values.Teigiamas_skaicius_tekstu(leading_number(entry_values.Dienu_tarp_datu(first, last))));
    Atostogaujancio_reiksme(kKalendorines, Variant(leading_number(t_Trukme(4).Text())));
    t_Trukme(0).Text(std::to_string(entry_values.Darbo_dienu_skaicius(first, last)));
    Atostogaujancio_reiksme(kDarbo, Variant(leading_number(t_Trukme(0).Text())));
}

// The active vacationer's row takes a value in column `Stulpelis_l`.
void frm_reg_Registras::Atostogaujancio_reiksme(int Stulpelis_l, const Variant& Reiksme_v) {
    // Without an active vacationer (index below 0) or with an index past the table, nothing is
    // stored.
    const std::int32_t row = entry_values.Atostogaujancio_indeksas_l;
    if (row < 0 || row >= static_cast<std::int32_t>(entry_values.Atostogaujantys.size())) return;
    // The column is checked against the width of the first row, which stands for every row.
    if (Stulpelis_l < 0 || Stulpelis_l >= static_cast<int>(entry_values.Atostogaujantys[0].size())) return;
    entry_values.Atostogaujantys[static_cast<std::size_t>(row)][static_cast<std::size_t>(Stulpelis_l)] =
        Reiksme_v;
}

}  // namespace velmora
