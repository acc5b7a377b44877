#include "registration/records/record.h"

#include "platform/text/text.h"
#include "registration/kind_numbers.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"

namespace velmora::registration {

namespace {

// Per kind, the column of the values array each value of the record comes
// from; 0: the kind does not send it.
struct Layout {
    std::int32_t kind;
    int Indeksas, Antrastes, Priedo, Rengejo, Gavejo, Pastabos;
    int Prasymo_data, Data_nuo, Data_iki, Nedarbingumo_numeris;
    int Laisvas_irasas, Laisvas_irasas2, Antraste, Projekto, Tik_vardas;
    int x, y, z;  // attachment paths, file IDs, number flags
    int Antras_egz_gautas;
};

constexpr int kData = 2;  // every kind's registration date
// Outgoing mail: its second free entry is column 14 ":" column 18, and
// columns 4, 5 and 6 are the recipient company, employee and type.
constexpr int kKind8_Laisvas_irasas2 = -1;
constexpr int kGavejo_imone = 4, kGavejo_darbuotojas = 5, kGavejo_tipas = 6;

// clang-format off
constexpr Layout kLayouts[] = {
    // kind idx antr pried reng gav past  pras nuo iki nedarb  laisv laisv2 antr proj tik   x  y  z  egz
    {1,    3,  0,   5,    0,   0,  10,   0,   0,  0,  0,      13,   14,    4,   0,   15,   7, 11, 9,  0},
    {2,    3,  0,   5,    0,   0,  0,    0,   0,  0,  0,      13,   14,    4,   10,  15,   7, 11, 9,  0},
    {3,    3,  0,   5,    0,   0,  0,    0,   0,  0,  0,      13,   14,    4,   0,   15,   7, 11, 9,  0},
    {44,   3,  0,   5,    0,   0,  10,   0,   0,  0,  0,      0,    14,    4,   0,   15,   7, 11, 9,  0},
    {38,   3,  0,   5,    0,   0,  10,   0,   0,  0,  0,      0,    0,     4,   0,   0,    7, 11, 9,  0},
    {4,    3,  0,   0,    6,   0,  0,    0,   0,  0,  4,      5,    0,     0,   0,   0,    13, 16, 15, 0},
    {7,    3,  0,   8,    4,   0,  0,    5,   0,  0,  6,      14,   9,     7,   15,  18,   11, 16, 13, 0},
    {8,    3,  0,   0,    0,   0,  0,    0,   0,  0,  8,      13,   kKind8_Laisvas_irasas2, 7, 15, 0, 10, 16, 12, 0},
    {10,   3,  5,   0,    0,   0,  7,    6,   0,  0,  4,      15,   0,     0,   0,   0,    9, 13, 12, 0},
    {32,   5,  8,   4,    3,   0,  7,    0,   0,  0,  6,      0,    0,     0,   0,   0,    10, 14, 12, 0},
    {39,   3,  4,   0,    6,   0,  0,    7,   0,  0,  5,      8,    9,     0,   0,   16,   11, 14, 13, 0},
    {40,   3,  5,   8,    0,   0,  9,    0,   6,  7,  4,      16,   17,    0,   0,   13,   11, 14, 13, 0},
    {60,   3,  4,   0,    0,   17, 18,   19,  22, 24, 0,      13,   14,    16,  25,  23,   7, 11, 9,  27},
};
// clang-format on

const Layout* layout_of(std::int32_t kind) {
    for (const auto& l : kLayouts)
        if (l.kind == kind) return &l;
    return nullptr;
}

// What tells two documents of one number and date apart: the title, or for a
// kind without one the column that stands for it (a vacation order's
// vacationers, a power's holders, a vehicle's plate, a certificate's number,
// a supply contract's registration number).
enum class Turinys { Antraste, Nedarbingumo_numeris, Numeris };
struct KindTitle {
    std::int32_t kind;
    Turinys column;
};
constexpr KindTitle kTitles[] = {
    {kAtostogu_isakymai, Turinys::Nedarbingumo_numeris},
    {kIgaliojimai, Turinys::Nedarbingumo_numeris},
    {kTiekimo_sutartys, Turinys::Numeris},
    {kAutomobiliu_naudojimas, Turinys::Nedarbingumo_numeris},
    {kNedarbingumo_isakymai, Turinys::Nedarbingumo_numeris},
};

Turinys title_of(std::int32_t kind) {
    for (const auto& t : kTitles)
        if (t.kind == kind) return t.column;
    return Turinys::Antraste;
}

// Outgoing mail's recipient item: the company or the employee its type
// names; none for a name typed freely.
void set_recipient(Registro_irasymo_argumentai& a, const Record& r) {
    const std::int32_t tipas = leading_number(r.Gavejo_tipas);
    const bool named = tipas < 2;
    a.Gavejo_ID_l = !named ? 0 : leading_number(tipas == 0 ? r.Gavejo_imones_ID : r.Gavejo_darbuotojo_ID);
    a.Gavejas_darbuotojas_tf = named && tipas != 0;
}

// The record of kind `kind` from `cells`, read by column as the layout says.
template <class Cells>
Record read_record(std::int32_t kind, const Cells& cells) {
    const auto at = [&](int column) {
        return column > 0 && column < static_cast<int>(Saraso_eilute::kStulpeliai)
                   ? cell_text(cells[static_cast<std::size_t>(column)])
                   : std::string();
    };
    Record r;
    r.Data = at(kData);
    const Layout* l = layout_of(kind);
    if (!l) return r;
    r.Indeksas = at(l->Indeksas);
    r.Antrastes_ID = at(l->Antrastes);
    r.Priedo_ID = at(l->Priedo);
    r.Rengejo_ID = at(l->Rengejo);
    r.Gavejo_ID = at(l->Gavejo);
    r.Pastabos_ID = at(l->Pastabos);
    r.Prasymo_data = at(l->Prasymo_data);
    r.Data_nuo = at(l->Data_nuo);
    r.Data_iki = at(l->Data_iki);
    r.Nedarbingumo_numeris = at(l->Nedarbingumo_numeris);
    r.Laisvas_irasas = at(l->Laisvas_irasas);
    r.Laisvas_irasas2 =
        l->Laisvas_irasas2 == kKind8_Laisvas_irasas2 ? at(14) + ":" + at(18) : at(l->Laisvas_irasas2);
    r.Antraste = at(l->Antraste);
    r.Projekto_ID = at(l->Projekto);
    r.Tik_vardas = at(l->Tik_vardas);
    r.Bylos_pavadinimas = at(l->x);
    r.FTP_failo_ID = at(l->y);
    r.Laisva_forma = at(l->z);
    r.Antras_egz_gautas = at(l->Antras_egz_gautas);
    if (kind == kSiunciami_dokumentai) {
        r.Gavejo_tipas = at(kGavejo_tipas);
        r.Gavejo_imones_ID = at(kGavejo_imone);
        r.Gavejo_darbuotojo_ID = at(kGavejo_darbuotojas);
    }
    return r;
}

}  // namespace

bool Irasomas_tipas(std::int32_t kind) {
    return layout_of(kind) != nullptr;
}

Record record_of(std::int32_t kind, const std::array<Variant, 31>& values) {
    return read_record(kind, values);
}

Record listed_record(std::int32_t kind, const Saraso_eilute& row) {
    return read_record(kind, row);
}

Registro_irasymo_argumentai record_arguments(std::int32_t kind, const Record& r) {
    Registro_irasymo_argumentai a;
    a.Antrastes_ID_l = leading_number(r.Antrastes_ID);
    a.Priedo_ID_l = leading_number(r.Priedo_ID);
    a.Rengejo_ID_l = leading_number(r.Rengejo_ID);
    a.Gavejo_ID_l = leading_number(r.Gavejo_ID);
    a.Pastabos_ID_l = leading_number(r.Pastabos_ID);
    if (kind == kSiunciami_dokumentai) set_recipient(a, r);
    a.Indeksas_t100 = r.Indeksas;
    a.Bylos_pavadinimas_mtxt = r.Bylos_pavadinimas;
    a.Prasymo_data_d = r.Prasymo_data;
    a.Data_nuo_d = r.Data_nuo;
    a.Data_iki_d = r.Data_iki;
    a.Nedarbingumo_numeris_t200 = r.Nedarbingumo_numeris;
    a.Laisva_forma_tf = leading_number(r.Laisva_forma);
    a.Laisvas_irasas_t = r.Laisvas_irasas;
    a.Laisvas_irasas2_t = r.Laisvas_irasas2;
    // Every kind's title goes whole: the store keeps texts of any length, and a
    // cut title would be announced as saved while part of it is lost.
    a.Antraste_t250 = r.Antraste;
    a.Projekto_ID_l = leading_number(r.Projekto_ID);
    a.FTP_failo_ID_t250 = r.FTP_failo_ID;
    a.Tik_vardas_t250 = r.Tik_vardas;
    a.Antras_egz_gautas_d = r.Antras_egz_gautas;
    return a;
}

bool Gavejas_imone(const Record& r) {
    return leading_number(r.Gavejo_tipas) == 0;
}

std::string Irasomo_numerio_tekstas(const Record& r, bool Tiekimo_registras_tf) {
    if (!Tiekimo_registras_tf) return r.Indeksas;
    const std::int32_t running = leading_number(r.Rengejo_ID);
    return running > 0 ? with_closing_point(std::to_string(running)) : "";
}

bool Tas_pats_dokumentas(std::int32_t kind, const Record& r, const Numerio_irasas& Kitas) {
    if (!Irasomas_tipas(kind)) return false;
    switch (title_of(kind)) {
        case Turinys::Antraste:
            return text::trim(r.Antraste) == text::trim(Kitas.Antraste_t);
        case Turinys::Nedarbingumo_numeris:
            return text::trim(r.Nedarbingumo_numeris) == text::trim(Kitas.Nedarbingumo_numeris_t);
        case Turinys::Numeris:
            return text::trim(r.Indeksas) == text::trim(Kitas.Numeris_t);
    }
    return false;
}

}  // namespace velmora::registration
