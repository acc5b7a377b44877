// The program as an administrator puts it on clerks' machines: installed by
// `cmake --install` into a prefix that is then moved elsewhere, and packaged
// for Debian; and its command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "platform/shell/process.h"
#include "store/schema/migrations.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

shell::ProcessResult run_program(const std::vector<std::string>& argv) {
    shell::ProcessOptions options;
    options.timeout = std::chrono::seconds(600);
    return shell::run(argv, options);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool is_elf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[4] = {};
    in.read(head, 4);
    return in && std::string(head, 4) ==
                     "\x7f"
                     "ELF";
}

// readelf's dynamic section: the values of one tag (RUNPATH, RPATH, NEEDED).
std::vector<std::string> dynamic_entries(const fs::path& file, const std::string& tag) {
    const auto r = run_program({"readelf", "-d", "-W", file.string()});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    std::vector<std::string> values;
    for (const std::string& line : lines_of(r.output)) {
        if (line.find("(" + tag + ")") == std::string::npos) continue;
        const auto open = line.find('[');
        const auto close = line.rfind(']');
        if (open != std::string::npos && close > open)
            values.push_back(line.substr(open + 1, close - open - 1));
    }
    return values;
}

// Where ldd's output says the loader finds `library`: "NAME => PATH (...)",
// or "PATH (...)" for the loader itself.
fs::path found_at(const std::string& ldd_output, const std::string& library) {
    for (const std::string& line : lines_of(ldd_output)) {
        std::istringstream words(line);
        std::string name, arrow, path;
        words >> name >> arrow >> path;
        if (name == library && arrow == "=>") return path;
        if (name.starts_with("/") && fs::path(name).filename() == library) return name;
    }
    return {};
}

// Every file under `root`, relative to it.
std::set<std::string> files_under(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (!e.is_directory()) files.insert(fs::relative(e.path(), root).string());
    return files;
}

const char* const kInstalled[] = {
    "bin/velmora-host",
    "lib/velmora/libvelmora.so",
    "lib/velmora/libvelmora_platform.so",
    "lib/velmora/libvelmora_store.so",
    "lib/velmora/libvelmora_system.so",
    "lib/velmora/libvelmora_ui_qt.so",
    "share/applications/velmora.desktop",
    "share/icons/hicolor/128x128/apps/velmora.png",
    "share/icons/hicolor/scalable/apps/velmora.svg",
    "share/velmora/scenarios/start.txt",
    "share/metainfo/example.velmora.Velmora.metainfo.xml",
    "share/man/man1/velmora-host.1.gz",
    "share/doc/velmora/copyright",
    "share/doc/velmora/changelog.Debian.gz",
};

TEST_F(Host, InstalledIntoAPrefixItRunsFromACopyOfThatPrefixAlone) {
    const auto install =
        run_program({VELMORA_CMAKE, "--install", VELMORA_BUILD_DIR, "--prefix", dir.file("prefix")});
    ASSERT_EQ(install.exit_code, 0) << install.output;
    // Moved elsewhere: nothing may point back at the prefix or the build tree.
    fs::create_directories(dir / "elsewhere");
    fs::copy(dir / "prefix", dir / "elsewhere" / "velmora",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove_all(dir / "prefix");
    const fs::path copy = dir / "elsewhere" / "velmora";
    const std::set<std::string> files = files_under(copy);
    for (const char* file : kInstalled) EXPECT_TRUE(files.count(file)) << file << " is installed";

    // Every program and library finds its libraries relative to itself.
    for (const std::string& file : files) {
        if (!is_elf(copy / file)) continue;
        EXPECT_TRUE(dynamic_entries(copy / file, "RPATH").empty()) << file;
        const auto runpath = dynamic_entries(copy / file, "RUNPATH");
        const std::string expected = file.starts_with("bin/") ? "$ORIGIN/../lib/velmora" : "$ORIGIN";
        EXPECT_EQ(runpath, std::vector<std::string>{expected}) << file;
    }

    // The copy runs, and every library of its own it loads is the copy's.
    ScopedEnv debug("LD_DEBUG", "libs");
    ScopedEnv debug_output("LD_DEBUG_OUTPUT", dir.file("loader"));
    const auto r = run_program({(copy / "bin" / "velmora-host").string(), "--text"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("frm_reg_Registras \"Dokumentų registravimas [UAB \\\"Norq\\\"]"),
              std::string::npos)
        << r.output;
    std::string loaded;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().starts_with("loader")) loaded += testing::read_file(e.path());
    std::set<std::string> own;
    for (const std::string& line : lines_of(loaded)) {
        const auto at = line.find("calling init: ");
        if (at == std::string::npos || line.find("libvelmora") == std::string::npos) continue;
        const std::string library = line.substr(at + 14);
        EXPECT_TRUE(library.starts_with(copy.string())) << library;
        own.insert(fs::path(library).filename().string());
    }
    EXPECT_EQ(own, (std::set<std::string>{"libvelmora.so", "libvelmora_platform.so", "libvelmora_store.so",
                                          "libvelmora_system.so", "libvelmora_ui_qt.so"}))
        << loaded;
}

// Each build's version rises with the code: the schema's version and the
// commits of the history it was built from. The program, its changelog's
// first entry and AppStream's first release name it; the releases before it
// follow.
TEST_F(Host, EachBuildIsVersionedByItsSchemaAndItsHistoryEverywhere) {
    const auto count = run_program({"git", "-C", VELMORA_SOURCE_DIR, "rev-list", "--count", "HEAD"});
    ASSERT_EQ(count.exit_code, 0) << "the tests' tree has git's history: " << count.output;
    const std::string version =
        "1.0." + std::to_string(store::latest_schema_version()) + "." + lines_of(count.output).at(0);
    EXPECT_EQ(run({"--version"}).output, "velmora-host " + version + "\n");

    const auto install =
        run_program({VELMORA_CMAKE, "--install", VELMORA_BUILD_DIR, "--prefix", dir.file("prefix")});
    ASSERT_EQ(install.exit_code, 0) << install.output;
    const auto changelog =
        run_program({"gzip", "-dc", dir.file("prefix/share/doc/velmora/changelog.Debian.gz")});
    ASSERT_EQ(changelog.exit_code, 0) << changelog.output;
    std::vector<std::string> entries;
    for (const std::string& line : lines_of(changelog.output))
        if (line.starts_with("velmora (")) entries.push_back(line);
    EXPECT_EQ(entries, (std::vector<std::string>{"velmora (" + version + "-1) bookworm; urgency=medium",
                                                 "velmora (1.0.0-1) bookworm; urgency=medium"}))
        << changelog.output;

    const std::string metainfo =
        testing::read_file(dir / "prefix/share/metainfo/example.velmora.Velmora.metainfo.xml");
    const auto first = metainfo.find("<release ");
    ASSERT_NE(first, std::string::npos) << metainfo;
    EXPECT_EQ(metainfo.find("<release version=\"" + version + "\" date=\""), first) << metainfo;
    EXPECT_NE(metainfo.find("<release version=\"1.0.0\"", first + 1), std::string::npos) << metainfo;
}

// What the .deb holds and needs. A clean machine to install it on is not at
// hand here: its contents and its dependencies are checked instead.
TEST_F(Host, TheDebianPackageHoldsTheProgramAndNamesWhatItNeedsToRun) {
    const auto pack =
        run_program({VELMORA_CPACK, "--config", std::string(VELMORA_BUILD_DIR) + "/CPackConfig.cmake", "-G",
                     "DEB", "-B", dir.file("paketas")});
    ASSERT_EQ(pack.exit_code, 0) << pack.output;
    std::vector<fs::path> debs;
    for (const auto& e : fs::directory_iterator(dir / "paketas"))
        if (e.path().extension() == ".deb") debs.push_back(e.path());
    ASSERT_EQ(debs.size(), 1u);

    const auto contents = run_program({"dpkg-deb", "-c", debs[0].string()});
    ASSERT_EQ(contents.exit_code, 0) << contents.output;
    for (const char* file : kInstalled)
        EXPECT_NE(contents.output.find("./usr/" + std::string(file) + "\n"), std::string::npos) << file;
    EXPECT_EQ(contents.output.find("test_"), std::string::npos) << "no test program is packaged";

    const auto info =
        run_program({"dpkg-deb", "-f", debs[0].string(), "Package", "Version", "Depends", "Recommends"});
    ASSERT_EQ(info.exit_code, 0) << info.output;
    EXPECT_NE(info.output.find("Package: velmora\n"), std::string::npos) << info.output;
    // The package's own revision follows the program's version.
    EXPECT_NE(info.output.find("Version: " VELMORA_VERSION "-1\n"), std::string::npos) << info.output;
    // The first name of each alternative in a field's line, and whether every
    // library's is versioned ("libc6 (>= 2.34)").
    const auto field = [&](const std::string& name) {
        const auto at = info.output.find("\n" + name + ": ");
        EXPECT_NE(at, std::string::npos) << info.output;
        std::map<std::string, std::string> entries;
        if (at == std::string::npos) return entries;
        const auto begin = at + name.size() + 3;
        std::istringstream list(info.output.substr(begin, info.output.find('\n', begin) - begin));
        for (std::string alternative; std::getline(list, alternative, ',');) {
            std::istringstream words(alternative);
            std::string first, version;
            words >> first;
            std::getline(words, version, '|');
            entries[first] = version;
        }
        return entries;
    };
    const auto depends_versions = field("Depends");
    std::set<std::string> depends;
    for (const auto& [name, version] : depends_versions) {
        depends.insert(name);
        EXPECT_FALSE(name.ends_with("-dev")) << name << ": a build package";
    }
    // The desktop's opener tells a document's type by `file` where no desktop
    // environment answers; the word processor is the one that shows it; the
    // windows are laid out for Liberation Sans.
    for (const char* runtime :
         {"qt6-qpa-plugins", "qt6-translations-l10n", "xdg-utils", "file", "libreoffice-writer",
          "cups-client", "fonts-liberation2", "fonts-dejavu-core", "libqt6widgets6", "libc6"})
        EXPECT_TRUE(depends.count(runtime)) << runtime;
    EXPECT_EQ(info.output.find("-nogui"), std::string::npos)
        << "an office build that opens no window: " << info.output;
    // Libraries whose symbols Debian tracks are versioned from what the programs use.
    for (const char* library : {"libc6", "libstdc++6", "libqt6core6", "libsqlite3-0", "libpq5"}) {
        const auto entry = depends_versions.find(library);
        EXPECT_TRUE(entry != depends_versions.end() && entry->second.find("(>= ") != std::string::npos)
            << library << ": " << info.output;
    }
    EXPECT_FALSE(depends.count("libreoffice-calc")) << "the spreadsheet is only recommended";
    EXPECT_TRUE(field("Recommends").count("libreoffice-calc")) << info.output;

    // Every library the packaged programs link comes from a package it depends on.
    const auto extracted = run_program({"dpkg-deb", "-x", debs[0].string(), dir.file("turinys")});
    ASSERT_EQ(extracted.exit_code, 0) << extracted.output;
    // Each library the packaged files need, with the folder the loader finds
    // it in here (e.g. x86_64-linux-gnu), which tells dpkg's copy apart from
    // another architecture's.
    std::map<std::string, std::string> needed;
    for (const std::string& file : files_under(dir / "turinys")) {
        if (!is_elf(dir / "turinys" / file)) continue;
        const auto ldd = run_program({"ldd", (dir / "turinys" / file).string()});
        for (const std::string& library : dynamic_entries(dir / "turinys" / file, "NEEDED")) {
            if (library.starts_with("libvelmora")) continue;
            const fs::path path = found_at(ldd.output, library);
            ASSERT_FALSE(path.empty()) << library << " not found: " << ldd.output;
            needed[library] = path.parent_path().filename().string();
        }
    }
    ASSERT_FALSE(needed.empty());
    for (const auto& [library, folder] : needed) {
        const auto owner = run_program({"dpkg", "-S", "*/" + folder + "/" + library});
        ASSERT_EQ(owner.exit_code, 0) << library << ": " << owner.output;
        const std::string package = owner.output.substr(0, owner.output.find_first_of(":,"));
        EXPECT_TRUE(depends.count(package)) << library << " comes from " << package;
    }
}

TEST_F(Host, TellsItsVersionAndTakesEveryOptionInBothForms) {
    const auto version = run({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.output, "velmora-host " VELMORA_VERSION "\n");

    run({"--window", "3", "--text"});  // makes the demo database, which it says once
    const auto spaced = run({"--window", "3", "--company", "NORQ", "--user", "5", "--text"});
    const auto joined = run({"--window=3", "--company=NORQ", "--user=5", "--text"});
    EXPECT_EQ(joined.exit_code, 0) << joined.output;
    EXPECT_EQ(joined.output, spaced.output);

    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--window=x"}, "--window takes a whole number, not \"x\""},
        {{"--text=1"}, "--text takes no value"},
        {{"--colour=red"}, "unknown option --colour=red"},
        {{"--window"}, "--window takes a value"},
    };
    for (const auto& [args, message] : refused) {
        const auto r = run(args);
        EXPECT_EQ(r.exit_code, 2) << args[0];
        EXPECT_NE(r.output.find(message), std::string::npos) << r.output;
    }
}

// The windows opened on a desktop (here off screen): the person sees them,
// not the scenario command that opened them.
TEST_F(Host, ADesktopStartPrintsNoCommand) {
    const auto r = run({"--screenshot=" + dir.file("langas.png")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(r.output.find("> start"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(dir / "langas.png"));
}

}  // namespace
}  // namespace velmora
