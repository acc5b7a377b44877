/*
 * Turns a Command into a BoundCall and runs it. append checks each parameter's size as it is
 * added. bind checks the connection, the command type and the text, then copies every parameter
 * with its value converted to the parameter's type. run sends the call to the held connection;
 * with only a connection string, it opens a connection just for that run, which ends when run
 * returns. The two set_active_connection overloads each clear the other, so only one kind of
 * connection is ever active.
 */
#include "platform/ado/command.h"

#include "platform/ado/errors.h"
#include "platform/text/text.h"

namespace velmora::ado {

namespace {
bool is_text(DataType type) {
    return type == DataType::VarChar || type == DataType::Char;
}

Variant converted(const Parameter& p) {
    // Empty and Null values are checked before the type, so they pass for every type.
    if (p.value.is_empty() || p.value.is_null()) return Variant::null();
    try {
        switch (p.type) {
            case DataType::Integer:
                return p.value.to_long();
            case DataType::TinyInt: {
                const std::int32_t v = p.value.to_long();
                // Out-of-range values fail instead of wrapping: 200 raises kDataConversion.
                if (v < -128 || v > 127) raise(kDataConversion);
                return v;
            }
            case DataType::VarChar:
                return p.value.to_string();
            case DataType::Char: {
                std::string s = p.value.to_string();
                const std::size_t n = text::length(s);
                // Padding is measured with text::length; with size 5, "ab" becomes "ab" followed
                // by three blanks, and longer texts stay whole.
                if (n < static_cast<std::size_t>(p.size)) s.append(static_cast<std::size_t>(p.size) - n, ' ');
                return s;
            }
            case DataType::Date:
                return p.value.to_date();
        }
    } catch (const VariantError&) {
        // A failed Variant conversion surfaces as kDataConversion, like a range failure.
        raise(kDataConversion);
    }
    // Reached only by a type the switch does not handle.
    raise(kDataConversion);
}
}  // namespace

std::optional<Rowset> BoundCall::run() const {
    const auto run_on = [this](Connection& c) {
        // Text calls go to execute; any other type is run as a procedure.
        return type == CommandType::Text ? c.execute(procedure, parameters)
                                         : c.call_procedure(procedure, parameters);
    };
    if (connection) return run_on(*connection);
    if (connection_string.empty()) raise(kConnectionUnusable);
    // The connection is created, opened and used only inside this call.
    Connection own(connection_string);
    own.open();
    return run_on(own);
}

void Command::set_active_connection(std::shared_ptr<Connection> connection) {
    connection_ = std::move(connection);
    connection_string_.clear();
}

void Command::set_active_connection(std::string connection_string) {
    connection_.reset();
    connection_string_ = std::move(connection_string);
}

Parameter Command::create_parameter(std::string name, DataType type, ParameterDirection, int size,
                                    Variant value) {
    return Parameter{std::move(name), type, size, std::move(value)};
}

void Command::append(Parameter parameter) {
    // A negative size fails for every type; a zero size fails only for text types, so an Integer
    // with size 0 is accepted.
    if (parameter.size < 0 || (is_text(parameter.type) && parameter.size == 0))
        raise(kParameterImproperlyDefined);
    parameters_.push_back(std::move(parameter));
}

BoundCall Command::bind() const {
    if (!connection_ && connection_string_.empty()) raise(kConnectionUnusable);
    if (type_ != CommandType::StoredProc) raise(kInvalidArgument);
    if (text_.empty()) raise(kCommandTextNotSet);
    BoundCall call{text_, {}, connection_, connection_string_};
    call.parameters.reserve(parameters_.size());
    for (const auto& p : parameters_)
        call.parameters.push_back(Parameter{p.name, p.type, p.size, converted(p)});
    return call;
}

}  // namespace velmora::ado
