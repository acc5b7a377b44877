#include "store/provider/statement_shape.h"

#include <initializer_list>
#include <vector>

#include "platform/text/text.h"

namespace velmora::store {

namespace {

enum class Token { Word, Dot, Open, Close, End, Other, Unclosed, Done };

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool word_start(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || c == '_' || u >= 0x80;
}

bool word_char(char c) {
    return word_start(c) || (c >= '0' && c <= '9') || c == '$';
}

// Reads the text token by token as the engine's tokenizer does; only words,
// dots, parentheses and the statement's end matter to the shape.
class Tokens {
  public:
    Tokens(std::string_view sql, Engine engine) : sql_(sql), postgres_(engine == Engine::Postgres) {}

    Token next() {
        for (;;) {
            if (i_ >= sql_.size()) return Token::Done;
            const char c = sql_[i_];
            if (blank(c)) {
                ++i_;
            } else if (!postgres_ && sql_.substr(i_, 3) == "\xEF\xBB\xBF") {
                i_ += 3;  // SQLite reads a byte order mark as a blank
            } else if (sql_.substr(i_, 2) == "--") {
                const std::size_t end = sql_.find('\n', i_);
                i_ = end == std::string_view::npos ? sql_.size() : end + 1;
            } else if (sql_.substr(i_, 2) == "/*") {
                skip_block_comment();
            } else {
                return token(c);
            }
        }
    }

    std::string_view word() const { return word_; }

  private:
    Token token(char c) {
        const std::size_t start = i_;
        switch (c) {
            case '(':
                ++i_;
                return Token::Open;
            case ')':
                ++i_;
                return Token::Close;
            case ';':
                ++i_;
                return Token::End;
            case '.':
                // A dot before a digit belongs to a number (".5").
                if (i_ + 1 < sql_.size() && sql_[i_ + 1] >= '0' && sql_[i_ + 1] <= '9') break;
                ++i_;
                return Token::Dot;
            case '\'':
                return quoted('\'', false);
            case '"':
                return quoted('"', false);
            default:
                break;
        }
        if (!postgres_ && c == '`') return quoted('`', false);
        if (!postgres_ && c == '[') return through(']');
        if (postgres_ && c == '$' && i_ + 1 < sql_.size() && !(sql_[i_ + 1] >= '0' && sql_[i_ + 1] <= '9'))
            if (const auto dollar = dollar_quoted(); dollar != Token::Other) return dollar;
        if (word_start(c) || (c >= '0' && c <= '9')) {
            while (i_ < sql_.size() && word_char(sql_[i_])) ++i_;
            word_ = sql_.substr(start, i_ - start);
            // E'...' on the server takes backslash escapes: a \' does not end it.
            if (postgres_ && i_ < sql_.size() && sql_[i_] == '\'' && (word_ == "E" || word_ == "e"))
                return quoted('\'', true);
            return word_start(c) ? Token::Word : Token::Other;
        }
        ++i_;
        return Token::Other;
    }

    // A literal or quoted name: its quote doubled stands for itself.
    Token quoted(char quote, bool backslash_escapes) {
        for (++i_; i_ < sql_.size(); ++i_) {
            if (backslash_escapes && sql_[i_] == '\\') {
                ++i_;
            } else if (sql_[i_] == quote) {
                if (i_ + 1 < sql_.size() && sql_[i_ + 1] == quote) {
                    ++i_;
                    continue;
                }
                ++i_;
                return Token::Other;
            }
        }
        return Token::Unclosed;
    }

    Token through(char close) {
        const std::size_t end = sql_.find(close, i_ + 1);
        if (end == std::string_view::npos) return Token::Unclosed;
        i_ = end + 1;
        return Token::Other;
    }

    // $tag$...$tag$ (the tag may be empty); Other when no tag starts here.
    Token dollar_quoted() {
        std::size_t k = i_ + 1;
        if (k < sql_.size() && sql_[k] != '$') {
            if (!word_start(sql_[k])) return Token::Other;
            while (k < sql_.size() && word_char(sql_[k]) && sql_[k] != '$') ++k;
            if (k >= sql_.size() || sql_[k] != '$') return Token::Other;
        }
        const std::string_view tag = sql_.substr(i_, k + 1 - i_);
        const std::size_t end = sql_.find(tag, k + 1);
        if (end == std::string_view::npos) return Token::Unclosed;
        i_ = end + tag.size();
        return Token::Other;
    }

    // SQLite's comment ends at the first "*/"; the server's nest. Unclosed,
    // it runs to the end of the text.
    void skip_block_comment() {
        int depth = 0;
        while (i_ < sql_.size()) {
            if (sql_.substr(i_, 2) == "/*" && (postgres_ || depth == 0)) {
                ++depth;
                i_ += 2;
            } else if (sql_.substr(i_, 2) == "*/") {
                i_ += 2;
                if (--depth == 0) return;
            } else {
                ++i_;
            }
        }
    }

    std::string_view sql_;
    bool postgres_;
    std::size_t i_ = 0;
    std::string_view word_;
};

// One level of parentheses (the statement's own level first), read word by
// word. The verb of a statement stands at its start, after the common table
// expressions of a WITH (their SEARCH and CYCLE clauses included), after an
// EXPLAIN and its options (the server's EXPLAIN ANALYZE runs the statement),
// and in the statements a statement holds: a trigger's body after BEGIN and
// each ";", a rule's action after DO ALSO or DO INSTEAD, an upsert's DO
// UPDATE, a MERGE's THEN UPDATE or THEN DELETE.
struct Level {
    bool verb_place = true;
    bool with = false;       // began with WITH or EXPLAIN, its verb not read yet
    bool cte_tail = false;   // past a parenthesis of those: the verb may come
    bool name_next = false;  // after AS or a dot: the next word is a name
    bool inserting = false;  // an INSERT, for its OR REPLACE
    bool after_or = false;
    bool replacing = false;  // a REPLACE: rows from a query need a WHERE
    bool lacks_where = false;
};

bool is_word(std::string_view w, std::initializer_list<std::string_view> words) {
    for (const std::string_view candidate : words)
        if (text::equal_nocase(w, candidate)) return true;
    return false;
}

bool is_verb(std::string_view w) {
    return is_word(w, {"select", "insert", "update", "delete", "merge", "replace", "values", "table"});
}

void read_verb(Level& level, std::string_view w, StatementShape& shape) {
    level.with = level.cte_tail = false;
    if (is_word(w, {"update", "delete"})) {
        level.lacks_where = true;
        ++shape.writes;
    } else if (text::equal_nocase(w, "merge")) {
        ++shape.writes;  // its ON picks the rows; a THEN UPDATE or DELETE is read on its own
    } else if (text::equal_nocase(w, "replace")) {
        level.replacing = true;
    } else if (text::equal_nocase(w, "insert")) {
        level.inserting = true;
    }
}

void read_word(Level& level, std::string_view w, StatementShape& shape) {
    if (level.name_next) {
        // "RETURNING a AS where", "t.where": a name, whatever its letters.
        level.name_next = level.verb_place = level.after_or = false;
        return;
    }
    const bool verb_place = level.verb_place || (level.cte_tail && is_verb(w));
    if (level.verb_place && is_word(w, {"with", "explain"})) {
        level.with = true;
    } else if (verb_place) {
        read_verb(level, w, shape);
    } else if (level.inserting && level.after_or && text::equal_nocase(w, "replace")) {
        level.replacing = true;
    } else if (level.replacing && text::equal_nocase(w, "select")) {
        level.lacks_where = true;  // REPLACE ... SELECT: every row it reads
    } else if (level.lacks_where && text::equal_nocase(w, "where")) {
        level.lacks_where = false;
    }
    level.name_next = text::equal_nocase(w, "as");
    level.after_or = text::equal_nocase(w, "or");
    level.verb_place = is_word(
        w, {"begin", "atomic", "do", "also", "instead", "then", "explain", "analyze", "analyse", "verbose"});
}

// Either word anywhere in the text: what the shape says of a text it cannot
// read as the engine runs it.
bool names_a_write(std::string_view sql) {
    return text::find_nocase(sql, "update") != 0 || text::find_nocase(sql, "delete") != 0;
}

}  // namespace

StatementShape read_statement_shape(std::string_view sql, Engine engine) {
    StatementShape shape;
    // The server's DO runs at once a block of code held in a literal, which
    // neither this reading nor the plan (a DO has none) looks into.
    if (engine == Engine::Postgres && first_word(sql, engine) == "do") {
        shape.changes_every_row = names_a_write(sql);
        return shape;
    }
    Tokens tokens(sql, engine);
    std::vector<Level> levels(1);
    for (Token t = tokens.next(); t != Token::Done; t = tokens.next()) {
        Level& level = levels.back();
        if (t != Token::Word) level.verb_place = level.after_or = false;
        if (t != Token::Word && t != Token::Dot) level.name_next = false;
        switch (t) {
            case Token::Word:
                read_word(level, tokens.word(), shape);
                break;
            case Token::Dot:
                level.name_next = true;
                break;
            case Token::Open:
                levels.emplace_back();
                break;
            case Token::Close:
                if (levels.size() > 1) {
                    if (level.lacks_where) shape.changes_every_row = true;
                    levels.pop_back();
                }
                if (levels.back().with) levels.back().cte_tail = true;
                break;
            case Token::End:
                if (level.lacks_where) shape.changes_every_row = true;
                levels.assign(1, Level{});
                break;
            case Token::Unclosed:
                shape.changes_every_row = names_a_write(sql);
                return shape;
            default:
                break;
        }
    }
    for (const Level& level : levels)
        if (level.lacks_where) shape.changes_every_row = true;
    return shape;
}

std::string first_word(std::string_view sql, Engine engine) {
    Tokens tokens(sql, engine);
    return tokens.next() == Token::Word ? text::lower_ascii(tokens.word()) : std::string();
}

}  // namespace velmora::store
