#pragma once
// Faults the layout check still finds on the designs as they stand: texts cut
// or covered by a few pixels at the installed fonts, and controls that the
// designs lay across frames. Each is to be mended in its window's design and
// then taken off this list; a fault not listed here fails the check.

#include <string_view>

namespace velmora {

struct KnownFault {
    std::string_view window, fault;
};

inline constexpr KnownFault kStillToMend[] = {
    {"frmRysysOff", "LabelAct(0) \"Uždaryti\": cut by the edge of its frame or window"},
    {"frmRysysOff", "LabelAct(1) \"Atstatyti\": cut by the edge of its frame or window"},
    {"frm_reg_Registras", "f_Atostogu_trukme \"Atostogų trukmė (dienomis)\": under f_Trukme(0)"},
    {"frm_reg_Registras", "f_Atostogu_trukme \"Atostogų trukmė (dienomis)\": under f_Trukme(4)"},
    {"frm_reg_Registras", "f_Atostogu_trukme \"Atostogų trukmė (dienomis)\": under v_Viskas(16)"},
    {"frm_reg_Registras", "f_Data_iki(10) \"Galiojimo terminas\": under v_Viskas(23)"},
    {"frm_reg_Registras", "f_Data_iki(4) \"iki\": crossed by v_Viskas(15)"},
    {"frm_reg_Registras", "f_Data_iki(4) \"iki\": under t_Data_iki(4)"},
    {"frm_reg_Registras", "f_Data_iki(40) \"iki\": under t_Data_iki(40)"},
    {"frm_reg_Registras", "f_Data_nuo(39) \"Nutraukta nuo\": under t_Data_nuo(39)"},
    {"frm_reg_Registras", "f_Data_nuo(4) \"nuo\": under t_Data_nuo(4)"},
    {"frm_reg_Registras", "f_Data_nuo(40) \"nuo\": under t_Data_nuo(40)"},
    {"frm_reg_Registras", "f_Data_nuo_iki(0) \"Data\": under f_Data_nuo(0)"},
    {"frm_reg_Registras", "f_Data_nuo_iki(0) \"Gav. data\": under f_Data_nuo(0)"},
    {"frm_reg_Registras", "f_Data_nuo_iki(0) \"Sut. data\": under f_Data_nuo(0)"},
    {"frm_reg_Registras", "f_Data_nuo_iki(0) \"Sutarties data\": under f_Data_nuo(0)"},
    {"frm_reg_Registras", "f_Data_nuo_iki(4) \"Atostogų laikotarpis\": under f_Data_iki(4)"},
    {"frm_reg_Registras", "f_Data_nuo_iki(4) \"Atostogų laikotarpis\": under f_Data_nuo(4)"},
    {"frm_reg_Registras", "f_Data_nuo_iki(40) \"Nedarbingas\": under f_Data_nuo(40)"},
    {"frm_reg_Registras", "f_Dokumento_tipas \"Dokumento tipas\": crossed by f_Priedas(10)"},
    {"frm_reg_Registras", "f_Dokumento_tipas \"Dokumento tipas\": crossed by f_Priedas(39)"},
    {"frm_reg_Registras", "f_Failas \"Įkelti failą\": crossed by f_Priedas(10)"},
    {"frm_reg_Registras", "f_Failas \"Įkelti failą\": crossed by f_Priedas(39)"},
    {"frm_reg_Registras", "f_Indeksas \"Reg. Nr.\": under v_Laisva_forma"},
    {"frm_reg_Registras", "f_Pagaminta \"Pagaminta\": under v_Viskas(38)"},
    {"frm_reg_Registras", "f_Pakeitimo_data \"Pakeitimo data\": crossed by f_Pastabos"},
    {"frm_reg_Registras", "f_Pastabos \"DS tipas\": crossed by f_Pakeitimo_data"},
    {"frm_reg_Registras", "f_Priedas(1) \"Įsakymo priedas\": under f_Priedas_(1)"},
    {"frm_reg_Registras", "f_Priedas(10) \"\": crossed by f_Dokumento_tipas"},
    {"frm_reg_Registras", "f_Priedas(10) \"\": crossed by f_Failas"},
    {"frm_reg_Registras", "f_Priedas(39) \"\": crossed by f_Dokumento_tipas"},
    {"frm_reg_Registras", "f_Priedas(39) \"\": crossed by f_Failas"},
    {"frm_reg_Registras", "f_Trukme(0) \"darbo\": crossed by v_Viskas(16)"},
    {"frm_reg_Registras", "f_Trukme(0) \"darbo\": under t_Trukme(0)"},
    {"frm_reg_Registras", "f_Trukme(0) \"darbo\": under v_Viskas(16)"},
    {"frm_reg_Registras", "f_Trukme(4) \"kalendorinėmis\": under t_Trukme(4)"},
    {"frm_reg_Registras", "v_Nera(0) \"Nėra\": needs 25x13 px, has 20x17"},
    {"frm_reg_Registras", "v_Nera(7) \"Nėra\": needs 25x13 px, has 24x17"},
    {"frm_reg_Registras", "v_Viskas(18) \"Visos\": needs 27x13 px, has 26x17"},
    {"frm_reg_Registras", "v_Viskas(22) \"Visiem\": needs 33x13 px, has 30x17"},
    {"frm_reg_Registras", "v_Viskas(32) \"Visos\": needs 27x13 px, has 26x17"},
};

}  // namespace velmora
