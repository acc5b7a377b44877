#pragma once
// Two clerks, one record: a window notes the store's row-version mark before
// it reads the rows it lets a clerk edit or delete, and sends it with the
// edit's save or the delete; the store then refuses to undo a write made
// since (store/row_versions.h). Versioned: the entries, the register list,
// the plan's groups and case files, the auxiliary lists' items, the contracts.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace velmora {

class ProcedureCall;

// The store's row-version mark now; 0 when the call failed (every row then
// counts as changed: nothing is overwritten unseen).
std::int32_t Irasu_versiju_zyma();

// A save the store refused because the row was written, or deleted, by
// someone else since its window read it: nothing was written.
inline constexpr std::int32_t kIrasas_pakeistas_kito = -1;
inline constexpr std::int32_t kIrasas_istrintas_kito = -2;
// The same answers of a delete (and of an item's rename): never two characters.
inline constexpr const char* kIrasas_pakeistas = "PAKEISTA";
inline constexpr const char* kIrasas_nerastas = "NERASTA";

// What a window read its rows under: the mark noted before it read them, and
// the versions of the rows it wrote itself since (its own saves count as read).
struct Skaitymo_versijos {
    // Before the window reads its rows again.
    void Zymos_skaitymas();
    // The mark row `ID_l` was read under.
    std::int32_t Versija(std::int32_t ID_l) const;
    void Irasyta(std::int32_t ID_l, std::int32_t Versija_l) { Irasytos[ID_l] = Versija_l; }

    std::int32_t Zyma_l = 0;
    std::map<std::int32_t, std::int32_t> Irasytos;
};

// A save's answer of ID and row version (the mark to edit the row again
// under): the ID, 0 when the call failed; `Versija` receives the version.
std::int32_t Irasyto_ID_skaitymas(ProcedureCall& call, std::int32_t* Versija);

// Who last wrote a row, and when ("YYYY-MM-DD HH:MM:SS").
struct Registro_keitimas {
    std::int32_t Keitejo_ID_l = 0;
    std::string Keitejas_t;  // "" when the writer is no employee of the store
    std::string Keista_t;
    std::int32_t Versija_l = 0;
};
// A written entry's; nothing when there is no such written entry (deleted)
// or the call failed.
std::optional<Registro_keitimas> Registro_keitejas(std::int32_t ID_l);
// The same for a row of another versioned table: "registers", "plan_nodes",
// "aux_items", "contracts".
std::optional<Registro_keitimas> Eilutes_keitejas(const std::string& Lentele_t, std::int32_t ID_l);

}  // namespace velmora
