#include <cctype>

#include "platform/ado/errors.h"
#include "platform/ado/provider.h"
#include "platform/text/text.h"

namespace velmora::ado {

namespace {
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// Names what is wrong and where by the key before it, never the text: a
// value may be a password.
[[noreturn]] void malformed(const std::string& what, const std::string& key) {
    throw Error(kInvalidArgument, "The connection string is not valid: " + what +
                                      (key.empty() ? " at its start" : " after the key \"" + key + "\""));
}
}  // namespace

std::string ConnectionString::provider() const {
    return get("provider");
}

std::string ConnectionString::get(const std::string& key) const {
    const auto it = settings.find(text::lower_ascii(trimmed(key)));
    return it == settings.end() ? std::string() : it->second;
}

// `key=value` pairs separated by ";". A value may be quoted with " or ' to hold
// a ";" (a doubled quote inside stands for one); blanks around keys and
// unquoted values do not count. A later key replaces an earlier one.
ConnectionString ConnectionString::parse(const std::string& text) {
    ConnectionString result;
    result.text = text;
    std::size_t i = 0;
    std::string last_key;
    while (i < text.size()) {
        const std::size_t eq = text.find('=', i);
        const std::size_t semi = text.find(';', i);
        if (eq == std::string::npos || (semi != std::string::npos && semi < eq)) {
            // A segment without "=": only blanks are allowed there.
            const std::size_t end = semi == std::string::npos ? text.size() : semi;
            if (!trimmed(std::string_view(text).substr(i, end - i)).empty())
                malformed("a part without \"=\"", last_key);
            i = end + 1;
            continue;
        }
        const std::string key = text::lower_ascii(trimmed(std::string_view(text).substr(i, eq - i)));
        if (key.empty()) malformed("a value without a key", last_key);
        last_key = key;
        std::size_t j = eq + 1;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
        std::string value;
        if (j < text.size() && (text[j] == '"' || text[j] == '\'')) {
            const char quote = text[j++];
            for (;;) {
                if (j >= text.size()) malformed("a quote left open", last_key);
                if (text[j] == quote) {
                    if (j + 1 < text.size() && text[j + 1] == quote) {
                        value += quote;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += text[j++];
            }
            const std::size_t end = text.find(';', j);
            const std::size_t stop = end == std::string::npos ? text.size() : end;
            if (!trimmed(std::string_view(text).substr(j, stop - j)).empty())
                malformed("text after a closing quote", last_key);
            i = stop + 1;
        } else {
            const std::size_t end = text.find(';', j);
            const std::size_t stop = end == std::string::npos ? text.size() : end;
            value = trimmed(std::string_view(text).substr(j, stop - j));
            i = stop + 1;
        }
        result.settings[key] = value;
    }
    return result;
}

}  // namespace velmora::ado
