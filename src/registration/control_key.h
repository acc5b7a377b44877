#pragma once
// A control of the registration window as a table names it: "b_Imone(7)",
// "t_Antraste", or "b_Projektas(#)" where "#" stands for the kind's frame
// index. The key is checked against the window's design when the table
// compiles, so a table that names a control the window lacks fails to build
// instead of finding nothing when it runs. The list below is the design of
// registration_controls.h; a test holds the two equal.

#include <cstddef>
#include <string_view>

namespace velmora::registration {

struct Designed_control {
    std::string_view name;
    std::string_view members = {};  // a control array's indices, " 1 2 38 "
    int first = -1, last = -1;      // or the range of its indices
    constexpr bool is_array() const { return !members.empty() || first >= 0; }
    constexpr bool has(int index) const {
        if (first >= 0) return index >= first && index <= last;
        for (std::size_t at = 0; at + 1 < members.size(); ++at) {
            if (members[at] != ' ') continue;
            int n = 0;
            std::size_t end = at + 1;
            for (; end < members.size() && members[end] != ' '; ++end) n = n * 10 + (members[end] - '0');
            if (end > at + 1 && n == index) return true;
        }
        return false;
    }
};

inline constexpr Designed_control kDesigned_controls[] = {
    {"f_Priedas", " 1 2 4 7 8 10 32 38 39 40 60 "},
    {"f_Priedas_", " 1 2 38 "},
    {"f_Data_nuo_iki", " 0 4 40 "},
    {"f_Data_nuo", " 0 4 39 40 "},
    {"f_Data_iki", " 0 4 10 32 40 "},
    {"f_Data", " 4 "},
    {"f_Trukme", " 0 4 40 "},
    {"f_Numeris", " 32 40 "},
    {"f_Imone", " 7 8 32 "},
    {"f_Rengejas", " 1 2 "},
    {"f_Projektas", " 2 8 "},
    {"f_Darbuotojas", " 0 4 7 8 10 39 40 "},
    {"t_Data_nuo", " 0 4 39 40 60 "},
    {"t_Data_iki", " 0 4 10 32 40 60 "},
    {"t_Data", " 1 4 7 60 "},
    {"t_Trukme", " 0 4 40 "},
    {"t_Numeris", " 7 32 40 "},
    {"b_Priedas", " 1 2 38 "},
    {"b_Imone", " 7 8 32 "},
    {"b_Projektas", " 2 7 8 "},
    {"b_Darbuotojas", " 0 1 2 "},
    {"m_Rengejas", " 1 2 "},
    {"m_Darbuotojas", " 8 39 "},
    {"v_Nera", " 0 7 "},
    {"v_Viskas", {}, 0, 53},
    {"v_Nauja"},
    {"m_Issaugoti"},
    {"m_Redaguoti"},
    {"m_Atsaukti"},
    {"m_Uzdaryti"},
    {"m_Trinti"},
    {"m_Spausdinti"},
    {"m_Importas_is_xls"},
    {"m_I_CRM"},
    {"v_Filtras"},
    {"m_Paieska"},
    {"m_Visi_irasai"},
    {"m_Sablonas"},
    {"m_Uzsakymo_formavimas"},
    {"m_CRM"},
    {"f_Metai"},
    {"b_Metai"},
    {"z_Registro_pavadinimas"},
    {"f_Registras"},
    {"b_Registras"},
    {"b_Ini"},
    {"v_Iki"},
    {"b_Registro_periodas"},
    {"f_Indeksas"},
    {"v_Laisva_forma"},
    {"v_Indeksiukas"},
    {"v_Bylos_numeris"},
    {"z_Bylos_numeris"},
    {"z_Registro_numeris"},
    {"z_Numerio_bruksnelis"},
    {"t_Iraso_numeris"},
    {"z_Indeksiuko_skirtukas"},
    {"t_Indeksiukas"},
    {"z_Indekso_bruksnelis"},
    {"b_Bylos_numeris"},
    {"t_Laisvas_indeksas"},
    {"f_Antraste"},
    {"t_Antraste"},
    {"b_Antraste"},
    {"f_Pastabos"},
    {"b_Pastabos"},
    {"m_Pastabos"},
    {"t_Supazindinti"},
    {"v_Tik_vardai"},
    {"b_Supazindinti"},
    {"f_Failas"},
    {"b_Failo_vardas"},
    {"m_Prisegti_faila"},
    {"m_Panaikinti_faila"},
    {"d_Failas"},
    {"f_Dokumento_tipas"},
    {"b_Dokumento_tipas"},
    {"f_Pakeitimo_data"},
    {"m_DS_issamiau"},
    {"f_Gaunamo_data_numeris"},
    {"f_Atostogu_datos"},
    {"f_Atostogu_trukme"},
    {"v_Rankines_dienos"},
    {"f_Nedarbingumo_datos"},
    {"f_Gavejas"},
    {"m_Gavejas"},
    {"f_Kam_atostogos"},
    {"v_Atostogaujantis"},
    {"m_Atostogaujantis"},
    {"z_Atostogaujantis"},
    {"f_Pareigos"},
    {"b_Pareigos"},
    {"f_Atostogu_rusis"},
    {"b_Atostogu_rusis"},
    {"f_Rezoliucija"},
    {"b_Rezoliucija"},
    {"v_Darbuotojas"},
    {"f_Issiuntimo_budas"},
    {"m_Issiuntimo_budas"},
    {"b_Issiuntimo_budas"},
    {"m_Igaliotas"},
    {"v_Laisvas_irasas"},
    {"t_Gavejas_laisvai"},
    {"v_Data"},
    {"f_Marke"},
    {"b_Marke"},
    {"f_Registracijos_numeris"},
    {"t_Registracijos_numeris"},
    {"f_Pagaminta"},
    {"b_Pagaminta"},
    {"t_Savininkas"},
    {"f_AK_GD"},
    {"t_AK_GD"},
    {"t_Sodra"},
    {"f_Nutraukimo_pagrindas"},
    {"b_Pagrindas"},
    {"t_DS_ID"},
    {"I"},
    {"lv_Sarasas"},
    {"lv_Sarasas_rusiavimui"},
    {"lv_Isklotine"},
    {"m_Pirmas"},
    {"m_Atgal"},
    {"t_Lapo_numeris"},
    {"z_Lapu_skaicius"},
    {"m_Pirmyn"},
    {"m_Paskutinis"},
    {"f_Grupe"},
    {"z_Darbuotoju_grupe"},
    {"b_Darbuotoju_grupe"},
    {"pr_Progress"},
};

// Whether `key` names a designed control: a single one by its name, an array's
// member by its index or by "#", or a whole array by its bare name.
constexpr bool is_designed(std::string_view key) {
    const auto open = key.find('(');
    const std::string_view name = key.substr(0, open);
    for (const Designed_control& c : kDesigned_controls) {
        if (c.name != name) continue;
        if (open == std::string_view::npos) return true;
        if (!c.is_array() || key.back() != ')') return false;
        const std::string_view index = key.substr(open + 1, key.size() - open - 2);
        if (index == "#") return true;
        if (index.empty()) return false;
        int n = 0;
        for (char d : index) {
            if (d < '0' || d > '9') return false;
            n = n * 10 + (d - '0');
        }
        return c.has(n);
    }
    return false;
}

// A table's key of a control; empty ("" or none) where a row names none.
class Control_key {
  public:
    constexpr Control_key() = default;
    constexpr Control_key(std::nullptr_t) {}
    // A key the design lacks is no constant expression: the table fails to build.
    consteval Control_key(const char* key) : key_(key) {
        if (*key && !is_designed(key)) throw "not a control of the registration window";
    }
    constexpr const char* c_str() const { return key_ ? key_ : ""; }
    constexpr operator const char*() const { return key_; }
    constexpr operator std::string_view() const { return c_str(); }

  private:
    const char* key_ = nullptr;
};

}  // namespace velmora::registration
