/*
 * Holds an optional kept call (call_) and an optional Rowset (rowset_); the Recordset counts as
 * open exactly while rowset_ has a value. Each open overload sets call_ and then runs it through
 * open(), which puts position_ on row 0. position_ runs from -1 (before the first row) to
 * row_count() (after the last), and every read and move first goes through rows(), which raises
 * kObjectClosed when closed. A packed row is unpacked on demand into a cache tagged by
 * unpacked_at_, and the take_ methods move a row's values out of the rowset.
 */
#include "platform/ado/recordset.h"

#include <algorithm>

#include "platform/ado/errors.h"

namespace velmora::ado {

void Recordset::open(const Command& source) {
    if (is_open()) raise(kObjectOpen);
    // Resetting before bind means a failed bind leaves no stale call behind, so a later open()
    // raises kConnectionUnusable instead of running the earlier call again.
    call_.reset();
    call_ = source.bind();
    open();
}

void Recordset::open(const std::string& sql, std::shared_ptr<Connection> connection,
                     const std::vector<Parameter>& parameters) {
    if (is_open()) raise(kObjectOpen);
    // A null connection keeps the active one.
    if (connection) connection_ = std::move(connection);
    call_.reset();
    if (!connection_) raise(kConnectionUnusable);
    if (sql.empty()) raise(kCommandTextNotSet);
    call_ = BoundCall{sql, parameters, connection_, "", CommandType::Text};
    open();
}

void Recordset::open() {
    if (is_open()) raise(kObjectOpen);
    if (!call_) raise(kConnectionUnusable);
    // When run throws, or gives no result set, rowset_ stays empty and the Recordset stays closed;
    // call_ is still kept for a later open().
    rowset_ = call_->run();
    position_ = 0;
    // The cache belonged to the previous rowset, so it is marked as holding no row.
    unpacked_at_ = -1;
}

void Recordset::close() {
    if (!is_open()) raise(kObjectClosed);
    rowset_.reset();
    unpacked_.clear();
    unpacked_at_ = -1;
}

const Rowset& Recordset::rows() const {
    if (!rowset_) raise(kObjectClosed);
    return *rowset_;
}

bool Recordset::bof() const {
    return rows().row_count() == 0 || position_ < 0;
}

bool Recordset::eof() const {
    const auto& r = rows();
    // Example: with 3 rows, position 3 is EOF and position 2 is the last row.
    return r.row_count() == 0 || position_ >= static_cast<std::int64_t>(r.row_count());
}

std::int32_t Recordset::record_count() const {
    return static_cast<std::int32_t>(rows().row_count());
}

std::int32_t Recordset::field_count() const {
    return static_cast<std::int32_t>(rows().columns.size());
}

const Variant& Recordset::field(std::int32_t n) const {
    const auto& r = rows();
    if (bof() || eof()) raise(kNoCurrentRecord);
    const auto& row = r.packed.empty() ? r.rows[static_cast<std::size_t>(position_)] : unpacked_current();
    const auto column = static_cast<std::size_t>(n);
    // A short row still answers for every column: with 5 columns and a row of 3 values, field(4)
    // gives the empty text, while field(5) raises kItemNotFound.
    if (n < 0 || column >= std::max(row.size(), r.columns.size())) raise(kItemNotFound);
    static const Variant kEmptyText{std::string()};
    return column < row.size() ? row[column] : kEmptyText;
}

const std::vector<Variant>& Recordset::unpacked_current() const {
    // The returned reference stays valid until another position is unpacked, or a take or close
    // clears the cache.
    if (unpacked_at_ != position_) {
        const PackedValues& row = rowset_->packed[static_cast<std::size_t>(position_)];
        unpacked_.clear();
        for (std::size_t i = 0; i < row.size(); ++i) unpacked_.push_back(row.value(i));
        unpacked_at_ = position_;
    }
    return unpacked_;
}

std::vector<Variant> Recordset::take_row() {
    if (bof() || eof()) raise(kNoCurrentRecord);
    const auto at = static_cast<std::size_t>(position_);
    // Moving the row out leaves an empty vector behind, so a later field() on this row gives the
    // empty text for every column.
    if (rowset_->packed.empty()) return std::move(rowset_->rows[at]);
    std::vector<Variant> row = unpacked_current();
    // The taken values were the cache's copy, so the cache is cleared as well as the packed block.
    rowset_->packed[at] = PackedValues();
    unpacked_.clear();
    unpacked_at_ = -1;
    return row;
}

PackedValues Recordset::take_packed_row() {
    if (bof() || eof()) raise(kNoCurrentRecord);
    const auto at = static_cast<std::size_t>(position_);
    // The cache is dropped before the packed block it came from is moved out.
    unpacked_at_ = -1;
    if (!rowset_->packed.empty()) return std::move(rowset_->packed[at]);
    PackedValues::Builder values;
    for (const Variant& v : rowset_->rows[at])
        if (!values.add(v)) values.add(Variant());
    rowset_->rows[at].clear();
    return values.make(values.size());
}

void Recordset::move_first() {
    rows();
    position_ = 0;
}

void Recordset::move_last() {
    const auto& r = rows();
    position_ = r.row_count() == 0 ? 0 : static_cast<std::int64_t>(r.row_count()) - 1;
}

void Recordset::move_next() {
    if (eof()) raise(kNoCurrentRecord);
    ++position_;
}

void Recordset::move_previous() {
    if (bof()) raise(kNoCurrentRecord);
    --position_;
}

void Recordset::move(std::int32_t n, BookmarkStart start) {
    const auto size = static_cast<std::int64_t>(rows().row_count());
    std::int64_t base = position_;
    switch (start) {
        case BookmarkStart::Current:
            // Moving on past an end that is already reached has no row to go to.
            if ((n > 0 && eof()) || (n < 0 && bof())) raise(kNoCurrentRecord);
            break;
        case BookmarkStart::First:
            base = 0;
            break;
        case BookmarkStart::Last:
            // On an empty result this gives -1, but the size check below resets the position to 0
            // anyway.
            base = size - 1;
            break;
    }
    if (size == 0) {
        position_ = 0;
        return;
    }
    const std::int64_t target = base + n;
    // Clamping example with 5 rows: base 3 with n=4 gives 7, which stops at 5 (EOF); n=-10 gives
    // -7, which stops at -1 (BOF).
    position_ = target < 0 ? -1 : (target >= size ? size : target);
}

}  // namespace velmora::ado
