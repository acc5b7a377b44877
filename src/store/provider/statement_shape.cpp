#include "store/provider/statement_shape.h"

#include <vector>

#include "platform/text/text.h"

namespace velmora::store {

namespace {

enum class Token { Word, Open, Close, End, Other, Unclosed, Done };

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
// parentheses and the statement's end matter to the shape.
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

// One level of parentheses (the statement's own level first): whether its
// first word is still to come, whether it began with WITH, whether the last
// token closed a parenthesis (after a WITH's last query the verb follows
// one), and whether an UPDATE or DELETE of this level still lacks its WHERE.
struct Level {
    bool at_start = true;
    bool with = false;
    bool after_close = false;
    bool lacks_where = false;
};

bool is_write_verb(std::string_view w) {
    return text::equal_nocase(w, "update") || text::equal_nocase(w, "delete");
}

void read_word(Level& level, std::string_view w) {
    const bool verb_place = level.at_start || (level.with && level.after_close);
    if (level.at_start && text::equal_nocase(w, "with")) level.with = true;
    if (verb_place && is_write_verb(w)) level.lacks_where = true;
    if (level.lacks_where && text::equal_nocase(w, "where")) level.lacks_where = false;
    level.at_start = false;
    level.after_close = false;
}

}  // namespace

bool changes_every_row(std::string_view sql, Engine engine) {
    Tokens tokens(sql, engine);
    std::vector<Level> levels(1);
    for (Token t = tokens.next(); t != Token::Done; t = tokens.next()) {
        Level& level = levels.back();
        switch (t) {
            case Token::Word:
                read_word(level, tokens.word());
                break;
            case Token::Open:
                level.at_start = level.after_close = false;
                levels.emplace_back();
                break;
            case Token::Close:
                if (levels.size() > 1) {
                    if (level.lacks_where) return true;
                    levels.pop_back();
                }
                levels.back().after_close = true;
                break;
            case Token::End:
                if (level.lacks_where) return true;
                levels.assign(1, Level{});
                break;
            case Token::Unclosed:
                return text::find_nocase(sql, "update") != 0 || text::find_nocase(sql, "delete") != 0;
            default:
                level.at_start = level.after_close = false;
                break;
        }
    }
    for (const Level& level : levels)
        if (level.lacks_where) return true;
    return false;
}

}  // namespace velmora::store
