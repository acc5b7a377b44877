#pragma once
// The listing's values of the registration window: the buffer of the listed
// documents, the display order, the working row and the keys of the last sort.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/recordset.h"
#include "platform/com/variant.h"
#include "registration/values/built_order.h"
#include "registration/values/listing_row.h"
#include "registration/values/sort_key_block.h"

namespace velmora::registration {

// The capacity a buffer of `rows` rows is given: room for the records a day
// adds (a sixteenth more, at least 256), so that they grow into it.
constexpr std::size_t with_room(std::size_t rows) {
    return rows + std::max<std::size_t>(256, rows / 16);
}

// The year listing the buffer holds as it was read: the register, company,
// year and kind, the row-version mark it was read under, its row count, and
// whether the load's order stood as the default order (keep_load_order).
// Rows an import writes are taken into it only while it stands so.
struct Listed_year {
    std::int32_t Saraso_ID_l = 0;
    std::int32_t Imones_ID_l = 0;
    std::string Metai_t;
    std::int32_t kind = 0;
    std::int32_t mark = 0;
    std::int32_t rows = 0;
    bool in_order = false;
};

// The rows an import wrote, for the listing that follows it, and the store's
// row-version mark as the import began: the same as the listing's, nobody
// wrote since the year was read.
struct Imported_rows {
    std::vector<std::int32_t> ids;
    std::int32_t mark = 0;
};

struct Listing_values {
    // The listing buffer: one row per listed document, rows 1..Eiluciu_kiekis_l
    // (row 0 unused; the working row of a new record lies beyond). Column 1 is
    // the record ID, 2 the registration date, 3 the register number, "-" and
    // the stored number; the columns after it are the register kind's. Cells
    // keep the types the database delivered.
    static constexpr int kSaraso_stulpeliai = static_cast<int>(Saraso_eilute::kStulpeliai);  // columns 0..30
    static constexpr std::int32_t kPuslapio_dydis = 40;
    std::vector<Saraso_eilute> Saraso_eilutes{2};
    std::int32_t Eiluciu_kiekis_l = 0;
    // Display order: position p (from 1) holds the record ID shown there.
    memory::BlockSequence<std::int32_t> Eiliu_tvarka{0};
    // The list column the order is built by (0: the kind's default).
    std::int32_t Rusiuotas_stulpelis_l = 0;
    // Hit flag per result row (from 0), set by the search.
    std::vector<bool> Paieskos_pozymiai;
    std::int32_t Darbine_eilute_l = 0;  // the row being edited; count + 1 for a new record
    std::shared_ptr<ado::Recordset> Registro_rinkinys;
    // (record ID, buffer row) in order; checked against the row at every use
    // and rebuilt when the buffer moved on.
    std::vector<std::pair<std::int32_t, std::int32_t>> Eiluciu_rodykle;
    bool Eilute_spragtelta_tf = false;  // the click under way hit a listed row
    // The order last built, kept for the page changes that follow.
    std::optional<BuiltOrder> built_order;
    // The keys Rusiavimo_raktai built last, one per sorting-list item, until sorted.
    SortKeyBlock sort_keys;
    // What the buffer holds while it is the year as read; dropped by any
    // other load and when a record is edited.
    std::optional<Listed_year> listed_year;
    // Set by an import for the year listing that ends it.
    std::optional<Imported_rows> imported_rows;

    // The first buffer row (1..Eiluciu_kiekis_l) whose record ID is Iraso_ID_l; 0 none.
    std::int32_t Buferio_eilute(std::int32_t Iraso_ID_l);
    // Pages of a listing of Eiluciu_l rows.
    static std::int32_t Puslapiu_skaicius(std::int32_t Eiluciu_l);
    // Writes a text into a buffer cell unless the cell holds that text already,
    // so that a row shown again leaves the buffer unchanged (and its order kept).
    void set_cell_text(std::int32_t row, int column, const std::string& text);
    // The buffer rows the listing holds: Eiluciu_kiekis_l within the buffer.
    std::int32_t listed_rows() const;
    // Whether buffer row a stands before row b in the year's order (date, then number, newest first).
    bool year_order_before(std::int32_t a, std::int32_t b) const;
    // Eiliu_tvarka from the record IDs of an order, position 1 first.
    void set_display_order(const memory::BlockSequence<std::int32_t>& ids);
    void set_display_order(const std::vector<std::int32_t>& ids);
    // The same for `ids` where Eiliu_tvarka stood for them before the record
    // now at position `to` (from 0) moved there from position `from` (the
    // old count: a record added): moved in place, not copied whole, as a
    // save places its one record. False when it was set whole instead.
    bool move_in_display_order(std::size_t from, std::size_t to,
                               const memory::BlockSequence<std::int32_t>& ids);
    // Eiliu_tvarka cut or padded with zeros to hold `count` IDs and the listing's rows.
    void pad_display_order(std::size_t count);
    // Cell `Stulpelis_l` of the working row, the buffer grown to reach it.
    Variant& Darbines_eilutes_langelis(int Stulpelis_l);

    std::string Numatytojo_vardo_dalis(std::int32_t Vardo_dalis_l, std::int32_t Eilute_l);
};

}  // namespace velmora::registration
