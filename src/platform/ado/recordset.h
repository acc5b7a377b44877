#pragma once
// A result set opened on a command and read whole into memory, so that its
// row count is exact and it can move to any row. It keeps the call it ran:
// Open with no arguments after a Close runs that call again with the same
// values and gives fresh rows. A procedure that returns no result set leaves
// it closed.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/ado/command.h"

namespace velmora::ado {

enum class BookmarkStart { Current = 0, First = 1, Last = 2 };

class Recordset : public Object {
  public:
    // Runs the command and keeps its call (also when the run fails).
    void open(const Command& source);
    // Runs the kept call again.
    void open();
    void close();
    ObjectState state() const { return rowset_ ? ObjectState::Open : ObjectState::Closed; }
    bool is_open() const { return rowset_.has_value(); }

    // Before the first row / after the last; both on a result without rows.
    bool bof() const;
    bool eof() const;
    std::int32_t record_count() const;
    std::int32_t field_count() const;
    // The value of column n (0-based) of the current row; Null stays Null.
    const Variant& field(std::int32_t n) const;

    void move_first();
    void move_last();
    void move_next();
    void move_previous();
    // Moves n rows from `start`; past either end it stops before the first
    // row (BOF) or after the last (EOF).
    void move(std::int32_t n, BookmarkStart start = BookmarkStart::Current);

  private:
    const Rowset& rows() const;

    std::optional<BoundCall> call_;
    std::optional<Rowset> rowset_;
    std::int64_t position_ = 0;  // -1 before the first row, size() after the last
};

}  // namespace velmora::ado
