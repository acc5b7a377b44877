/*
 * Builds one stored-procedure call at a time in the shared data values: the constructor puts a new
 * command for the procedure into mKomanda, the add methods append input parameters through
 * mParametras, one executor runs it, and the destructor releases mKomanda. Because mKomanda is a
 * single shared slot, calls must not overlap, so a wrapper ends one call before another is built.
 * The free helpers turn a first value into a number or text, giving 0 or "" when the Variant
 * refuses the conversion.
 */
#include "data/procedure_call.h"

#include "data/data_values.h"
#include "data/executors.h"
#include "platform/log/log.h"
#include "platform/text/text.h"

namespace velmora {

namespace {
// On a database server a connection of its own per call would be one more
// server connection for each of them, and a pool sized for the clerks (one
// connection each) would keep them waiting: there the call runs on mJungtis.
bool own_connection_allowed(const ado::Connection& jungtis) {
    // Only the provider name in the connection string decides, compared without letter case; any
    // other provider, or none, lets a call take its own connection.
    return !text::equal_nocase(ado::ConnectionString::parse(jungtis.connection_string()).provider(),
                               "VelmoraPostgreSQL");
}
}  // namespace

ProcedureCall::ProcedureCall(const std::string& procedure, Connection connection) {
    auto& m = data_values();
    m.mKomanda = std::make_shared<ado::Command>();
    // OwnConnection is honoured only where it is allowed; on the database server the call falls
    // back to the Shared path below.
    if (connection == Connection::OwnConnection && own_connection_allowed(*ensure_mJungtis()))
        m.mKomanda->set_active_connection(ensure_mJungtis()->connection_string());
    else
        m.mKomanda->set_active_connection(ensure_mJungtis());
    m.mKomanda->set_command_type(ado::CommandType::StoredProc);
    m.mKomanda->set_command_text(procedure);
}

ProcedureCall::~ProcedureCall() {
    data_values().mKomanda.reset();
}

ProcedureCall& ProcedureCall::add(const std::string& name, ado::DataType type, int size, Variant value) {
    auto& m = data_values();
    // A failure to create or append the parameter is only logged, naming the parameter and the
    // procedure, and the chain goes on without that parameter.
    try {
        m.mParametras = ado::Command::create_parameter(name, type, ado::ParameterDirection::Input, size,
                                                       std::move(value));
        m.mKomanda->append(m.mParametras);
    } catch (const std::exception& e) {
        log::warning("parameter " + name + " of " + m.mKomanda->command_text() + " skipped: " + e.what());
    }
    return *this;
}

ProcedureCall& ProcedureCall::add_integer(const std::string& name, std::int32_t value) {
    return add(name, ado::DataType::Integer, 0, value);
}

ProcedureCall& ProcedureCall::add_flag(const std::string& name, bool value) {
    return add(name, ado::DataType::Integer, 0, std::int32_t{value ? 1 : 0});
}

ProcedureCall& ProcedureCall::add_tiny_int(const std::string& name, std::int32_t value) {
    return add(name, ado::DataType::TinyInt, 0, value);
}

ProcedureCall& ProcedureCall::add_tiny_flag(const std::string& name, bool value) {
    return add(name, ado::DataType::TinyInt, 0, std::int32_t{value ? 1 : 0});
}

ProcedureCall& ProcedureCall::add_var_char(const std::string& name, int size, std::string value) {
    return add(name, ado::DataType::VarChar, size, std::move(value));
}

ProcedureCall& ProcedureCall::add_char(const std::string& name, int size, std::string value) {
    return add(name, ado::DataType::Char, size, std::move(value));
}

ProcedureCall& ProcedureCall::add_date(const std::string& name, Variant value) {
    return add(name, ado::DataType::Date, 0, std::move(value));
}

bool ProcedureCall::has_rows() {
    return Uzklausos_vykdymas();
}
Variant ProcedureCall::first_value() {
    return Reiksmes_gavimas(false);
}
std::int32_t ProcedureCall::first_long() {
    return value_to_long(first_value());
}
std::string ProcedureCall::first_text() {
    return value_to_text(first_value());
}
bool ProcedureCall::first_text_given() {
    return value_text_given(first_value());
}
void ProcedureCall::execute_only() {
    Reiksmes_gavimas(true);
}

std::int32_t value_to_long(const Variant& value) {
    // Only VariantError is turned into 0; any other exception from the conversion reaches the
    // caller.
    try {
        return value.to_long();
    } catch (const VariantError&) {
        return 0;
    }
}

std::string value_to_text(const Variant& value) {
    try {
        return value.to_string();
    } catch (const VariantError&) {
        return "";
    }
}

bool value_text_given(const Variant& value) {
    return !value_to_text(value).empty();
}

bool answer_means_done(std::string_view answer) {
    // Length is taken as text::length measures it, so "OK" counts as done while "OK." and "" do
    // not.
    return text::length(answer) == 2;
}

std::string year_pattern(std::string_view year) {
    // For "2024" this gives "%2024%", six characters; an empty year gives "%%".
    return "%" + std::string(year) + "%";
}

}  // namespace velmora
