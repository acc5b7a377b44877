#pragma once
// Two clerks, one record: a window notes the store's row-version mark before
// it reads the rows it lets a clerk edit or delete, and sends it with the
// edit's save or the delete; the store then refuses to undo a write made
// since (store/row_versions.h).

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// The store's row-version mark now; 0 when the call failed (every row then
// counts as changed: nothing is overwritten unseen).
std::int32_t Irasu_versiju_zyma();

// Who last wrote a written entry, and when ("YYYY-MM-DD HH:MM:SS").
struct Registro_keitimas {
    std::int32_t Keitejo_ID_l = 0;
    std::string Keitejas_t;  // "" when the writer is no employee of the store
    std::string Keista_t;
    std::int32_t Versija_l = 0;
};
// Nothing when there is no such written entry (deleted) or the call failed.
std::optional<Registro_keitimas> Registro_keitejas(std::int32_t ID_l);

}  // namespace velmora
