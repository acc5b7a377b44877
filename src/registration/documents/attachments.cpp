// The attachments of the working record: attach, remove, choose a file and
// its document type.

#include "common/combo_list_helpers.h"
#include "common/error_box.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/auxiliary_lists.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "data/registration_values.h"
#include "data/text_helpers.h"
#include "platform/ui/message_box.h"
#include "registration/documents/attachment_names.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

constexpr const char* kFTP_isjungtas = "FTP serverio naudojimas išjungtas";
using savi_pranesimai::kPrograma;

}  // namespace

void frm_reg_Registras::connect_attachment_events() {
    m_Prisegti_faila.Click = [this] { m_Prisegti_faila_Click(); };
    m_Panaikinti_faila.Click = [this] { m_Panaikinti_faila_Click(); };
    b_Failo_vardas.Click = [this] { b_Failo_vardas_Click(); };
    b_Dokumento_tipas.Click = [this] { b_Dokumento_tipas_Click(); };
    f_Failas.DblClick = [this] { f_Failas_DblClick(); };
    // The lists are chosen from, not typed into.
    b_Failo_vardas.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
    b_Dokumento_tipas.KeyDown = Tik_parinkimo_klavisai;
    b_Dokumento_tipas.KeyPress = [](int& KeyAscii) { KeyAscii = 0; };
}

// The attach dialog's remembered folder: an item of auxiliary list 6, the
// first one for ID 0; "" when the list is empty or has no such item. Read on
// the window's connection: every clearing of the fields (each save, each
// "Naujas") asks for it, and opening a connection would cost more than the read.
std::string frm_reg_Registras::Katalogo_pavadinimas_pagal_ID(std::int32_t ID_l) {
    constexpr std::int32_t kKatalogai = 6;
    if (!Pagalbiniu_skaitymas(0, kKatalogai, module_values().mImones_ID, ProcedureCall::Connection::Shared))
        return "";
    const auto rs = data_values().mRinkinys;
    if (!rs) return "";
    for (rs->move_first(); !rs->eof(); rs->move_next()) {
        if (ID_l == 0 || Null_pakeitimas(0, rs->field(0)).to_long() == ID_l)
            return Null_pakeitimas(1, rs->field(1)).to_string();
    }
    return "";
}

// "+": the chosen file is uploaded and registered for the working record at
// once. A file that could not be stored is not listed: the record would name
// a file the server lacks.
void frm_reg_Registras::m_Prisegti_faila_Click() {
    document_values.Pasirinktas_kelias_t.clear();
    run_step("m_Prisegti_faila: dialog", [&] {
        d_Failas.InitDir(document_values.Prisegimo_katalogas_t);
        d_Failas.Filter(Failu_filtras());
        d_Failas.FileName("");
        d_Failas.ShowOpen();
        document_values.Pasirinktas_kelias_t = d_Failas.FileName();
    });
    if (document_values.Pasirinktas_kelias_t.empty()) return;

    Priedu_lenteles_derinimas();
    if (b_Failo_vardas.ListCount() > 0)
        for (const Priedo_eilute& r : document_values.Priedu_lentele)
            if (!r.Kelias.empty() && r.Kelias == document_values.Pasirinktas_kelias_t) {
                Klaidos_pranesimas(kJau_prisegtas);
                return;
            }
    if (module_values().mFTP_naudojimas == 0) {
        ui::MsgBox(kFTP_isjungtas);
        return;
    }
    // Opening an attachment hands it to the desktop, which would run a
    // program: such a file is never stored for others to open.
    if (runs_as_program(last_component(document_values.Pasirinktas_kelias_t))) {
        ui::MsgBox(std::string(kPrograma) + " (" + last_component(document_values.Pasirinktas_kelias_t) + ")",
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    document_values.Prisegto_failo_vardas_t = last_component(document_values.Pasirinktas_kelias_t);

    // The type: the one selected, else the list's first, so that choosing the
    // new row below finds it and registers nothing a second time.
    Priedo_eilute row;
    row.Vardas = document_values.Prisegto_failo_vardas_t;
    row.Kelias = document_values.Pasirinktas_kelias_t;
    row.Busena = "1";
    run_step("m_Prisegti_faila: type", [&] {
        int t = b_Dokumento_tipas.ListIndex();
        if (t < 0 && b_Dokumento_tipas.ListCount() > 0) t = 0;
        if (t >= 0) row.Tipo_ID = std::to_string(b_Dokumento_tipas.ItemData(t));
    });
    if (b_Failo_vardas.ListCount() == 0) document_values.Priedu_lentele.clear();
    document_values.Priedu_lentele.push_back(row);
    const auto eilute = static_cast<std::int32_t>(document_values.Priedu_lentele.size() - 1);

    if (!Priedo_registravimas(eilute, false)) {
        document_values.Priedu_lentele.pop_back();
        Priedu_lenteles_derinimas();
        return;
    }
    run_step("m_Prisegti_faila: list", [&] {
        b_Failo_vardas.AddItem(row.Vardas);
        b_Failo_vardas.ListIndex(b_Failo_vardas.NewIndex());
    });
    document_values.Be_priedu_tf = false;
    Priedu_mygtuku_busena(true);
    Failo_remelio_antraste();
}

bool frm_reg_Registras::Priedo_naikinimo_patvirtinimas() {
    if (document_values.Priverstinis_naikinimas_tf) return true;
    return ui::MsgBox(Pranesimas(kAr_panaikinti), ui::Buttons::YesNo, ui::Icon::Question,
                      Pranesimas(kPriedo_naikinimas), 2) == ui::Answer::Yes;
}

// "x": the file leaves the record's lists; the stored file and its
// registration stay (the record's history) once a save named it; a file the
// entry itself put there leaves the server with the save. A forced removal (the check
// before saving) takes the first row in state "4", whatever is selected.
void frm_reg_Registras::m_Panaikinti_faila_Click() {
    const std::int32_t pasirinkta = Pasirinkto_priedo_eilute();
    if (pasirinkta < 0 && !document_values.Priverstinis_naikinimas_tf) return;
    if (!Priedo_naikinimo_patvirtinimas()) return;

    std::int32_t eilute = pasirinkta;
    if (document_values.Priverstinis_naikinimas_tf) {
        eilute = -1;
        for (std::size_t i = 0; i < document_values.Priedu_lentele.size() && eilute < 0; ++i)
            if (document_values.Priedu_lentele[i].Busena == "4") eilute = static_cast<std::int32_t>(i);
        if (eilute < 0) return;
    }
    if (document_values.Priedu_lentele.size() > 1)
        document_values.Priedu_lentele.erase(document_values.Priedu_lentele.begin() + eilute);
    else
        document_values.Priedu_lentele[0] = Priedo_eilute{};

    run_step("m_Panaikinti_faila: list", [&] {
        if (eilute < b_Failo_vardas.ListCount()) b_Failo_vardas.RemoveItem(eilute);
        if (b_Failo_vardas.ListCount() > 0) {
            b_Failo_vardas.ListIndex(-1);
            b_Failo_vardas.ListIndex(0);
        } else {
            b_Failo_vardas.Text("");
        }
    });
    document_values.Be_priedu_tf = b_Failo_vardas.ListCount() == 0;
    Priedu_mygtuku_busena(true);
    Failo_remelio_antraste();
}

// Choosing a file shows its document type; a type that is not among the
// types gives the row the first one and registers it again.
void frm_reg_Registras::b_Failo_vardas_Click() {
    if (document_values.Priedu_rodymas_tf || b_Failo_vardas.Text().empty()) return;
    const std::int32_t eilute = Pasirinkto_priedo_eilute();
    if (eilute < 0) return;
    Priedo_eilute& r = document_values.Priedu_lentele[static_cast<std::size_t>(eilute)];
    if (Dokumento_tipo_parinkimas(leading_number(r.Tipo_ID))) return;
    run_step("b_Failo_vardas: first type", [&] {
        if (b_Dokumento_tipas.ListCount() > 0) {
            if (b_Dokumento_tipas.ListIndex() == 0)
                b_Dokumento_tipas_Click();
            else
                b_Dokumento_tipas.ListIndex(0);
            document_values.Priedu_lentele[static_cast<std::size_t>(eilute)].Tipo_ID =
                std::to_string(b_Dokumento_tipas.ItemData(0));
        } else {
            document_values.Priedu_lentele[static_cast<std::size_t>(eilute)].Tipo_ID.clear();
        }
    });
    document_values.Priedu_lentele[static_cast<std::size_t>(eilute)].Busena = "2";
    run_step("b_Failo_vardas: hide types", [&] { b_Dokumento_tipas.Visible(false); });
}

// A new type is registered for the file at once.
void frm_reg_Registras::b_Dokumento_tipas_Click() {
    if (module_values().mBlokuoti_ivykius || document_values.Priedu_rodymas_tf) return;
    const std::int32_t eilute = Pasirinkto_priedo_eilute();
    if (eilute < 0) return;
    const int t = b_Dokumento_tipas.ListIndex();
    if (t < 0) return;
    const std::int32_t tipas = b_Dokumento_tipas.ItemData(t);
    Priedo_eilute& r = document_values.Priedu_lentele[static_cast<std::size_t>(eilute)];
    if (!r.Tipo_ID.empty() && leading_number(r.Tipo_ID) == tipas) return;
    r.Tipo_ID = std::to_string(tipas);
    Priedo_registravimas(eilute, true);
}

}  // namespace velmora
