#pragma once
// A result set opened on a command and read whole into memory, so that its
// row count is exact and it can move to any row. It keeps the call it ran:
// Open with no arguments after a Close runs that call again with the same
// values and gives fresh rows. A procedure that returns no result set leaves
// it closed. It can also be opened on an SQL text, on its active connection.
//
// Cursor type, cursor location and lock type are kept as set; every result is
// read whole on the client, so they change nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ado/command.h"

namespace velmora::ado {

enum class BookmarkStart { Current = 0, First = 1, Last = 2 };
enum class CursorType { ForwardOnly = 0, Keyset = 1, Dynamic = 2, Static = 3 };
enum class CursorLocation { Server = 2, Client = 3 };
enum class LockType { ReadOnly = 1, Pessimistic = 2, Optimistic = 3, BatchOptimistic = 4 };

class Recordset : public Object {
  public:
    // Runs the command and keeps its call (also when the run fails).
    void open(const Command& source);
    // Runs one SQL statement on `connection` (which becomes the active one)
    // or, when none is given, on the active connection; keeps the call.
    void open(const std::string& sql, std::shared_ptr<Connection> connection = nullptr,
              const std::vector<Parameter>& parameters = {});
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
    // Moves the values of the current row out, leaving the row without any:
    // for a reader that keeps the rows itself, so that they are held once.
    // The values may end before field_count(): the columns past them hold
    // the empty text.
    std::vector<Variant> take_row();
    // As take_row(), the values packed in one block as the result holds a
    // large result's rows (an object reference, which no database answers,
    // packs as Empty).
    PackedValues take_packed_row();

    void move_first();
    void move_last();
    void move_next();
    void move_previous();
    // Moves n rows from `start`; past either end it stops before the first
    // row (BOF) or after the last (EOF).
    void move(std::int32_t n, BookmarkStart start = BookmarkStart::Current);

    const std::shared_ptr<Connection>& active_connection() const { return connection_; }
    void set_active_connection(std::shared_ptr<Connection> connection) {
        connection_ = std::move(connection);
    }
    CursorType cursor_type() const { return cursor_type_; }
    void set_cursor_type(CursorType type) { cursor_type_ = type; }
    CursorLocation cursor_location() const { return cursor_location_; }
    void set_cursor_location(CursorLocation location) { cursor_location_ = location; }
    LockType lock_type() const { return lock_type_; }
    void set_lock_type(LockType type) { lock_type_ = type; }

  private:
    const Rowset& rows() const;
    // The current row of a packed result as values, made once per row read.
    const std::vector<Variant>& unpacked_current() const;

    std::shared_ptr<Connection> connection_;
    CursorType cursor_type_ = CursorType::ForwardOnly;
    CursorLocation cursor_location_ = CursorLocation::Server;
    LockType lock_type_ = LockType::ReadOnly;

    std::optional<BoundCall> call_;
    std::optional<Rowset> rowset_;
    std::int64_t position_ = 0;  // -1 before the first row, size() after the last
    mutable std::vector<Variant> unpacked_;
    mutable std::int64_t unpacked_at_ = -1;  // the row unpacked_ holds, -1 none
};

}  // namespace velmora::ado
