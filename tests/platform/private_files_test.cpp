// The user's records on disk: the log, settings, databases, documents and
// downloaded copies are created readable by their owner alone, in folders
// only the owner can enter, whatever the umask.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/private_files.h"
#include "platform/ftp/ftp_client.h"
#include "platform/log/log.h"
#include "platform/office/document.h"
#include "platform/settings/ini_store.h"
#include "store/schema/migrations.h"
#include "support/ftp_server.h"
#include "support/office_fixtures.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The widest umask a user may have: nothing taken away.
class OpenUmask {
  public:
    OpenUmask() : previous_(::umask(0)) {}
    ~OpenUmask() { ::umask(previous_); }
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

  private:
    mode_t previous_;
};

unsigned mode_of(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

struct Made {
    const char* what;
    // Writes the file under `base`, in a folder it makes; returns the file.
    std::function<fs::path(const fs::path& base)> make;
};

TEST(PrivateFiles, EveryRecordIsTheOwnersAloneInAFolderOfTheOwners) {
    testing::FtpServer server;
    testing::write_file(server.root() / "priedas.pdf", "%PDF-1.4 priedas");
    testing::TempDir templates;
    testing::write_word_file(templates / "sablonas.dotx", "<w:p><w:r><w:t>Tekstas</w:t></w:r></w:p>", true);

    const Made cases[] = {
        {"the log",
         [](const fs::path& base) {
             const fs::path file = base / "state" / "velmora.log";
             const log::Sink previous = log::set_sink([](log::Level, std::string_view) {});
             const fs::path before = log::file();
             log::set_file(file);
             log::warning("pirmas įrašas");
             log::set_file(before);
             log::set_sink(previous);
             return file;
         }},
        {"settings",
         [](const fs::path& base) {
             const fs::path file = base / "settings" / "velmora.ini";
             settings::IniStore(file).set("PARAMETRAI", "Miestas", "Vilnius");
             return file;
         }},
        {"a database",
         [](const fs::path& base) {
             const fs::path file = base / "duomenys" / "registras.db";
             std::error_code ec;
             files::create_private_folders(file.parent_path(), ec);
             store::create_database(file.string());
             return file;
         }},
        {"a filled document",
         [&](const fs::path& base) {
             const fs::path file = base / "dokumentas" / "Isakymas.docx";
             std::error_code ec;
             files::create_private_folders(file.parent_path(), ec);
             office::Document::from_template(templates / "sablonas.dotx").save(file);
             return file;
         }},
        {"a downloaded attachment",
         [&](const fs::path& base) {
             const fs::path file = base / "Downloaded" / "priedas.pdf";
             std::error_code ec;
             files::create_private_folders(file.parent_path(), ec);
             ftp::Client client;
             client.host("ftp://" + server.host());
             client.user(server.user());
             client.password(server.password());
             client.connect();
             client.download("priedas.pdf", file);
             return file;
         }},
    };
    OpenUmask open_umask;
    for (const Made& made : cases) {
        testing::TempDir dir;
        const fs::path file = made.make(dir.path());
        ASSERT_TRUE(fs::is_regular_file(file)) << made.what;
        EXPECT_EQ(mode_of(file), 0600u) << made.what;
        EXPECT_EQ(mode_of(file.parent_path()), 0700u) << made.what;
    }
}

TEST(PrivateFiles, FoldersAreMadeTheOwnersAloneAndThoseThereAreLeftAsTheyAre) {
    OpenUmask open_umask;
    testing::TempDir dir;
    fs::create_directory(dir / "yra");
    fs::permissions(dir / "yra", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    std::error_code ec;
    files::create_private_folders(dir / "yra" / "nauja" / "gilesne", ec);
    ASSERT_FALSE(ec) << ec.message();
    EXPECT_EQ(mode_of(dir / "yra"), 0750u);
    EXPECT_EQ(mode_of(dir / "yra" / "nauja"), 0700u);
    EXPECT_EQ(mode_of(dir / "yra" / "nauja" / "gilesne"), 0700u);

    // A file where a folder should be is a failure, not a folder.
    testing::write_file(dir / "failas", "x");
    files::create_private_folders(dir / "failas" / "vidus", ec);
    EXPECT_TRUE(ec);
}

}  // namespace
}  // namespace velmora
