// The side pick list's events: a click chooses the item for the active entry
// field, or (check-box list) rebuilds the multiple choice and shows it on the
// kind's picker; in the vacation register the ticks keep the vacationer table
// in step. With no entry field active a click chooses a register and a double
// click opens the register list.

#include <span>
#include <string>
#include <string_view>

#include "common/combo_list_helpers.h"
#include "common/list_editor.h"
#include "common/tooltips.h"
#include "common/window_registry.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "platform/ui/toolkit.h"
#include "registration/register_kinds.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Where the side list's selection goes when it loses the focus, per kind: in
// filter mode the filter's people; otherwise the person table of the slot.
enum class Kept { Nowhere, BySlot, Second, FirstSlotOnly, First };
struct KindKept {
    std::int32_t kind;
    bool filter_people;  // the filter takes the whole selection
    Kept kept;
};
constexpr KindKept kKept[] = {
    {1, true, Kept::BySlot},  {2, false, Kept::BySlot}, {3, false, Kept::BySlot},
    {4, true, Kept::Nowhere}, {7, true, Kept::Second},  {8, false, Kept::FirstSlotOnly},
    {10, true, Kept::First},  {39, false, Kept::First},
};
const KindKept& kept_of(std::int32_t kind) {
    static constexpr KindKept none{0, false, Kept::Nowhere};
    for (const KindKept& k : kKept)
        if (k.kind == kind) return k;
    return none;
}
constexpr std::int32_t kImones = 15, kDarbuotojai = 17, kPareigos = 19, kIssiuntimo_budai = 8;
constexpr int kCtrl_A = 1;

// Which picker caption follows the choice, by register kind and person slot.
enum class Slot { Any, Zero, Other };
enum class Sending { Any, Yes, No };  // the sending-method picker works
enum class Text {
    Names27,      // Vardu_tekstas_ribotas, limit 27
    Names60,      // Vardu_tekstas_ribotas, limit 60
    Short,        // Vardu_tekstas_trumpas
    Full,         // Vardu_tekstas
    Methods,      // the first sending method, " ..." when there are more
    SelectedRow,  // the selected row's text
};
enum class Extra { None, OnlyForEmployee, OwnerFromFirst };
struct CaptionRule {
    std::int32_t kind;
    Slot slot;
    Sending sending;
    registration::Control_key target;  // "" the employee combo of the slot
    Text text;
    Extra extra = Extra::None;
};

// After a click in a check-box list (kind 4 has its own steps).
constexpr CaptionRule kAfter_click[] = {
    {1, Slot::Other, Sending::Any, "m_Gavejas", Text::Names27},
    {1, Slot::Zero, Sending::Any, "m_Rengejas(1)", Text::Names27},
    {2, Slot::Other, Sending::Any, "m_Pastabos", Text::Names60},
    {2, Slot::Zero, Sending::Any, "m_Rengejas(2)", Text::Names27},
    {3, Slot::Other, Sending::Any, "m_Pastabos", Text::Names60},
    {3, Slot::Zero, Sending::Any, "m_Rengejas(2)", Text::Names27},
    {7, Slot::Any, Sending::Any, "m_Pastabos", Text::Short},
    {8, Slot::Any, Sending::Yes, "m_Issiuntimo_budas", Text::Methods},
    {8, Slot::Other, Sending::No, "b_Imone(8)", Text::Names27, Extra::OnlyForEmployee},
    {8, Slot::Zero, Sending::No, "m_Darbuotojas(8)", Text::Names27},
    {10, Slot::Any, Sending::Any, "m_Igaliotas", Text::Full},
    {39, Slot::Any, Sending::Any, "m_Darbuotojas(39)", Text::Names27, Extra::OwnerFromFirst},
    {40, Slot::Any, Sending::Any, "", Text::SelectedRow},
    {44, Slot::Any, Sending::Any, "m_Rengejas(2)", Text::Names27},
    {60, Slot::Any, Sending::Any, "m_Rengejas(2)", Text::Names27},
};
// After a tick (kind 4 has its own steps).
constexpr CaptionRule kAfter_tick[] = {
    {1, Slot::Other, Sending::Any, "m_Gavejas", Text::Names27},
    {1, Slot::Zero, Sending::Any, "m_Rengejas(1)", Text::Names27},
    {2, Slot::Other, Sending::Any, "m_Pastabos", Text::Names60},
    {2, Slot::Zero, Sending::Any, "m_Rengejas(2)", Text::Names27},
    {3, Slot::Other, Sending::Any, "m_Pastabos", Text::Names60},
    {3, Slot::Zero, Sending::Any, "m_Rengejas(2)", Text::Names27},
    {7, Slot::Any, Sending::Any, "m_Pastabos", Text::Short},
    {8, Slot::Any, Sending::Yes, "m_Issiuntimo_budas", Text::Methods},
    {8, Slot::Zero, Sending::No, "m_Darbuotojas(8)", Text::Names27},
    {10, Slot::Any, Sending::Any, "m_Igaliotas", Text::Full},
    {39, Slot::Any, Sending::Any, "m_Darbuotojas(39)", Text::Names27},
    {44, Slot::Any, Sending::Any, "m_Rengejas(2)", Text::Names27},
};

// In filter mode a click in the item list copies the chosen person's text
// onto the kind's picker; source "" is the active field.
struct CopyRule {
    std::int32_t kind;
    Slot slot;
    Sending sending;
    registration::Control_key target;
    registration::Control_key source;
    bool owner_too = false;  // t_Savininkas gets the text as well
};
constexpr CopyRule kFilter_copy[] = {
    {1, Slot::Other, Sending::Any, "m_Gavejas", "b_Darbuotojas(1)"},
    {1, Slot::Zero, Sending::Any, "m_Rengejas(1)", "b_Darbuotojas(0)"},
    {2, Slot::Other, Sending::Any, "m_Pastabos", "b_Darbuotojas(1)"},
    {2, Slot::Zero, Sending::Any, "m_Rengejas(2)", "b_Darbuotojas(0)"},
    {3, Slot::Other, Sending::Any, "m_Pastabos", "b_Darbuotojas(1)"},
    {3, Slot::Zero, Sending::Any, "m_Rengejas(2)", "b_Darbuotojas(0)"},
    {4, Slot::Any, Sending::Any, "m_Atostogaujantis", "b_Darbuotojas(0)"},
    {7, Slot::Any, Sending::Any, "m_Pastabos", "b_Darbuotojas(1)"},
    {8, Slot::Any, Sending::Yes, "m_Issiuntimo_budas", "b_Issiuntimo_budas"},
    {8, Slot::Zero, Sending::No, "m_Darbuotojas(8)", "b_Darbuotojas(0)"},
    {10, Slot::Any, Sending::Any, "m_Igaliotas", ""},
    {39, Slot::Any, Sending::Any, "m_Darbuotojas(39)", "b_Darbuotojas(0)", true},
    {44, Slot::Any, Sending::Any, "m_Rengejas(2)", ""},
    {60, Slot::Any, Sending::Any, "m_Rengejas(2)", ""},
};

bool matches(std::int32_t kind, Slot slot, Sending sending, const registration::Entry_values& entry_values) {
    if (kind != module_values().mRegistro_tipas) return false;
    if (sending == Sending::Yes && !entry_values.Budu_parinkimas_tf) return false;
    if (sending == Sending::No && entry_values.Budu_parinkimas_tf) return false;
    if (slot == Slot::Zero) return entry_values.Asmens_vieta_l == 0;
    if (slot == Slot::Other) return entry_values.Asmens_vieta_l != 0;
    return true;
}

// A caption, or the text of a combo.
void write_to(frm_reg_Registras& w, std::string_view key, const std::string& value) {
    ui::Control* target = w.control_by_key(key);
    if (auto* captioned = dynamic_cast<ui::Captioned*>(target))
        captioned->Caption(value);
    else if (auto* combo = dynamic_cast<ui::ComboBox*>(target))
        combo->Text(value);
}

std::string text_for(frm_reg_Registras& w, registration::Entry_values& entry_values, Text text) {
    switch (text) {
        case Text::Names27:
            return entry_values.Vardu_tekstas_ribotas(false, false, 27);
        case Text::Names60:
            return entry_values.Vardu_tekstas_ribotas(false, false, 60);
        case Text::Short:
            return entry_values.Vardu_tekstas_trumpas(false, false);
        case Text::Full:
            return entry_values.Vardu_tekstas(false, false);
        case Text::Methods: {
            // The working selection the tick just rebuilt: the kept methods
            // still hold a method unticked last until the list loses the focus.
            const std::string first =
                entry_values.Pasirinkimas.empty() ? "" : entry_values.Pasirinkimas[0].Vardas;
            return entry_values.Pasirinktu_virsus_l > 0 ? first + " ..." : first;
        }
        case Text::SelectedRow: {
            const ui::ListItem* row = w.lv_Isklotine.SelectedItem();
            return row ? row->Text() : "";
        }
    }
    return "";
}

void apply_captions(frm_reg_Registras& w, registration::Entry_values& entry_values,
                    std::span<const CaptionRule> rules) {
    for (const CaptionRule& rule : rules) {
        if (!matches(rule.kind, rule.slot, rule.sending, entry_values)) continue;
        if (rule.extra == Extra::OnlyForEmployee && w.v_Darbuotojas.Value() != ui::vbChecked) return;
        const std::string key = *rule.target
                                    ? rule.target.c_str()
                                    : "b_Darbuotojas(" + std::to_string(entry_values.Asmens_vieta_l) + ")";
        run_step("lv_Isklotine: caption", [&] { write_to(w, key, text_for(w, entry_values, rule.text)); });
        if (rule.extra == Extra::OwnerFromFirst && w.t_Savininkas.Text().empty())
            w.t_Savininkas.Text(entry_values.Asmenys_1.empty() ? "" : entry_values.Asmenys_1[0].Vardas);
        return;
    }
}

// Collecting the ticks makes the first ticked row the highlighted one; the
// highlight stays where the person's tick or arrow left it (else Down after a
// tick starts again from the first ticked row, and keys alone tick one row
// only; a click on a check box leaves the selection as it was). The vacation
// register's collecting moves nothing, and its tick highlights the new
// vacationer's row on purpose.
template <class Act>
void keeping_highlight(ui::ListView& list, Act act) {
    const ui::ListItem* before = list.SelectedItem();
    const int at = before ? before->Index() : 0;
    act();
    auto& items = list.ListItems();
    if (module_values().mRegistro_tipas != registration::kAtostogu_isakymai && list.Checkboxes() && at >= 1 &&
        at <= items.Count())
        list.SelectedItem(&items(at));
}

std::int32_t id_of(const ui::ListItem& row) {
    return leading_number(row.SubItems(1));
}

}  // namespace

void frm_reg_Registras::connect_side_list_events() {
    lv_Isklotine.Click = [this] { lv_Isklotine_Click(); };
    lv_Isklotine.ItemCheck = [this](ui::ListItem& item) {
        keeping_highlight(lv_Isklotine, [&] { lv_Isklotine_ItemCheck(item); });
    };
    lv_Isklotine.KeyPress = [this](int& KeyAscii) { lv_Isklotine_KeyPress(KeyAscii); };
    lv_Isklotine.KeyUp = [this](int& KeyCode, int Shift) { lv_Isklotine_KeyUp(KeyCode, Shift); };
    lv_Isklotine.LostFocus = [this] { lv_Isklotine_LostFocus(); };
    lv_Isklotine.ColumnClick = [this](ui::ColumnHeader& header) { lv_Isklotine_ColumnClick(header); };
    lv_Isklotine.DblClick = [this] { lv_Isklotine_DblClick(); };
    lv_Isklotine.MouseMove = [this](int Button, int Shift, float X, float Y) {
        lv_Isklotine_MouseMove(Button, Shift, X, Y);
    };
}

void frm_reg_Registras::lv_Isklotine_Click() {
    auto& r = registration_values();
    const std::int32_t kind = module_values().mRegistro_tipas;
    ui::ComboBox* active = combo_of(r.mAktyvus_laukas);
    ui::ListItem* row = lv_Isklotine.SelectedItem();

    if (!active || active->ListCount() == 0 || !r.mIsklotine_veikia) {
        // Only the register pick: no entry field is active.
        if (!active || !refers_to(r.mAktyvus_laukas, b_Ini)) return;
        if (lv_Isklotine.ListItems().Count() < 1 || r.mFiltras) return;
        run_step("lv_Isklotine_Click: register", [&] {
            lv_Isklotine.SetFocus();
            ui::DoEvents();
            ui::ListItem* chosen = lv_Isklotine.SelectedItem();
            if (!chosen) return;
            b_Registras.Text(chosen->Text());
            b_Registras_Click();
            r.mAktyvus_laukas = combo_ref(b_Registras);
        });
        return;
    }

    if (row) Saraso_parinkimas_pagal_ID(row->SubItems(1), *active);
    r.mIsklotine_veikia = false;
    run_step("lv_Isklotine_Click", [&] {
        if (lv_Isklotine.Checkboxes()) {
            if (row)
                lv_Isklotine_ItemCheck(*row);
            else
                Pazymetu_asmenu_surinkimas(*active, false);
            if (kind != registration::kAtostogu_isakymai) {
                apply_captions(*this, entry_values, kAfter_click);
                return;
            }
            v_Atostogaujantis.Caption(entry_values.Atostogaujanciu_tekstas(false, false));
            if (entry_values.Atostogaujanciu_virsus_l >= 0) {
                if (row && row->Checked()) {
                    entry_values.Atostogaujancio_indeksas_l = entry_values.Numeris_masyve(id_of(*row));
                    if (entry_values.Atostogaujancio_indeksas_l >= 0 &&
                        entry_values.Atostogaujancio_indeksas_l != entry_values.Atostogaujancio_eilute_l)
                        z_Atostogaujantis.Caption(row->Text());
                } else {
                    entry_values.Atostogaujancio_indeksas_l = Aktyvaus_atostogaujancio_parinkimas(false);
                }
                entry_values.Atostogaujancio_eilute_l =
                    Atostogu_duomenu_rodymas(entry_values.Atostogaujancio_indeksas_l, true);
            }
            lv_Isklotine.SetFocus();
        } else if (kind == registration::kAtostogu_isakymai && !r.mFiltras && r.mAtostogaujanciu_perziura) {
            // The vacationers of the order on view.
            if (!row) return;
            entry_values.Atostogaujancio_indeksas_l = entry_values.Numeris_masyve(id_of(*row));
            if (entry_values.Atostogaujancio_indeksas_l < 0 ||
                entry_values.Atostogaujancio_indeksas_l == entry_values.Atostogaujancio_eilute_l)
                return;
            entry_values.Atostogaujancio_eilute_l = entry_values.Atostogaujancio_indeksas_l;
            const std::size_t place = static_cast<std::size_t>(row->Index() - 1);
            const std::string position = place < entry_values.Atostogaujanciu_pareigos.size()
                                             ? entry_values.Atostogaujanciu_pareigos[place].Vardas
                                             : "";
            z_Atostogaujantis.Caption(position + " " + row->Text());
            Atostogu_duomenu_rodymas(entry_values.Atostogaujancio_eilute_l, true);
        } else if (r.mFiltras) {
            for (const CopyRule& rule : kFilter_copy) {
                if (!matches(rule.kind, rule.slot, rule.sending, entry_values)) continue;
                ui::ComboBox* source =
                    *rule.source ? dynamic_cast<ui::ComboBox*>(control_by_key(rule.source)) : active;
                const std::string value = source ? source->Text() : "";
                write_to(*this, rule.target, value);
                if (rule.owner_too) t_Savininkas.Text(value);
                break;
            }
        }
    });
    r.mIsklotine_veikia = true;
}

void frm_reg_Registras::lv_Isklotine_ItemCheck(ui::ListItem& Item) {
    auto& r = registration_values();
    ui::ComboBox* active = combo_of(r.mAktyvus_laukas);
    if (!active) return;
    Pazymetu_asmenu_surinkimas(*active, false);
    if (entry_values.Pasirinktu_virsus_l < 0) {
        entry_values.Pasirinkimas.assign(1, Asmuo{"", "0"});
        entry_values.Pasirinktu_virsus_l = 0;
        if (entry_values.Atostogaujanciu_pareigos.empty()) entry_values.Atostogaujanciu_pareigos.resize(1);
        entry_values.Atostogaujanciu_pareigos[0].Vardas = "";
    }
    if (module_values().mRegistro_tipas != registration::kAtostogu_isakymai) {
        apply_captions(*this, entry_values, kAfter_tick);
        return;
    }
    if (!r.mFiltras) {
        run_step("lv_Isklotine_ItemCheck: vacationers", [&] {
            const std::int32_t employee = id_of(Item);
            const std::int32_t at = entry_values.Numeris_masyve(employee);
            if (Item.Checked() && at < 0) {
                std::int32_t free = entry_values.Numeris_masyve(-1, false, true);
                if (free < 0) free = ++entry_values.Atostogaujanciu_virsus_l;
                if (entry_values.Atostogaujantys.size() <= static_cast<std::size_t>(free))
                    entry_values.Atostogaujantys.resize(free + 1);
                entry_values.Atostogaujantys[free][1] = employee;
                entry_values.Atostogaujancio_indeksas_l = free;
                entry_values.Atostogaujancio_eilute_l = free;
                z_Atostogaujantis.Caption(Item.Text());
                Atostogu_duomenu_valymas(free);
                Item.Selected(true);
                lv_Isklotine.SetFocus();
            } else if (!Item.Checked() && at >= 0) {
                entry_values.Atostogaujantys[at][1] = -1;
                Atostogu_duomenu_valymas(at);
                entry_values.Atostogaujancio_indeksas_l = Aktyvaus_atostogaujancio_parinkimas(true);
                entry_values.Atostogaujancio_eilute_l = entry_values.Atostogaujancio_indeksas_l;
            }
        });
        v_Atostogaujantis.Caption(entry_values.Atostogaujanciu_tekstas(false, false));
    }
    run_step("lv_Isklotine_ItemCheck: focus", [&] { lv_Isklotine.SetFocus(); });
}

// Ctrl+A ticks every row; the captions wait for the next click or tick.
void frm_reg_Registras::lv_Isklotine_KeyPress(int& KeyAscii) {
    if (KeyAscii != kCtrl_A) return;
    auto& items = lv_Isklotine.ListItems();
    for (int i = 1; i <= items.Count(); ++i) items(i).Checked(true);
    if (ui::ComboBox* active = combo_of(registration_values().mAktyvus_laukas))
        Pazymetu_asmenu_surinkimas(*active, true);
}

// Every key that moves the highlight has moved it already: the register or
// item chosen follows it, so that the one highlighted is the one shown (Home
// on register 09 no longer leaves 09 shown under 01's highlight), and the
// highlight stays where the key put it. Enter, F4 or the editor's key does
// what a double click does: the register list, or the editor of the list shown.
void frm_reg_Registras::lv_Isklotine_KeyUp(int& KeyCode, int Shift) {
    if (Eilute_keiciantis_klavisas(KeyCode)) {
        keeping_highlight(lv_Isklotine, [this] { lv_Isklotine_Click(); });
    } else if (((KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyF4) && Shift == 0) ||
               Redaktoriaus_klavisas(KeyCode, Shift))
        lv_Isklotine_DblClick();
}

void frm_reg_Registras::lv_Isklotine_LostFocus() {
    auto& r = registration_values();
    const std::int32_t kind = module_values().mRegistro_tipas;
    if (r.mFiltras) {
        if (kept_of(kind).filter_people) {
            entry_values.Filtro_asmenys = entry_values.Pasirinkimas;
        } else if (kind == registration::kSiunciami_dokumentai) {
            if (entry_values.Filtro_asmenys.empty()) entry_values.Filtro_asmenys.resize(1);
            entry_values.Filtro_asmenys[0] = {b_Darbuotojas(0).Text(),
                                              std::to_string(Pasirinkto_ID(b_Darbuotojas(0)))};
        }
        return;
    }
    // A page turned is the document list's: the ticks of a picker whose
    // button let go of it (the notes' people, the sending methods) stay for
    // the next tick, as a picker still at work keeps its own.
    const bool ticking =
        entry_values.Asmenu_parinkimas_tf || (lv_Isklotine.Checkboxes() && pager_has_focus());
    lv_Isklotine.Checkboxes(ticking && !r.mRegistro_keitimas && !r.mAtostogaujanciu_perziura);
    ui::DoEvents();
    if (!entry_values.Asmenu_parinkimas_tf) return;
    if (r.mPogrupis == kIssiuntimo_budai) {
        entry_values.Issiuntimo_budai = entry_values.Pasirinkimas;
        return;
    }
    if (r.mPogrupis != kDarbuotojai) return;
    switch (kept_of(kind).kept) {
        case Kept::BySlot:
            (entry_values.Asmens_vieta_l != 0 ? entry_values.Asmenys_2 : entry_values.Asmenys_1) =
                entry_values.Pasirinkimas;
            break;
        case Kept::Second:
            entry_values.Asmenys_2 = entry_values.Pasirinkimas;
            break;
        case Kept::FirstSlotOnly:
            if (entry_values.Asmens_vieta_l == 0) entry_values.Asmenys_1 = entry_values.Pasirinkimas;
            break;
        case Kept::First:
            entry_values.Asmenys_1 = entry_values.Pasirinkimas;
            break;
        case Kept::Nowhere:
            break;
    }
}

// Only the first column sorts.
void frm_reg_Registras::lv_Isklotine_ColumnClick(ui::ColumnHeader& ColumnHeader) {
    if (ColumnHeader.Index() == 1) Isklotines_rusiavimas(1, true, false);
}

void frm_reg_Registras::lv_Isklotine_DblClick() {
    auto& r = registration_values();
    const std::int32_t list = r.mPogrupis;
    const bool editable = list > 0 && list != kImones && list != kDarbuotojai && list != kPareigos;
    if (editable && !r.mRegistro_keitimas && r.mIsklotine_veikia) {
        r.mIsklotine_veikia = false;
        Pagalbiniu_formos_atidarymas(*this);
        r.mIsklotine_veikia = true;
    } else if (r.mRegistro_keitimas || list == 0) {
        module_values().mForma_atidaryta = true;
        Hide();
        if (ui::Form* registers = window_instance("frm_reg_Registru_sarasas")) registers->Show();
    }
}

void frm_reg_Registras::lv_Isklotine_MouseMove(int, int, float X, float Y) {
    run_step("lv_Isklotine_MouseMove", [&] { Patarimo_rodymas(lv_Isklotine, X, Y, false, false); });
}

}  // namespace velmora
