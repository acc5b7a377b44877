#pragma once
// The write of one register entry of any kind: 29 generic values, whose
// meaning for the kind the registration window's write decides.

#include <cstdint>
#include <string>

#include "data/row_versions.h"
#include "platform/com/variant.h"

namespace velmora {

// The 29 arguments, named and ordered as the procedure's parameters. Texts are
// sent as they stand; the five date texts get the system date separator.
struct Registro_irasymo_argumentai {
    std::int32_t Registro_ID_l = 0;  // 0 adds an entry; else the reserved or edited entry
    std::int32_t Saraso_ID_l = 0;
    DateTime Data_d;  // sent as a date value in a 10-character text parameter
    std::string Indeksas_t100;
    std::int32_t Antrastes_ID_l = 0;
    std::int32_t Priedo_ID_l = 0;
    std::int32_t Rengejo_ID_l = 0;
    std::int32_t Gavejo_ID_l = 0;
    std::int32_t Pastabos_ID_l = 0;
    std::string Bylos_pavadinimas_mtxt;
    std::string Prasymo_data_d;
    std::string Data_nuo_d;
    std::string Data_iki_d;
    std::string Nedarbingumo_numeris_t200;
    bool Gavejas_darbuotojas_tf = false;
    std::int32_t Modifikatoriaus_ID_l = 0;
    std::int32_t Laisva_forma_tf = 0;  // number-format bits, sent unchanged
    std::string Laisvas_irasas_t;
    std::string Laisvas_irasas2_t;
    std::string Antraste_t250;
    std::int32_t Imones_ID_l = 0;
    bool Tiekimo_sutartis_tf = false;
    std::int32_t Projekto_ID_l = 0;
    std::string FTP_failo_ID_t250;
    std::string Tik_vardas_t250;
    std::string DS_salygos_t;
    std::string DS_isipareigojimai_t;
    std::string Pasirasymo_data_d;
    std::string Antras_egz_gautas_d;
    // An edit: the row-version mark the entry was read under (data/row_versions.h);
    // -1 checks nothing (a new record, the import).
    std::int32_t Versija_l = -1;
};

// Writes the entry and answers the ID under which it is stored; 0 when the
// call failed, kIrasas_pakeistas_kito or kIrasas_istrintas_kito for a refused
// edit. `Versija` receives the written entry's row version (the mark to edit
// it again under).
std::int32_t Registro_irasymas_su_ID(const Registro_irasymo_argumentai& a, std::int32_t* Versija = nullptr);

}  // namespace velmora
