#pragma once
// What a procedure of the store is: one C++ function that receives the values
// the client sent, by position, and answers a result set or none. It runs
// inside the transaction the registry opens for it; it never begins, commits
// or rolls back itself, and it fails by throwing (the whole call then leaves
// nothing behind).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/provider.h"
#include "store/sql/database.h"

namespace velmora::store {

// Read procedures run in a snapshot; write procedures take the write lock at
// their start, so their reads and writes are one serialised unit.
enum class Access { Read, Write };

class Call {
  public:
    Call(Database& db, const std::vector<ado::Parameter>& parameters, DateTime now)
        : db(db), now(now), parameters_(parameters) {}

    Database& db;
    // The server's time at the start of the call.
    const DateTime now;

    std::size_t count() const { return parameters_.size(); }
    // The value at a position counted from 1, as the parameter tables number
    // them; names decide nothing.
    const Variant& value(std::size_t position) const;
    // A whole number; Empty, Null and "" give 0.
    std::int32_t integer(std::size_t position) const;
    // A text as sent (adChar padding kept); Empty and Null give "".
    std::string text(std::size_t position) const;

  private:
    const std::vector<ado::Parameter>& parameters_;
};

using Procedure = std::function<std::optional<ado::Rowset>(Call&)>;

// A result of one row and one column, as the first-value callers read it.
ado::Rowset single_value(std::string column, Variant value);

}  // namespace velmora::store
