// The procedures of the component's start-up road: the company's electronic
// registers, and the use count of an import-list item.

#include <array>

#include "store/procedures/registry.h"

namespace velmora::store {

namespace {

// prdok_Elektroninio_saraso_skaitymas (@Imones_ID_l): the company's electronic
// registers of its current register list, one row per register: 0 name,
// 1 number (text), 2 register ID, 3 popularity, 4 default case file, 5 kind.
// The current list is that of this year; while this year's list has not been
// opened yet (early in January), that of the latest year before it, so that
// the component does not start without registers. The optional @Metai_l names
// another year whose list is read the same way (0 or none: this year).
std::optional<ado::Rowset> electronic_registers(Call& call) {
    const std::int32_t company = call.integer(1);
    const std::int32_t wanted = call.count() > 1 ? call.integer(2) : 0;
    const Variant year = call.db.scalar(
        "SELECT MAX(y.year) FROM register_years y JOIN registers r ON r.id = y.register_id"
        " WHERE r.company_id = $1 AND r.deleted_at = '' AND r.electronic = 1 AND y.active = 1"
        " AND y.year <= $2",
        {company, wanted > 0 ? wanted : call.now.year});
    return call.db.query(
        "SELECT r.name, CAST(r.number AS VARCHAR(10)) AS number, r.id, r.popularity,"
        " r.linked_case_file_id, r.kind"
        " FROM registers r JOIN register_years y ON y.register_id = r.id"
        " WHERE r.company_id = $1 AND r.deleted_at = '' AND r.electronic = 1 AND y.year = $2 AND y.active = 1"
        " ORDER BY r.number, r.id",
        {company, year.is_null() || year.is_empty() ? Variant(0) : year});
}

// Where the import lists keep their use count. Projects are read as list 24
// and counted as 22; lists 26 and 27 are ordinary auxiliary lists that the
// registration window counts through this procedure.
struct ImportCounter {
    int list;
    const char* update;  // $1 the item ID; $2 the list number where by_list
    bool by_list;
};
constexpr std::array<ImportCounter, 8> kImportCounters{{
    {17, "UPDATE employees SET popularity = popularity + 1 WHERE id = $1", false},
    {19, "UPDATE positions SET popularity = popularity + 1 WHERE id = $1", false},
    {21, "UPDATE companies SET popularity = popularity + 1 WHERE id = $1", false},
    {22, "UPDATE projects SET popularity = popularity + 1 WHERE id = $1", false},
    {24, "UPDATE projects SET popularity = popularity + 1 WHERE id = $1", false},
    {26, "UPDATE aux_items SET popularity = popularity + 1 WHERE id = $1 AND list_no = $2", true},
    {27, "UPDATE aux_items SET popularity = popularity + 1 WHERE id = $1 AND list_no = $2", true},
    {29, "UPDATE document_types SET popularity = popularity + 1 WHERE id = $1", false},
}};

// prdok_Importo_populiarinimas (@Pogrupis_l, @Pagalbines_ID_l): one use of one
// item, counted in a single statement so that concurrent counts add up. An
// unknown list or item counts nothing. Execute only: no result set.
std::optional<ado::Rowset> import_popularity(Call& call) {
    const std::int32_t list = call.integer(1);
    const std::int32_t item = call.integer(2);
    for (const ImportCounter& c : kImportCounters)
        if (c.list == list)
            call.db.execute(c.update,
                            c.by_list ? std::vector<Variant>{item, list} : std::vector<Variant>{item});
    return std::nullopt;
}

}  // namespace

void add_startup_procedures(Registry& registry) {
    registry.add("prdok_Elektroninio_saraso_skaitymas", Access::Read, 2, electronic_registers, 1);
    registry.add("prdok_Importo_populiarinimas", Access::Write, 2, import_popularity);
}

}  // namespace velmora::store
