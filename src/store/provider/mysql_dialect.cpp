#include "store/provider/mysql_dialect.h"

#include <sqlite3.h>

#include <cctype>
#include <exception>

#include "platform/ado/mysql_literal.h"
#include "platform/text/text.h"
#include "store/values.h"

namespace velmora::store {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::size_t skip_blanks(std::string_view sql, std::size_t i) {
    while (i < sql.size() && is_blank(sql[i])) ++i;
    return i;
}

bool is_word_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The text ends with the word `word` (letter case ignored), blanks after it allowed.
bool ends_with_word(std::string_view text, std::string_view word) {
    std::size_t end = text.size();
    while (end > 0 && is_blank(text[end - 1])) --end;
    if (end < word.size()) return false;
    const std::size_t start = end - word.size();
    if (start > 0 && is_word_char(text[start - 1])) return false;
    return text::equal_nocase(text.substr(start, word.size()), word);
}

// The text at `i` starts with the word `word` (letter case ignored).
bool starts_with_word(std::string_view text, std::size_t i, std::string_view word) {
    if (text.size() - i < word.size() || !text::equal_nocase(text.substr(i, word.size()), word)) return false;
    return i + word.size() == text.size() || !is_word_char(text[i + word.size()]);
}

// A value as a literal the engine reads alike in every setting: on a server
// whose standard_conforming_strings is off a backslash in '...' escapes the
// next character, so a value holding one travels as E'...', whose backslashes
// are always escapes.
std::string standard_literal(std::string_view value, Engine engine) {
    const std::string quoted = text::replace_all(value, "'", "''");
    if (engine != Engine::Postgres || value.find('\\') == std::string_view::npos) return "'" + quoted + "'";
    return "E'" + text::replace_all(quoted, "\\", "\\\\") + "'";
}

// Appends the standard form of the MySQL string literal that starts at `i`
// (on its opening quote), joined with the literals that follow it with only
// blanks between (MySQL reads 'a' 'b' as 'ab'), and answers the position
// after the last. An unclosed literal is copied as it stands, for the parser
// to refuse.
std::size_t translate_literal(std::string_view sql, std::size_t i, Engine engine, std::string& out) {
    auto literal = ado::read_mysql_literal(sql, i);
    if (!literal) {
        out.append(sql.substr(i));
        return sql.size();
    }
    std::string value = literal->value;
    std::size_t end = literal->end;
    for (std::size_t next = skip_blanks(sql, end);
         next < sql.size() && (sql[next] == '\'' || sql[next] == '"'); next = skip_blanks(sql, end)) {
        const auto more = ado::read_mysql_literal(sql, next);
        if (!more) break;
        value += more->value;
        end = more->end;
    }
    if (value.find('\0') == std::string::npos) {
        out += standard_literal(value, engine);
        return end;
    }
    // The server's texts cannot hold a NUL at all: refused, never changed.
    if (engine == Engine::Postgres) throw SqlError(1, "a text holding a NUL character cannot be stored");
    // SQLite reads a statement only up to a NUL: such a text travels as the
    // hex of its bytes, one term however many NULs it holds.
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "CAST(X'";
    for (const char c : value) {
        const auto b = static_cast<unsigned char>(c);
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    out += "' AS TEXT)";
    return end;
}

// Copies up to and including `end` (or to the end of the text).
std::size_t copy_through(std::string_view sql, std::size_t i, std::string_view end, std::string& out) {
    const std::size_t at = sql.find(end, i);
    const std::size_t stop = at == std::string_view::npos ? sql.size() : at + end.size();
    out.append(sql.substr(i, stop - i));
    return stop;
}

// The position after "now()" (blanks allowed inside) when it starts at `i`
// as a word of its own; 0 otherwise.
std::size_t end_of_now(std::string_view sql, std::size_t i) {
    if ((i > 0 && is_word_char(sql[i - 1])) || !starts_with_word(sql, i, "now")) return 0;
    std::size_t k = skip_blanks(sql, i + 3);
    if (k >= sql.size() || sql[k] != '(') return 0;
    k = skip_blanks(sql, k + 1);
    return k < sql.size() && sql[k] == ')' ? k + 1 : 0;
}

std::string_view text_of(sqlite3_value* v) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return data ? std::string_view(data, static_cast<std::size_t>(sqlite3_value_bytes(v)))
                : std::string_view();
}

void sql_find_in_set(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    try {
        sqlite3_result_int(context, find_in_set(text_of(args[0]), text_of(args[1])));
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

}  // namespace

std::string from_mysql_dialect(std::string_view sql, Engine engine) {
    std::string out;
    out.reserve(sql.size());
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // MySQL's LIKE takes "\" as its escape character unless told
            // otherwise; SQLite's has none.
            const bool pattern = ends_with_word(out, "like");
            i = translate_literal(sql, i, engine, out);
            if (pattern && !starts_with_word(sql, skip_blanks(sql, i), "escape"))
                out += " ESCAPE " + standard_literal("\\", engine);
        } else if (c == '`') {
            // A name in backquotes as a standard quoted name (the server knows
            // no backquotes); an unclosed one stays, for the parser to refuse.
            const std::size_t close = sql.find('`', i + 1);
            if (close == std::string_view::npos) {
                out.append(sql.substr(i));
                i = sql.size();
            } else {
                out += "\"" + text::replace_all(sql.substr(i + 1, close - i - 1), "\"", "\"\"") + "\"";
                i = close + 1;
            }
        } else if (c == '#') {
            out += "--";
            i = copy_through(sql, i + 1, "\n", out);
        } else if (c == '-' && sql.substr(i, 2) == "--" && (i + 2 >= sql.size() || is_blank(sql[i + 2]))) {
            i = copy_through(sql, i, "\n", out);
        } else if (c == '/' && sql.substr(i, 2) == "/*") {
            i = copy_through(sql, i, "*/", out);
        } else if (const std::size_t end = end_of_now(sql, i)) {
            // Each engine has a now() of its own, or none: the moment is the
            // store's local time, the same on both.
            out += "'" + moment_text(local_now()) + "'";
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

int find_in_set(std::string_view value, std::string_view list) {
    if (list.empty()) return 0;
    int place = 1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item =
            list.substr(start, comma == std::string_view::npos ? list.npos : comma - start);
        if (text::equal_nocase(item, value)) return place;
        if (comma == std::string_view::npos) return 0;
        start = comma + 1;
        ++place;
    }
}

void add_mysql_functions(Database& db) {
    sqlite3* handle = db.native_handle();
    const int rc = sqlite3_create_function_v2(handle, "find_in_set", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                              nullptr, sql_find_in_set, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw SqlError(rc, std::string("cannot add FIND_IN_SET: ") + sqlite3_errstr(rc));
}

}  // namespace velmora::store
