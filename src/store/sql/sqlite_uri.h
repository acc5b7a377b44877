#pragma once
// A store file's path as SQLite's URI names it ("file:/path?mode=ro"), for
// the openings that take the URI's parameters: a percent sign, a question
// mark or a hash in the path would be read as part of the URI.

#include <string>

namespace velmora::store {

inline std::string sqlite_uri(const std::string& absolute_path, const std::string& parameters) {
    std::string out = "file:";
    for (const char c : absolute_path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += '%';
            out += kHex[static_cast<unsigned char>(c) >> 4];
            out += kHex[c & 15];
        } else {
            out += c;
        }
    }
    return out + "?" + parameters;
}

}  // namespace velmora::store
