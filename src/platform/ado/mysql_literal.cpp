/*
 * Decodes one quoted MySQL string literal in a single forward scan, giving its unescaped text and
 * the offset just past its closing quote, or nullopt when the text ends before the literal closes.
 */
#include "platform/ado/mysql_literal.h"

namespace velmora::ado {

std::optional<MysqlLiteral> read_mysql_literal(std::string_view sql, std::size_t at) {
    if (at >= sql.size()) return std::nullopt;
    // Whatever character stands at `at` is taken as the quote, so the caller must point at a ' or
    // ".
    const char quote = sql[at];
    MysqlLiteral literal;
    for (std::size_t j = at + 1; j < sql.size(); ++j) {
        const char c = sql[j];
        if (c == quote) {
            // A doubled quote stands for one quote and does not close the literal: 'it''s' gives
            // it's.
            if (j + 1 < sql.size() && sql[j + 1] == quote) {
                literal.value += quote;
                ++j;
                continue;
            }
            literal.end = j + 1;
            return literal;
        }
        // A backslash that is the last character is kept as itself; the loop then ends without a
        // closing quote and the result is nullopt.
        if (c != '\\' || j + 1 >= sql.size()) {
            literal.value += c;
            continue;
        }
        const char e = sql[++j];
        switch (e) {
            case '0':
                literal.value += '\0';
                break;
            case 'b':
                literal.value += '\b';
                break;
            case 'n':
                literal.value += '\n';
                break;
            case 'r':
                literal.value += '\r';
                break;
            case 't':
                literal.value += '\t';
                break;
            case 'Z':
                literal.value += '\x1a';
                break;
            // These keep their backslash, so a LIKE pattern still sees an escaped wildcard.
            case '%':
            case '_':
                literal.value += '\\';
                literal.value += e;
                break;
            default:
                literal.value += e;
        }
    }
    return std::nullopt;
}

}  // namespace velmora::ado
