// The attachment table of the working record: into and out of the two lists
// of a listing-buffer row, the document type shown, the buttons.

#include <cmath>
#include <cstdlib>

#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "data/attachments.h"
#include "data/module_values.h"
#include "data/procedure_call.h"
#include "data/registration_values.h"
#include "registration/documents/attachment_names.h"
#include "registration/registration_window.h"
#include "registration/window_helpers.h"

namespace velmora {

namespace {

// Separates the paths in the listing cell; the IDs are separated by ";" instead, and item i of
// each list belongs to the same attachment.
constexpr const char* kKeliu_skirtukas = "\\*\\ ";

// Every separator ends one item, so "" gives one empty item and "a;;b" gives "a", "", "b".
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        out.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    out.push_back(text.substr(from));
    return out;
}

// An ID of the ID list: its number taken to the nearest whole one; 0 when it
// is not a number.
std::int32_t list_id(const std::string& text) {
    // strtod reads a leading number and ignores what follows: "7abc" gives 7 and "12.6" gives 13.
    // "x", "-1", infinity, NaN and values past the int32 maximum give 0.
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(value) || value < 0 || value > 2147483647.0) return 0;
    return static_cast<std::int32_t>(std::lround(value));
}

// Guards every cell index against the listing's column count.
bool column_ok(std::int32_t c) {
    return c >= 0 && c < registration::Listing_values::kSaraso_stulpeliai;
}

}  // namespace

void frm_reg_Registras::Priedu_lenteles_derinimas() {
    // Rows without an item of the file list belong to no attachment any more
    // (the list is emptied by the field clearing): they are dropped, so that
    // no command and no save sees them.
    const auto items = static_cast<std::size_t>(std::max(b_Failo_vardas.ListCount(), 0));
    if (document_values.Priedu_lentele.size() > items) document_values.Priedu_lentele.resize(items);
    // One empty row stays even without attachments, so index 0 exists after every call.
    if (document_values.Priedu_lentele.empty()) document_values.Priedu_lentele.assign(1, Priedo_eilute{});
}

std::int32_t frm_reg_Registras::Pasirinkto_priedo_eilute() {
    // Returns -1 when nothing is selected or the selected item has no row; f_Failas_DblClick then
    // does nothing.
    Priedu_lenteles_derinimas();
    const int row = b_Failo_vardas.ListIndex();
    if (row < 0 || row >= b_Failo_vardas.ListCount() ||
        static_cast<std::size_t>(row) >= document_values.Priedu_lentele.size())
        return -1;
    return row;
}

// The caption offers opening an attachment only while the list has items; otherwise the kept text
// Failo_remelio_antraste_t comes back.
void frm_reg_Registras::Failo_remelio_antraste() {
    run_step("f_Failas caption", [&] {
        f_Failas.Caption(b_Failo_vardas.ListCount() > 0 ? Pranesimas(kAtidaryti_pieda)
                                                        : Failo_remelio_antraste_t);
    });
}

void frm_reg_Registras::Priedu_irasymas_i_sarasa(std::int32_t Vardu_stulpelis_l, std::int32_t ID_stulpelis_l,
                                                 std::int32_t Eilute_l) {
    // The paths column always follows the names column, and -1 for the row means the working row
    // Darbine_eilute_l.
    const std::int32_t keliai = Vardu_stulpelis_l + 1;
    if (!column_ok(keliai) || !column_ok(ID_stulpelis_l)) return;
    if (Eilute_l == -1) Eilute_l = listing_values.Darbine_eilute_l;
    if (Eilute_l < 0) return;
    Priedu_lenteles_derinimas();

    std::string P, I;
    // Rows without a path are placeholders and are skipped. Separators go in only between kept
    // rows, so two rows give "p1", kKeliu_skirtukas, "p2" and "5;9", and no rows give empty cells.
    for (const Priedo_eilute& r : document_values.Priedu_lentele) {
        if (r.Kelias.empty()) continue;
        if (!P.empty()) {
            P += kKeliu_skirtukas;
            I += ";";
        }
        P += r.Kelias;
        I += r.FTP_ID;
    }
    const auto row = static_cast<std::size_t>(Eilute_l);
    // The listing grows to reach the row, and the same texts are written into the record's
    // Irasomos_reiksmes as well.
    if (listing_values.Saraso_eilutes.size() <= row) listing_values.Saraso_eilutes.resize(row + 1);
    listing_values.Saraso_eilutes[row].cell(static_cast<std::size_t>(keliai)) = Variant(P);
    listing_values.Saraso_eilutes[row].cell(static_cast<std::size_t>(ID_stulpelis_l)) = Variant(I);
    record_values.Irasomos_reiksmes[static_cast<std::size_t>(keliai)] = Variant(P);
    record_values.Irasomos_reiksmes[static_cast<std::size_t>(ID_stulpelis_l)] = Variant(I);
}

std::string frm_reg_Registras::Priedu_ikelimas_is_saraso(std::int32_t Vardu_stulpelis,
                                                         std::int32_t ID_stulpelis, std::int32_t Eilute_l,
                                                         bool Tik_tekstas_tf) {
    const std::int32_t keliai_c = Vardu_stulpelis + 1;
    std::string keliai, ids;
    // Bad columns or a row outside the listing leave both texts empty, which Priedu_ikelimas takes
    // as no attachments.
    if (column_ok(keliai_c) && column_ok(ID_stulpelis) && Eilute_l >= 0 &&
        static_cast<std::size_t>(Eilute_l) < listing_values.Saraso_eilutes.size()) {
        const Saraso_eilute& row = listing_values.Saraso_eilutes[static_cast<std::size_t>(Eilute_l)];
        keliai = value_to_text(row[static_cast<std::size_t>(keliai_c)]);
        ids = value_to_text(row[static_cast<std::size_t>(ID_stulpelis)]);
    }
    return Priedu_ikelimas(keliai, ids, Tik_tekstas_tf);
}

std::string frm_reg_Registras::Priedu_ikelimas(const std::string& keliai, const std::string& ids,
                                               bool Tik_tekstas_tf) {
    std::vector<Priedo_eilute> rows;
    std::string tekstas;
    if (!keliai.empty()) {
        const auto paths = split(keliai, kKeliu_skirtukas);
        const auto id_list = split(ids, ";");
        // Paths and IDs pair by position, and the shorter list ends the loop. An item is dropped
        // when its ID is below 1, when its name gives no usable local name, or when the server's
        // stored name for the ID is unreadable or does not fit the display name.
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (i >= id_list.size()) break;
            const std::int32_t id = list_id(id_list[i]);
            if (id < 1) continue;
            const std::string name = safe_file_name(paths[i]);
            if (name.empty()) continue;
            std::string ftp_name;
            run_step("Priedu_ikelimas_is_saraso: stored name",
                     [&] { ftp_name = FTP_vardas_pagal_ID(id, false); });
            if (ftp_name.empty() || !fits_stored_name(ftp_name, name)) continue;
            if (Tik_tekstas_tf) {
                if (!tekstas.empty()) return tekstas + "...";
                tekstas = "ftp://" + ftp_name;
                continue;
            }
            Priedo_eilute r;
            r.Vardas = name;
            r.Kelias = paths[i];
            // State "0" differs from "3", which f_Failas_DblClick sets after a download and then
            // refuses to open again.
            r.Busena = "0";
            run_step("Priedu_ikelimas_is_saraso: type", [&] { r.Tipo_ID = FTP_vardas_pagal_ID(id, true); });
            r.FTP_ID = std::to_string(id);
            r.FTP_vardas = ftp_name;
            rows.push_back(std::move(r));
        }
    }
    // A listing row's text leaves the working table alone: it may belong to
    // the record being entered.
    if (Tik_tekstas_tf) return tekstas;

    // Kept rows only, in order, so that item i of the file list is row i.
    document_values.Priedu_rodymas_tf = true;
    run_step("Priedu_ikelimas_is_saraso: files", [&] {
        b_Failo_vardas.Clear();
        for (const Priedo_eilute& r : rows) b_Failo_vardas.AddItem(r.Vardas);
    });
    // A placeholder row again keeps index 0 when nothing was kept, and Be_priedu_tf records that
    // case.
    document_values.Priedu_lentele = rows.empty() ? std::vector<Priedo_eilute>(1) : rows;
    document_values.Be_priedu_tf = rows.empty();
    if (!rows.empty()) {
        run_step("Priedu_ikelimas_is_saraso: first", [&] { b_Failo_vardas.ListIndex(0); });
        // The first attachment is selected and its document type shown; an unknown type hides the
        // type list.
        Dokumento_tipo_parinkimas(leading_number(document_values.Priedu_lentele[0].Tipo_ID));
    }
    document_values.Priedu_rodymas_tf = false;
    // The buttons follow whether the record is being entered or edited.
    Priedu_mygtuku_busena(record_values.Naujas_irasas_tf || record_values.Redagavimas_tf);
    return "";
}

bool frm_reg_Registras::Dokumento_tipo_parinkimas(std::int32_t Tipo_ID_l) {
    bool found = false;
    run_step("Dokumento_tipo_parinkimas", [&] {
        // Non-positive IDs skip the lookup, and the list's visibility matches whether a type was
        // selected.
        const int i = Tipo_ID_l > 0 ? b_Dokumento_tipas.IndexOfData(Tipo_ID_l) : -1;
        if (i >= 0) {
            b_Dokumento_tipas.ListIndex(i);
            found = true;
        }
        b_Dokumento_tipas.Visible(found);
    });
    return found;
}

void frm_reg_Registras::Priedu_isvalymas() {
    document_values.Priedu_lentele.assign(1, Priedo_eilute{});
    document_values.Be_priedu_tf = true;
    run_step("Priedu_isvalymas", [&] {
        b_Failo_vardas.Clear();
        b_Failo_vardas.Text("");
    });
    Priedu_mygtuku_busena(record_values.Naujas_irasas_tf || record_values.Redagavimas_tf);
}

void frm_reg_Registras::Priedu_mygtuku_busena(bool Prieinama_tf) {
    run_step("Priedu_mygtuku_busena", [&] {
        const bool files = b_Failo_vardas.ListCount() > 0;
        // Attaching depends only on the mode; removing also needs an item, and the type list shows
        // only while items exist.
        m_Prisegti_faila.Enabled(Prieinama_tf);
        m_Panaikinti_faila.Enabled(Prieinama_tf && files);
        b_Dokumento_tipas.Visible(files);
    });
}

}  // namespace velmora
