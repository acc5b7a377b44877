#include "platform/ado/provider.h"
#include "platform/text/text.h"

namespace velmora::ado {

// "Key=Value;Key2=Value2": keys without regard to case, values trimmed of
// blanks; a value in double or single quotes may hold ";" and "=".
ConnectionString ConnectionString::parse(const std::string& text) {
    ConnectionString result;
    result.text = text;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t eq = text.find('=', i);
        const std::size_t semi = text.find(';', i);
        if (eq == std::string::npos || (semi != std::string::npos && semi < eq)) {
            // A segment without "=" names nothing; skip it.
            if (semi == std::string::npos) break;
            i = semi + 1;
            continue;
        }
        const std::string key = text::lower(text::trim(std::string_view(text).substr(i, eq - i)));
        std::size_t j = eq + 1;
        while (j < text.size() && text[j] == ' ') ++j;
        std::string value;
        if (j < text.size() && (text[j] == '"' || text[j] == '\'')) {
            const char quote = text[j];
            const std::size_t close = text.find(quote, j + 1);
            const std::size_t end = close == std::string::npos ? text.size() : close;
            value = text.substr(j + 1, end - j - 1);
            const std::size_t next = text.find(';', end);
            i = next == std::string::npos ? text.size() : next + 1;
        } else {
            const std::size_t end = semi == std::string::npos ? text.size() : semi;
            value = text::trim(std::string_view(text).substr(j, end - j));
            i = end == text.size() ? end : end + 1;
        }
        if (!key.empty()) result.settings[key] = value;
    }
    return result;
}

std::string ConnectionString::get(const std::string& key) const {
    const auto it = settings.find(text::lower(key));
    return it == settings.end() ? std::string() : it->second;
}

std::string ConnectionString::provider() const {
    return get("provider");
}

}  // namespace velmora::ado
