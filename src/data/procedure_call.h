#pragma once
// The call convention every wrapper follows: a new command in mKomanda for the
// procedure, on mJungtis; input parameters appended in the order of the
// procedure's table; one executor; the answer converted; mKomanda released when
// the call object ends. A wrapper is a few lines:
//
//   bool Elektroninio_saraso_skaitymas(std::int32_t Imones_ID_l) {
//       ProcedureCall call("prdok_Elektroninio_saraso_skaitymas");
//       call.add_integer("@Imones_ID_l", Imones_ID_l);
//       return call.has_rows();
//   }
//
// A failing append is skipped, as every statement of a wrapper is; the call
// then fails at the database and goes through the executor's retry.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/ado.h"
#include "platform/com/variant.h"

namespace velmora {

class ProcedureCall {
  public:
    // Shared: the command runs on mJungtis. OwnConnection: the command gets
    // the connection string of mJungtis, so each run opens a connection of its
    // own (until a retry moves it to mJungtis).
    enum class Connection { Shared, OwnConnection };

    explicit ProcedureCall(const std::string& procedure, Connection connection = Connection::Shared);
    ~ProcedureCall();
    ProcedureCall(const ProcedureCall&) = delete;
    ProcedureCall& operator=(const ProcedureCall&) = delete;

    ProcedureCall& add(const std::string& name, ado::DataType type, int size, Variant value);
    ProcedureCall& add_integer(const std::string& name, std::int32_t value);
    // A flag travels as 1 or 0, never -1.
    ProcedureCall& add_flag(const std::string& name, bool value);
    ProcedureCall& add_tiny_int(const std::string& name, std::int32_t value);
    ProcedureCall& add_tiny_flag(const std::string& name, bool value);
    // Texts go as they stand, neither trimmed nor cut.
    ProcedureCall& add_var_char(const std::string& name, int size, std::string value);
    // Blank-padded to `size` characters.
    ProcedureCall& add_char(const std::string& name, int size, std::string value);
    ProcedureCall& add_date(const std::string& name, Variant value);

    // Has-rows executor: the rows stay in mRinkinys, on the first one.
    bool has_rows();
    // First-value executor, the value converted as value_to_long / _text /
    // _text_given convert it.
    Variant first_value();
    std::int32_t first_long();
    std::string first_text();
    bool first_text_given();
    // First-value executor without reading.
    void execute_only();
};

// The conversions of a first value: Empty gives 0 or "", and a value that
// cannot be converted (Null among them) gives 0, "" or false.
std::int32_t value_to_long(const Variant& value);
std::string value_to_text(const Variant& value);
// True when the text of the value is not empty.
bool value_text_given(const Variant& value);

// Delete and switch-off procedures answer a short text: exactly two characters
// mean done; anything else, the empty text included, is a refusal.
bool answer_means_done(std::string_view answer);

// "%" + year + "%": the pattern by which procedures select the rows of a year.
std::string year_pattern(std::string_view year);

}  // namespace velmora
