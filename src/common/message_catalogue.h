#pragma once
// The message catalogue (mPranesimu_tekstai, texts 0..300) and the listing's
// column headers per register kind (mStulpeliu_antrastes, kinds 0..60 by
// columns 0..30), filled from the constant tables at every start.

namespace velmora {

// Writes every text and header of the tables at its place; the other entries
// stay empty. Refilling gives the same tables.
void Pranesimu_inicializacija();

// The component's own messages, for failures the numbered catalogue has no
// text for. Each says what happened and what the clerk can do.
namespace savi_pranesimai {
// The disk that holds the store is full.
inline constexpr const char* kDuomenu_baze_pilna =
    "Duomenų bazėje nebėra vietos: diskas, kuriame ji laikoma, pilnas, todėl niekas neišsaugota. "
    "Tai, ką įvedėte, liko lange. Atlaisvinkite vietos diske arba kreipkitės į administratorių ir "
    "bandykite dar kartą.";
// The store file was removed or replaced while the program ran.
inline constexpr const char* kDuomenu_bazes_failas_dingo =
    "Duomenų bazės failas ištrintas arba pakeistas kitu, kol programa dirbo, todėl niekas neišsaugota "
    "ir nebus saugoma. Uždarykite programą ir kreipkitės į administratorių, kad atkurtų duomenų bazę.";
// The store may not be written (a read-only file or folder).
inline constexpr const char* kDuomenu_baze_tik_skaitoma =
    "Į duomenų bazę negalima rašyti: jos failas ar aplankas tik skaitomas, todėl niekas neišsaugota. "
    "Tai, ką įvedėte, liko lange. Kreipkitės į administratorių, kad leistų rašyti, ir bandykite dar kartą.";
// A page of the store file does not read: the file is damaged.
inline constexpr const char* kDuomenu_baze_sugadinta =
    "Duomenų bazės failas sugadintas, todėl veiksmas neatliktas. Tai, ką įvedėte, liko lange. "
    "Kreipkitės į administratorių, kad atkurtų duomenų bazę iš atsarginės kopijos; patikros rezultatas "
    "įrašytas į programos žurnalą.";
// A new row's key is taken by another row: after a hand copy of the store the
// server's identity sequence hands out IDs it already holds.
inline constexpr const char* kRaktas_uzimtas =
    "Duomenų bazė neišsaugojo naujo įrašo: jo raktas (ID) jau užimtas kito įrašo, todėl niekas "
    "neišsaugota. Kreipkitės į administratorių, kad sutvarkytų duomenų bazės ID sekas. Išsamus klaidos "
    "aprašas su laiku įrašytas į programos žurnalą.";
// The words of the texts above and below that send the person to the log,
// left out when the log could not take the failure's line.
inline constexpr const char* kPatikra_zurnale = "; patikros rezultatas įrašytas į programos žurnalą";
inline constexpr const char* kAprasas_zurnale =
    " Išsamus klaidos aprašas su laiku įrašytas į programos žurnalą.";
// Any other failure of the store; its full text is in the log.
inline constexpr const char* kDuomenu_bazes_klaida =
    "Duomenų bazė nepriėmė veiksmo, todėl jis neatliktas. Bandykite dar kartą; jei nepavyks, "
    "kreipkitės į administratorių. Išsamus klaidos aprašas su laiku įrašytas į programos žurnalą.";
// A user the store lets read only, told once (common/read_only.h): what
// each window may not do stands between the head and the end.
inline constexpr const char* kTik_skaityti = "Duomenų bazė leidžia jūsų naudotojui tik skaityti: ";
inline constexpr const char* kNegalima = " negalima.";
inline constexpr const char* kIrasu_negalima = "naujų įrašų registruoti, keisti ar importuoti";
inline constexpr const char* kRegistru_saraso_negalima = "registrų sąrašo keisti";
inline constexpr const char* kSarasu_negalima = "sąrašų keisti";
// The register list and the list editor.
inline constexpr const char* kTekstas_jau_yra = "Sąraše jau yra tekstas „";
inline constexpr const char* kPerrasyti_negalima = "“ perrašyti negalima: jame yra dokumentų: ";
inline constexpr const char* kPerrasyti_nezinoma =
    "“ perrašyti negalima: nepavyko sužinoti, ar jame yra dokumentų";
// A register's number is its own in every year it is in: "Numeris 15 jau
// skirtas registrui „Skundai“ (2026, 2027 m.). Nurodykite kitą numerį".
inline constexpr const char* kNumeris = "Numeris ";
inline constexpr const char* kNumeris_skirtas = " jau skirtas registrui „";
inline constexpr const char* kNurodykite_kita_numeri = " m.). Nurodykite kitą numerį";
// The documentation plan.
inline constexpr const char* kUzimta_byla =
    "“ perrašyti negalima: ji figuruoja registruose (pririštų registrų: ";
inline constexpr const char* kUzimtos_bylos_dokumentai = ", dokumentų: ";
// The registration window: a record of these kinds names its person.
inline constexpr const char* kNenurodytas_igaliotinis = "Nenurodyta, kam išduotas įgaliojimas";
inline constexpr const char* kNenurodytas_naudotojas = "Nenurodytas TP naudotojas";
// An incapacity that ends before it starts (the catalogue has no text for it).
inline constexpr const char* kNedarbingumo_pabaiga_pries_pradzia =
    "Nedarbingumo pabaigos data ankstesnė už pradžios datą";
// The employment-contract editor.
inline constexpr const char* kNera_atstovo = "Nenurodytas darbdavio atstovas";
inline constexpr const char* kAtstovas_darbuotojas = "Darbuotojas negali būti savo darbdavio atstovas";
// The import and the attachments.
inline constexpr const char* kByla = "Byla „";
inline constexpr const char* kPer_didele = "“ per didelė importui. Kartoti?";
inline constexpr const char* kNeimportuojama = "Šio registro įrašų importuoti negalima";
// The import's rows and clearing, stored together, found no room on the store's disk.
inline constexpr const char* kImportui_nera_vietos =
    "Diske, kuriame laikoma duomenų bazė, nebėra vietos, todėl neįrašyta nė viena eilutė: registras liko "
    "toks, koks buvo. Atlaisvinkite vietos diske ir importuokite dar kartą.";
// The import's rows met a failure that would fail every row after them (the
// store read-only, removed or damaged): none of them is stored.
inline constexpr const char* kImportui_nepavyko =
    "Duomenų bazė eilutės neįrašė ir neįrašytų nė vienos kitos, todėl importas sustabdytas ir neįrašyta nė "
    "viena eilutė: registras liko toks, koks buvo. Pašalinus klaidos priežastį, importuokite dar kartą.";
// The clearing met documents of the year that the question did not count
// (written meanwhile by another import): nothing deleted, nothing stored.
inline constexpr const char* kRegistras_pasikeite =
    "Kol buvo skaitoma byla, registre atsirado dokumentų, apie kurių ištrynimą nebuvo klausta, todėl niekas "
    "neištrinta ir neįrašyta nė viena eilutė: registras liko toks, koks buvo. Importuokite dar kartą.";
// The import's transaction was lost under it (its connection closed, as the
// server ends a session left idle inside one; or the database gave it up).
inline constexpr const char* kImportui_nutruko_rysys =
    "Ryšys su duomenų baze importo metu nutrūko, todėl neįrašyta nė viena eilutė: registras liko toks, "
    "koks buvo. Importuokite dar kartą.";
// A download into the local working folder that found its disk full: the
// folder is named between the two parts.
inline constexpr const char* kVietinis_diskas_pilnas =
    "Priedo atsisiųsti nepavyko: diske, kuriame yra aplankas „";
inline constexpr const char* kVietinis_diskas_pilnas_pabaiga =
    "“, nebėra vietos. Failas liko FTP serveryje. Atlaisvinkite vietos diske ir atidarykite priedą dar kartą";
// An attachment the FTP server refused for want of room on its disk.
inline constexpr const char* kFTP_serveris_pilnas =
    "FTP serveryje nebėra vietos šiam failui, todėl jis neprisegtas. Kreipkitės į administratorių, kad "
    "atlaisvintų vietos serveryje, ir prisekite failą dar kartą";
// A filled template that found no room for its document on the disk of the
// temporary folder: the folder is named between the two parts.
inline constexpr const char* kDokumentui_nera_vietos =
    "Dokumento sukurti nepavyko: diske, kuriame yra aplankas „";
inline constexpr const char* kDokumentui_nera_vietos_pabaiga =
    "“, nebėra vietos. Atlaisvinkite vietos diske ir spauskite „Šablonas“ dar kartą";
// The certificate authority's file of an ftps:// server (setting FTP_CA_failas)
// cannot be used: the file, then what is wrong with it, then the end.
inline constexpr const char* kSertifikavimo_failas = "FTP serverio sertifikavimo įstaigos failas „";
inline constexpr const char* kSertifikavimo_failo_nustatymas = "“ (nustatymas FTP_CA_failas) ";
inline constexpr const char* kSertifikavimo_failo_pabaiga =
    ", todėl serverio tapatybės patikrinti negalima: ryšys neužmegztas ir failas neperduotas. Kreipkitės "
    "į administratorių";
inline constexpr const char* kPrograma =
    "Programos failo prisegti negalima: atidarytas jis būtų paleistas kaip programa, o ne parodytas kaip "
    "dokumentas";
}  // namespace savi_pranesimai

}  // namespace velmora
