#include "store/procedures/running_imports.h"

#include "store/numbering.h"
#include "store/procedures/entry_sql.h"
#include "store/procedures/registry.h"
#include "store/values.h"

namespace velmora::store {

namespace {

// The moment from which a note still counts.
std::string counting_since(Database& db, const DateTime& now) {
    return moment_text(add_seconds(reservation_clock(db, now), -kImportNoteLifetime));
}

// prdok_Importo_pradzia (@Saraso_ID_l, @Modifikatoriaus_ID_l): notes an import
// of the register by the user; answers the note's ID. The user's earlier note
// of the register is an import that never ended: one clerk runs one import
// at a time.
std::optional<ado::Rowset> start_import(Call& call) {
    const int register_id = call.integer(1);
    const int user = call.integer(2);
    const DateTime clock = reservation_clock(call.db, call.now);
    call.db.execute(
        "DELETE FROM running_imports WHERE (register_id = $1 AND user_id = $2) OR started_at < $3",
        {register_id, user, counting_since(call.db, call.now)});
    const Variant id = call.db.scalar(
        "INSERT INTO running_imports (register_id, user_id, started_at) VALUES ($1, $2, $3) RETURNING id",
        {register_id, user, moment_text(clock)});
    return single_value("ID", Variant(whole(id)));
}

// prdok_Importo_pabaiga (@ID_l): the import noted under that ID ended; answers
// 1, so that the caller knows the store took it.
std::optional<ado::Rowset> end_import(Call& call) {
    call.db.execute("DELETE FROM running_imports WHERE id = $1", {call.integer(1)});
    return single_value("Baigta", Variant(1));
}

}  // namespace

std::optional<std::string> running_importer(Database& db, int register_id, const DateTime& now) {
    const ado::Rowset rows = db.query("SELECT " + employee_text_sql("i.user_id") +
                                          " FROM running_imports i WHERE i.register_id = $1 AND"
                                          " i.started_at >= $2 ORDER BY i.id LIMIT 1",
                                      {register_id, counting_since(db, now)});
    if (rows.rows.empty()) return std::nullopt;
    return rows.rows[0][0].to_string();
}

void add_running_import_procedures(Registry& registry) {
    registry.add("prdok_Importo_pradzia", Access::Write, 2, start_import);
    registry.add("prdok_Importo_pabaiga", Access::Write, 1, end_import);
}

}  // namespace velmora::store
