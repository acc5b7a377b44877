#pragma once
// The documents part's values of the registration window: the attachment
// table of the working record, the files it put on the server, and the names
// confirmed during an import.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora::registration {

struct Document_values {
    // The attachments of the working record, row i for item i of b_Failo_vardas
    // (no gaps). Busena: "0" stored, "1" to upload, "2" type assigned anew,
    // "3" opened (Kelias is the local copy, Modifikacija its time), "4" to remove.
    struct Priedo_eilute {
        std::string Vardas, Kelias, Busena, Tipo_ID, FTP_ID, FTP_vardas, Modifikacija;
    };
    std::vector<Priedo_eilute> Priedu_lentele{1};
    std::string Prisegimo_katalogas_t;    // starting folder of the attach dialog
    std::string Prisegto_failo_vardas_t;  // the file attached or opened last
    std::string Pasirinktas_kelias_t;     // the path chosen in the attach dialog
    bool Be_priedu_tf = true;             // the shown record has no attachment
    // Set by Priedu_patikra around the removal of a vanished copy: the remove
    // command asks nothing and removes the first row in state "4".
    bool Priverstinis_naikinimas_tf = false;
    // Stored files (with the record registering them) the entry put on the
    // server that no save has named yet, and the older copies (with their
    // record) that edited copies stored again replace.
    std::vector<std::pair<std::int32_t, std::string>> Neissaugoti_failai;
    std::vector<std::pair<std::int32_t, std::string>> Pakeisti_failai;
    bool Priedu_rodymas_tf = false;  // the table is being filled: choices register nothing
    // Names the user confirmed during the import: the name as imported and the
    // employee ID as text. Entry 0 stays blank.
    std::vector<std::array<std::string, 2>> Importo_vardai{1};
    // The same names by their lower-case text, each to its first confirmation,
    // indexed as Importo_vardai grows (anew once it was emptied), so that a
    // name met again is found by its key, not by walking every confirmation.
    std::unordered_map<std::string, std::string> Importo_vardu_rodykle;
    std::size_t Importo_vardu_indeksuota = 0;
    // A list's people prepared once for the name matching: each one's text as
    // listed, ID and form "surname  first name" in lower case, and their
    // positions by every text a name must equal to be asked about them (the
    // form, its surname, its first name); kept per list while the list
    // keeps its stamp, so that a workbook naming the staff row by row, its
    // preparers and recipients from two lists, neither copies nor
    // lower-cases a list per cell, nor walks it per name.
    struct Importo_asmuo {
        std::string Tekstas;
        std::int32_t ID = 0;
        std::string Forma;
    };
    struct Importo_zmones {
        const void* Sarasas = nullptr;
        std::uint64_t Zyme = 0;
        std::vector<Importo_asmuo> Asmenys;
        std::unordered_map<std::string, std::vector<std::uint32_t>> Pagal_rakta;
    };
    std::vector<Importo_zmones> Importo_sarasai;
};

}  // namespace velmora::registration
