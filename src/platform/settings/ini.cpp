/*
 * Reads INI files into sections and entries kept in file order, and looks up names without regard
 * to case. Each lookup scans in order and returns the first match, so the first of any duplicates
 * wins. read_text_file turns the file's bytes into UTF-8 and parse_ini builds the document.
 * read_ini puts the two together with defaults, quote removal and a length cut.
 */
#include "platform/settings/ini.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/settings/error.h"
#include "platform/text/text.h"

namespace velmora::settings {

// The destructor is defined here, outside the header, so the class's virtual table is emitted in
// this one translation unit.
SettingsError::~SettingsError() = default;

namespace {

std::string_view trim_space(std::string_view s) {
    constexpr std::string_view space = " \t\r\v\f";
    const auto first = s.find_first_not_of(space);
    // A line of nothing but blanks becomes empty, so parse_ini skips it.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

}  // namespace

const IniEntry* IniSection::find(std::string_view key) const {
    for (const auto& e : entries)
        if (text::equal_nocase(e.key, key)) return &e;
    return nullptr;
}

const IniSection* IniDocument::find(std::string_view section) const {
    for (const auto& s : sections)
        if (text::equal_nocase(s.name, section)) return &s;
    return nullptr;
}

const std::string* IniDocument::value(std::string_view section, std::string_view key) const {
    const IniSection* s = find(section);
    const IniEntry* e = s ? s->find(key) : nullptr;
    return e ? &e->value : nullptr;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string value) {
    auto s = std::find_if(sections.begin(), sections.end(),
                          [&](const IniSection& x) { return text::equal_nocase(x.name, section); });
    if (s == sections.end()) {
        sections.push_back({std::string(section), {}});
        s = std::prev(sections.end());
    }
    for (auto& e : s->entries) {
        if (text::equal_nocase(e.key, key)) {
            e.value = std::move(value);
            return;
        }
    }
    s->entries.push_back({std::string(key), std::move(value)});
}

void IniDocument::erase(std::string_view section) {
    // Every section with that name goes, which covers duplicates that find would hide.
    std::erase_if(sections, [&](const IniSection& s) { return text::equal_nocase(s.name, section); });
}

IniDocument parse_ini(std::string_view text) {
    IniDocument doc;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trim_space(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // A ';' starts a comment only as the first character left after trimming.
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const auto close = line.rfind(']');
            // A header without ']' is skipped, so the key lines after it join the section before
            // it.
            if (close == std::string_view::npos) continue;
            // The name lies between '[' and the last ']', trimmed, and any text after that ']' is
            // ignored. A repeated section is added again, and lookups find the first one.
            doc.sections.push_back({std::string(trim_space(line.substr(1, close - 1))), {}});
            continue;
        }
        const auto eq = line.find('=');
        // Lines before the first section and lines without "=" hold no value.
        if (doc.sections.empty() || eq == std::string_view::npos) continue;
        doc.sections.back().entries.push_back(
            {std::string(trim_space(line.substr(0, eq))), std::string(trim_space(line.substr(eq + 1)))});
    }
    return doc;
}

std::optional<std::string> read_text_file(const std::filesystem::path& path) {
    std::error_code ec;
    // A missing path or a folder gives nullopt, and the stat error is ignored.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SettingsError("cannot open " + path.string() + ": " + std::strerror(errno));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw SettingsError("cannot read " + path.string());
    try {
        // Saved as "Unicode" by an editor, the file means what it says.
        bytes = text::from_marked_text(bytes);
        // A zero byte is no letter of a settings file: UTF-16 without its
        // mark would be read as names no setting has.
        if (bytes.find('\0') != std::string::npos) throw text::ConversionError("a zero byte");
        // Valid UTF-8 is kept as it is, and any other text is converted from code page 1257.
        if (text::is_valid_utf8(bytes)) return bytes;
        return text::from_cp1257(bytes);
    } catch (const text::ConversionError& e) {
        // Every decoding failure, including the zero-byte check, becomes a SettingsError naming
        // the file.
        throw SettingsError(path.string() + " is neither UTF-8 nor code page 1257: " + e.what());
    }
}

std::string read_ini(const std::filesystem::path& path, std::string_view section, std::string_view key,
                     std::string_view default_value) {
    const auto content = read_text_file(path);
    if (!content) return std::string(default_value);
    const IniDocument doc = parse_ini(*content);
    const std::string* found = doc.value(section, key);
    if (found == nullptr) return std::string(default_value);
    std::string_view v = *found;
    // One matching pair is removed: 'x' gives x, while "x' keeps both quotes.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    // An empty value, including "" after the quotes are removed, gives default_value.
    if (v.empty()) return std::string(default_value);
    return text::left(v, kIniValueLimit);
}

}  // namespace velmora::settings
