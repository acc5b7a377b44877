// The INI reader and the settings store. Any text parses; what the store
// saves under any application, section and key comes back exactly (the store
// escapes what the INI form would change), leaves the other values as they
// were, and a file of any content reads without a fault.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_input.h"
#include "platform/settings/error.h"
#include "platform/settings/ini.h"
#include "platform/settings/ini_store.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"

using namespace velmora;
using fuzz::check;

namespace {

// A folder of this process's own, on a memory file system when there is one:
// every save is flushed to disk.
const std::filesystem::path& folder() {
    static const std::filesystem::path f = [] {
        auto p = fuzz::scratch_folder("ini");
        settings::set_config_folder(p / "config");
        return p;
    }();
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    // Names and values are texts, UTF-8 in memory.
    const auto utf8 = [](const std::string& s) { return text::encode(text::decode(s)); };
    const std::string app = utf8(in.text()), section = utf8(in.text()), key = utf8(in.text()),
                      value = in.text();
    const std::string file_text = in.rest();

    // Any text parses, and what it holds is found by its names (of duplicate
    // sections the first).
    const settings::IniDocument doc = settings::parse_ini(file_text);
    for (const auto& s : doc.sections)
        if (doc.find(s.name) == &s)
            for (const auto& e : s.entries) check(doc.value(s.name, e.key) != nullptr);

    // A file of any content: read as it stands, then written over by the store.
    const auto file = folder() / "a.ini";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << file_text;
    try {
        (void)settings::read_ini(file, section, key, "x");
    } catch (const settings::SettingsError&) {
    }
    const settings::IniStore store(file);
    try {
        const settings::IniDocument before = store.load();
        const std::string text_value = text::encode(text::decode(value));
        store.set(section, key, text_value);
        check(store.get(section, key) == text_value);
        const settings::IniDocument after = store.load();
        for (const auto& s : before.sections)
            for (const auto& e : s.entries) {
                if (text::equal_nocase(s.name, section) && text::equal_nocase(e.key, key)) continue;
                // Of duplicate sections and keys the first wins: only that value counts.
                const std::string* was = before.value(s.name, e.key);
                if (!was) continue;
                const std::string* kept = after.value(s.name, e.key);
                check(kept && *kept == *was);
            }
    } catch (const settings::SettingsError&) {
    }

    // The per-user store under any application name.
    try {
        const std::string text_value = text::encode(text::decode(value));
        settings::save_setting(app, section, key, text_value);
        check(settings::get_setting(app, section, key, "none") == text_value);
        check(settings::settings_file(app).parent_path().parent_path() == settings::config_folder());
    } catch (const settings::SettingsError&) {
    }
    std::error_code ignored;
    std::filesystem::remove(settings::settings_file(app), ignored);
    return 0;
}
