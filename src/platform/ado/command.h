#pragma once
// A command runs one stored procedure with input parameters bound by position.
// Its active connection is either a connection object, on which it runs, or a
// connection string, in which case every run opens a connection of its own for
// that run alone.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/connection.h"
#include "platform/ado/provider.h"

namespace velmora::ado {

enum class CommandType { Unknown = 8, Text = 1, StoredProc = 4 };
enum class ParameterDirection { Input = 1 };

// One run of a procedure (or of an SQL text) as it is sent: the values
// converted to their parameters' types. A result set keeps it to run the same
// call again.
struct BoundCall {
    std::string procedure;  // the procedure's name, or the SQL text of a Text call
    std::vector<Parameter> parameters;
    std::shared_ptr<Connection> connection;  // the connection object, or
    std::string connection_string;           // when none: a connection of its own per run
    CommandType type = CommandType::StoredProc;

    std::optional<Rowset> run() const;
};

class Command : public Object {
  public:
    void set_active_connection(std::shared_ptr<Connection> connection);
    void set_active_connection(std::string connection_string);
    const std::shared_ptr<Connection>& active_connection() const { return connection_; }
    // The connection string given in place of a connection object ("" when an object was given).
    const std::string& active_connection_string() const { return connection_string_; }

    CommandType command_type() const { return type_; }
    void set_command_type(CommandType type) { type_ = type; }
    const std::string& command_text() const { return text_; }
    void set_command_text(std::string text) { text_ = std::move(text); }

    // Only input parameters exist; texts (VarChar, Char) need a size above 0.
    static Parameter create_parameter(std::string name, DataType type, ParameterDirection direction, int size,
                                      Variant value);
    // Appends in order; the position decides, the name is only sent along.
    void append(Parameter parameter);
    const std::vector<Parameter>& parameters() const { return parameters_; }

    // Checks the command and converts each value to its parameter's type:
    // whole numbers to 32 bits (TinyInt to one signed byte), texts as they
    // stand (Char blank-padded to its size; a longer text is sent whole), dates
    // from a date or a date text. Empty and Null are sent as Null.
    BoundCall bind() const;
    std::optional<Rowset> execute() const { return bind().run(); }

  private:
    std::shared_ptr<Connection> connection_;
    std::string connection_string_;
    CommandType type_ = CommandType::Unknown;
    std::string text_;
    std::vector<Parameter> parameters_;
};

}  // namespace velmora::ado
