// New and edit modes of groups and case files: the proposal of a number, the
// "Be indekso" box, the edit start (by the command or by typing), the change
// kind of an edited case file and the input rules of the index, title and
// group fields.

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "common/close_question.h"
#include "common/error_box.h"
#include "common/first_field_focus.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "plan/plan_helpers.h"
#include "plan/plan_values.h"
#include "plan/plan_window.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {

constexpr std::int32_t kDidziausia_grupe = 99;

bool digit(int key) {
    return key >= '0' && key <= '9';
}

// The listed form of an index: a final point.
std::string listed(std::string index) {
    if (index.empty() || index.back() != '.') index += ".";
    return index;
}

bool guarded() {
    return module_values().mBlokuoti_ivykius;
}

// A key typed into a field of the form marks the form changed.
void pakeista() {
    data_values().mPakeista = true;
}

// The plan's fields that keep digits or picks only.
bool keeps_letters(const ui::Control& c) {
    constexpr std::string_view kNo_letters[] = {"t_Indeksas", "t_Indeksas1",     "t_Grupes_indeksas",
                                                "b_Grupe",    "b_Grupe_metuose", "b_Metai",
                                                "b_Pasalinta"};
    return std::find(std::begin(kNo_letters), std::end(kNo_letters), c.Name()) == std::end(kNo_letters);
}

// The highest file number of a group, or null outside the table.
std::int32_t* group_count(std::vector<std::int32_t>& counts, std::int32_t group) {
    if (group < 0 || static_cast<std::size_t>(group) >= counts.size()) return nullptr;
    return &counts[static_cast<std::size_t>(group)];
}

}  // namespace

void frm_reg_bylos::connect_editing_events() {
    v_Nauja.Click = [this] { v_Nauja_Click(); };
    v_Be_indekso.Click = [this] { v_Be_indekso_Click(); };
    m_Redaguoti.Click = [this] { m_Redaguoti_Click(); };
    m_Issaugoti.Click = [this] { m_Issaugoti_Click(); };
    m_Trinti.Click = [this] { m_Trinti_Click(); };
    b_Grupes_antraste.Click = [this] { b_Grupes_antraste_Click(); };
    connect_index_events();
    connect_title_events();
    connect_group_events();
}

// The case file's index: digits, a point that passes to its second part.
void frm_reg_bylos::connect_index_events() {
    t_Indeksas.KeyPress = [this](int& KeyAscii) {
        if (KeyAscii == '.' && !t_Indeksas.Text().empty()) {
            t_Indeksas1.SetFocus();
            KeyAscii = 0;
            return;
        }
        if (!digit(KeyAscii) && KeyAscii != ui::vbKeyBack && KeyAscii != '.') {
            KeyAscii = 0;
            return;
        }
        pakeista();
    };
    t_Indeksas.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyTab || KeyCode == ui::vbKeyReturn) t_Antraste.SetFocus();
    };
    t_Indeksas.Change = [this] {
        if (!Naujas_tf && !Redagavimas_tf) return;
        const bool shown = !t_Indeksas.Text().empty();
        t_Indeksas1.Visible(shown);
        z_Indekso1_taskas.Visible(shown);
    };
    t_Indeksas1.KeyPress = [](int& KeyAscii) {
        if (!digit(KeyAscii) && KeyAscii != ui::vbKeyBack)
            KeyAscii = 0;
        else
            pakeista();
    };
}

// The title: typing in it starts the edit of the case file listed.
void frm_reg_bylos::connect_title_events() {
    t_Antraste.Change = [this] {
        auto& r = registration_values();
        if (!guarded() && !Redagavimas_tf && r.mBylos_ID >= 0) {
            Pradinis_grupes_ID_l = plan_values().mGrupes_ID;
            Redaguojamas_ID_l = r.mBylos_ID;
            Redaguojamo_versija_l = Versijos_.Versija(Redaguojamas_ID_l);
            if (ui::ListItem* item = lv_Bylu_sarasas.SelectedItem()) {
                Redaguojama_eilute[0] = item->Text();
                Redaguojama_eilute[1] = item->SubItems(1);
            }
            Redagavimas_tf = Pakeitimu_tipas() != kNieko;
            Valdikliu_busenos();
        }
        data_values().mPakeista = Naujas_tf;
    };
    t_Antraste.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyTab) {
            plan::step("t_Antraste", [&] { Laukelio_pirma_didzioji(t_Antraste); });
        } else if (KeyCode == ui::vbKeyReturn) {
            KeyCode = 0;
            if (ui::MsgBox(Pranesimas(kIssaugoti_antraste), ui::Buttons::YesNo, ui::Icon::Information,
                           Pranesimas(kAntrastes), 2) == ui::Answer::Yes)
                m_Issaugoti_Click();
        }
    };
    // Enter asks instead of breaking the line.
    t_Antraste.KeyPress = [](int& KeyAscii) {
        if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
    };
    t_Antraste.LostFocus = [this] { plan::step("t_Antraste", [&] { Laukelio_pirma_didzioji(t_Antraste); }); };
}

// The group's title and number, and the spinner that steps through them.
void frm_reg_bylos::connect_group_events() {
    b_Grupes_antraste.Change = [this] {
        if (guarded()) return;
        Rasoma_antraste_t = b_Grupes_antraste.Text();
        if (Naujas_tf) {
            data_values().mPakeista = true;
            return;
        }
        plan::step("b_Grupes_antraste", [&] {
            Redagavimas_tf = b_Grupes_antraste.Text() != b_Grupes_antraste.List(Grupes_eilute_l);
        });
        data_values().mPakeista = Redagavimas_tf;
        Valdikliu_busenos();
    };

    t_Grupes_indeksas.KeyPress = [](int& KeyAscii) {
        if (!digit(KeyAscii) && KeyAscii != ui::vbKeyBack)
            KeyAscii = 0;
        else
            pakeista();
    };
    t_Grupes_indeksas.Change = [this] {
        if (guarded()) return;
        auto& m = module_values();
        m.mBlokuoti_ivykius = true;
        if (!Naujas_tf) {
            Redagavimas_tf = t_Grupes_indeksas.Text() != Pradinis_grupes_numeris_t;
            Valdikliu_busenos();
        }
        data_values().mPakeista = Naujas_tf;
        m.mBlokuoti_ivykius = false;
    };
    t_Grupes_indeksas.GotFocus = [this] { Pradinis_grupes_numeris_t = t_Grupes_indeksas.Text(); };
    t_Grupes_indeksas.LostFocus = [this] {
        Pradinis_grupes_numeris_t.clear();
        Naujos_grupes_numeris_l =
            std::max(Naujos_grupes_numeris_l, whole_number_of(t_Grupes_indeksas.Text()));
    };

    k_Grupes_indeksas.UpClick = [this] {
        plan::step("k_Grupes_indeksas", [&] {
            if (Naujas_tf) {
                if (Naujos_grupes_numeris_l < kDidziausia_grupe)
                    t_Grupes_indeksas.Text(std::to_string(++Naujos_grupes_numeris_l));
            } else if (b_Grupes_antraste.ListIndex() < b_Grupes_antraste.ListCount() - 1) {
                b_Grupes_antraste.ListIndex(b_Grupes_antraste.ListIndex() + 1);
            }
        });
    };
    k_Grupes_indeksas.DownClick = [this] {
        plan::step("k_Grupes_indeksas", [&] {
            if (Naujas_tf) {
                if (Naujos_grupes_numeris_l > Didziausias_grupes_numeris_l + 1)
                    t_Grupes_indeksas.Text(std::to_string(--Naujos_grupes_numeris_l));
            } else if (b_Grupes_antraste.ListIndex() > 0) {
                b_Grupes_antraste.ListIndex(b_Grupes_antraste.ListIndex() - 1);
            }
        });
    };
}

bool frm_reg_bylos::Naujo_indekso_parinkimas(bool Indeksas_buvo_tf) {
    if (Darbas_su_grupem_tf) {
        if (Didziausias_grupes_numeris_l >= kDidziausia_grupe) {
            Klaidos_pranesimas(kIndeksas_per_didelis);
            return false;
        }
        Naujos_grupes_numeris_l = Didziausias_grupes_numeris_l + 1;
        plan::step("Naujo_indekso_parinkimas", [&] {
            t_Grupes_indeksas.Text(std::to_string(Naujos_grupes_numeris_l));
            b_Grupes_antraste.Text("");
            lv_Bylu_sarasas.ListItems().Clear();
        });
        return true;
    }
    const bool be_indekso = v_Be_indekso.Value() == ui::vbChecked;
    plan::step("Naujo_indekso_parinkimas", [&] {
        if (!be_indekso && Grupes_numeris_l >= 0 &&
            static_cast<std::size_t>(Grupes_numeris_l) < Didziausi_numeriai.size()) {
            auto& count = Didziausi_numeriai[static_cast<std::size_t>(Grupes_numeris_l)];
            if (!Indeksas_buvo_tf) ++count;
            t_Indeksas.Text(std::to_string(count));
            t_Indeksas1.Text("");
        }
        t_Indeksas1.Visible(!be_indekso);
        z_Indekso1_taskas.Visible(!be_indekso);
        t_Antraste.Text("");
    });
    return true;
}

void frm_reg_bylos::v_Nauja_Click() {
    auto& m = module_values();
    auto& p = plan_values();
    if (m.mBlokuoti_ivykius) return;
    if (v_Nauja.Value() == ui::vbChecked) {
        Naujas_tf = true;
        Redagavimas_tf = false;
        registration_values().mBylos_ID = -1;
        data_values().mPakeista = false;
        Valdikliu_busenos();
        m.mBlokuoti_ivykius = true;
        v_Be_indekso.Value(ui::vbUnchecked);
        m.mBlokuoti_ivykius = false;
        if (!Naujo_indekso_parinkimas(false))
            v_Nauja.Value(ui::vbUnchecked);
        else
            Pirmo_lauko_fokusas();
        return;
    }
    // Unticking leaves the entry: one typed is asked about first, as the
    // close asks ("Taip" saves it, "Atšaukti" keeps it and the box ticked).
    if (Naujas_tf && !Naujas_tuscias()) {
        const auto box = [&](int value) {
            m.mBlokuoti_ivykius = true;
            plan::step("v_Nauja: kept", [&] { v_Nauja.Value(value); });
            m.mBlokuoti_ivykius = false;
        };
        box(ui::vbChecked);
        if (!Uzdarymo_klausimas([this] { return m_Issaugoti_Click(); }, [] {})) return;
        if (!Naujas_tf) return;  // the save ended new mode itself (no group number left)
        box(ui::vbUnchecked);
    }
    if (data_values().mPakeista) m_Atsaukti_Click();
    if (!Darbas_su_grupem_tf && v_Be_indekso.Value() != ui::vbChecked)
        if (std::int32_t* count = group_count(Didziausi_numeriai, Grupes_numeris_l)) --*count;
    Naujas_tf = false;
    Redagavimas_tf = false;
    Valdikliu_busenos();
    if (Darbas_su_grupem_tf) {
        p.mGrupes_ID = -2;
        b_Grupes_antraste_Click();
    } else if (Grupiu_yra_tf) {
        p.mGrupes_ID = -2;
        b_Grupe_Click();
    } else {
        plan::step("v_Nauja", [&] { t_Grupes_indeksas.Text(""); });
    }
}

// The number proposed in the old group is given back and the new group's next
// one is proposed, as "Nauja" in that group would; the title and lists typed
// stay. With "Be indekso" ticked no number is held, so none moves.
void frm_reg_bylos::Naujos_bylos_grupe(std::int32_t Numeris_l) {
    if (Numeris_l < 0 || Numeris_l == Grupes_numeris_l) return;
    const bool be_indekso = v_Be_indekso.Value() == ui::vbChecked;
    if (!be_indekso)
        if (std::int32_t* count = group_count(Didziausi_numeriai, Grupes_numeris_l)) --*count;
    if (static_cast<std::size_t>(Numeris_l) >= Didziausi_numeriai.size())
        Didziausi_numeriai.resize(static_cast<std::size_t>(Numeris_l) + 1, 0);
    Grupes_numeris_l = Numeris_l;
    plan::step("Naujos_bylos_grupe", [&] {
        z_Grupe.Caption(std::to_string(Numeris_l) + ".");
        if (be_indekso) return;
        t_Indeksas.Text(std::to_string(++*group_count(Didziausi_numeriai, Numeris_l)));
        t_Indeksas1.Text("");
    });
}

void frm_reg_bylos::v_Be_indekso_Click() {
    const bool ticked = v_Be_indekso.Value() == ui::vbChecked;
    std::int32_t* count = group_count(Didziausi_numeriai, Grupes_numeris_l);
    plan::step("v_Be_indekso", [&] {
        if (ticked) {
            if (Naujas_tf && count && *count >= 1) --*count;
        } else {
            if (Naujas_tf && !module_values().mBlokuoti_ivykius) {
                if (Grupes_numeris_l < 0)
                    t_Indeksas.Text("1");
                else if (count)
                    t_Indeksas.Text(std::to_string(++*count));
            }
            t_Indeksas1.Text("");
        }
        t_Indeksas.Visible(!ticked);
        z_Indekso_taskas.Visible(!ticked);
        t_Indeksas1.Visible(!ticked);
        z_Indekso1_taskas.Visible(!ticked);
        t_Indeksas.Enabled(!ticked);
    });
}

void frm_reg_bylos::m_Redaguoti_Click() {
    if (Darbas_su_grupem_tf) {
        b_Grupes_antraste.SetFocus();
    } else {
        Pradinis_grupes_ID_l = plan_values().mGrupes_ID;
        Redaguojamas_ID_l = registration_values().mBylos_ID;
        Redaguojamo_versija_l = Versijos_.Versija(Redaguojamas_ID_l);
        if (ui::ListItem* item = lv_Bylu_sarasas.SelectedItem()) {
            Redaguojama_eilute[0] = item->Text();
            for (int j = 1; j <= 4; ++j) Redaguojama_eilute[static_cast<std::size_t>(j)] = item->SubItems(j);
        }
    }
    Redagavimas_tf = true;
    Valdikliu_busenos();
    Eilute_is_naujo();
    Pirmo_lauko_fokusas();
}

// A group's title chosen from its list (as a save that finds no number left
// shows the last group) is no title typed.
bool frm_reg_bylos::Naujas_tuscias() const {
    if (Darbas_su_grupem_tf)
        return b_Grupes_antraste.ListIndex() >= 0 || text::trim(b_Grupes_antraste.Text()).empty();
    return text::trim(t_Antraste.Text()).empty();
}

bool frm_reg_bylos::Redagavimas_tuscias() {
    if (!Darbas_su_grupem_tf) return Pakeitimu_tipas() == kNieko;
    bool tuscias = false;
    plan::step("Redagavimas_tuscias",
               [&] { tuscias = b_Grupes_antraste.Text() == b_Grupes_antraste.List(Grupes_eilute_l); });
    return tuscias;
}

void frm_reg_bylos::Pirmo_lauko_fokusas() {
    plan::step("focus", [&] { focus_first_typed_field(*this, keeps_letters); });
}

std::int32_t frm_reg_bylos::Pakeitimu_tipas() {
    Bylos_indeksas_t = z_Grupe.Caption() + t_Indeksas.Text();
    if (!t_Indeksas1.Text().empty()) Bylos_indeksas_t += "." + t_Indeksas1.Text();
    // A case file's group is the one its index names: another group chosen
    // while the file is edited only lists that group's files.
    if (!Redaguojama_eilute[0].empty() && Redaguojama_eilute[0] != listed(Bylos_indeksas_t))
        return kIndeksas_ar_grupe;
    if (t_Antraste.Text() == Redaguojama_eilute[1] && b_Terminas.Text() == Redaguojama_eilute[2] &&
        b_Teises_aktas.Text() == Redaguojama_eilute[3] && b_Atsakingas.Text() == Redaguojama_eilute[4])
        return kNieko;
    return kTekstai;
}

void frm_reg_bylos::b_Grupes_antraste_Click() {
    if (Naujas_tf || Antraste_grazinama_tf) return;
    if (Redagavimas_tf && !Grupes_redagavimo_palikimas()) return;
    Grupes_parinkimas(b_Grupes_antraste, b_Grupes_antraste.ListIndex(), false, 0, true, false);
    plan::step("b_Grupes_antraste", [&] { Rasoma_antraste_t = b_Grupes_antraste.Text(); });
}

// The choice has already put the chosen row's title over the one typed: the
// typed title is put back on its group's row while the person is asked;
// "Taip" saves it, "Ne" drops it, and the chosen group is then chosen again;
// "Atšaukti" stays with the typed title.
bool frm_reg_bylos::Grupes_redagavimo_palikimas() {
    const int chosen = b_Grupes_antraste.ListIndex();
    const std::string typed = Rasoma_antraste_t;
    if (typed == b_Grupes_antraste.List(Grupes_eilute_l)) return true;
    auto& m = module_values();
    const bool guard = m.mBlokuoti_ivykius;
    Antraste_grazinama_tf = m.mBlokuoti_ivykius = true;
    plan::step("b_Grupes_antraste: typed", [&] {
        b_Grupes_antraste.ListIndex(Grupes_eilute_l);
        b_Grupes_antraste.Text(typed);
    });
    Antraste_grazinama_tf = false;
    m.mBlokuoti_ivykius = guard;
    if (!Uzdarymo_klausimas([this] { return m_Issaugoti_Click(); },
                            [this] {
                                Redagavimas_tf = false;
                                data_values().mPakeista = false;
                            }))
        return false;
    plan::step("b_Grupes_antraste: chosen", [&] { b_Grupes_antraste.ListIndex(chosen); });
    return false;
}

}  // namespace velmora
