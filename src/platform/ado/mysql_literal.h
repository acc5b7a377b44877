#pragma once
// MySQL string literals: 'text' or "text", in which a doubled quote stands for
// one, and a backslash escapes the next character (\0 \b \n \r \t \Z give
// NUL, backspace, line feed, carriage return, tab and Ctrl-Z; \% and \_ keep
// their backslash; any other \x gives x).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::ado {

struct MysqlLiteral {
    std::string value;
    std::size_t end = 0;  // the position after the closing quote
};

// The literal whose opening quote stands at `at`; nullopt when it is not closed.
std::optional<MysqlLiteral> read_mysql_literal(std::string_view sql, std::size_t at);

}  // namespace velmora::ado
