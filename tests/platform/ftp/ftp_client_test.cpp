/*
 * Drives ftp::Client against a test FTP server, covering folder moves, uploads, downloads, lookups
 * and removal. Every failure ends as an ftp::Error whose kind names what went wrong. The server's
 * misbehave switch makes it hostile in one chosen way. The tests check that the client's limits,
 * timeout and progress hook end such transfers quickly and leave no partial file, locally or on
 * the server. A second fixture puts the server behind TLS with a certificate signed by a test
 * authority, and checks that the client verifies it, reports unusable CA files by their own cause,
 * and never falls back to plain FTP.
 */
#include "platform/ftp/ftp_client.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "support/ftp_server.h"
#include "support/temp_dir.h"
#include "support/test_ca.h"

namespace velmora {
namespace {

using testing::read_file;
using testing::write_file;

// Each test gets a fresh server, an empty local folder and an unconnected client; log_in has to
// run before any request.
struct FtpClient : ::testing::Test {
    testing::FtpServer server;
    testing::TempDir local;
    ftp::Client client;

    void log_in() {
        client.host("ftp://" + server.host());
        client.user(server.user());
        client.password(server.password());
        client.connect();
    }
};

TEST_F(FtpClient, UploadsIntoACreatedFolderAndDownloadsItBack) {
    log_in();
    std::string content(200000, '\0');
    // Since 7 is odd, i * 7 runs through all 256 byte values, NUL included, so a transfer that
    // alters bytes or stops at a zero shows up in the comparison.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    write_file(local / "Ataskaita.pdf", content);

    // Leading and trailing slashes are accepted, and the intermediate att folder is created along
    // the way.
    client.create_folder("/att/docs/");
    EXPECT_EQ(client.folder(), "");  // making a folder does not move there
    client.change_folder("/att/docs");
    // folder() gives the path relative to the login folder, with no leading or trailing slash.
    EXPECT_EQ(client.folder(), "att/docs");
    client.upload(local / "Ataskaita.pdf", "Ataskaita_4821.pdf");
    EXPECT_EQ(read_file(server.root() / "att" / "docs" / "Ataskaita_4821.pdf"), content);
    EXPECT_TRUE(client.exists("Ataskaita_4821.pdf"));
    EXPECT_FALSE(client.exists("Ataskaita_4822.pdf"));

    // The same connection serves several transfers; a second upload replaces.
    write_file(local / "b.txt", "antra");
    // Uploading to a name that already exists replaces its content, so the download brings back
    // "antra" and not the PDF bytes.
    client.upload(local / "b.txt", "Ataskaita_4821.pdf");
    client.download("Ataskaita_4821.pdf", local / "back.pdf");
    EXPECT_EQ(read_file(local / "back.pdf"), "antra");
    client.disconnect();
    EXPECT_FALSE(client.connected());
}

// Before an upload the client asks whether its name is taken: a server that
// knows no SIZE answers by its listing, or every name would seem taken.
TEST_F(FtpClient, ALookUpOnAServerWithoutSizeReadsItsListing) {
    server.misbehave(testing::Hostility::NoSize);
    write_file(local / "a.txt", "a");
    log_in();
    client.create_folder("docs");
    client.change_folder("docs");
    client.upload(local / "a.txt", "Įsakymas dėl #1_4821.txt");
    EXPECT_TRUE(client.exists("Įsakymas dėl #1_4821.txt"));
    EXPECT_FALSE(client.exists("Įsakymas dėl #1_4822.txt"));
    // Only whole names count: an entry that merely begins with "Įsakymas" does not make that name
    // exist.
    EXPECT_FALSE(client.exists("Įsakymas"));
}

TEST_F(FtpClient, FolderNamesAreRelativeToTheLoginFolderWhateverTheirSlashes) {
    log_in();
    client.create_folder("att/docs");
    for (const char* name : {"att/docs", "/att/docs/", "att/docs/", "att//docs"}) {
        // Going back to the login folder first means each spelling is read from the same place,
        // not relative to the one before.
        client.change_folder("");
        client.change_folder(name);
        EXPECT_EQ(client.folder(), "att/docs") << name;
    }
}

TEST_F(FtpClient, NamesWithBlanksAndLithuanianLettersTravelWhole) {
    log_in();
    write_file(local / "a.txt", "x");
    client.upload(local / "a.txt", "Įsakymas dėl #1.txt");
    EXPECT_TRUE(std::filesystem::exists(server.root() / "Įsakymas dėl #1.txt"));
}

TEST_F(FtpClient, RemovesOnlyTheNamedFileOfTheCurrentFolder) {
    log_in();
    write_file(local / "a.txt", "x");
    client.create_folder("att/docs");
    // A file with the same name one folder up shows that remove acts only on the current folder.
    client.upload(local / "a.txt", "Įsakymas dėl #1.txt");  // the same name one folder up
    client.change_folder("att/docs");
    for (const char* name : {"Įsakymas dėl #1.txt", "kitas.txt"}) client.upload(local / "a.txt", name);

    client.remove("Įsakymas dėl #1.txt");
    EXPECT_FALSE(std::filesystem::exists(server.root() / "att" / "docs" / "Įsakymas dėl #1.txt"));
    EXPECT_TRUE(std::filesystem::exists(server.root() / "att" / "docs" / "kitas.txt"));
    EXPECT_TRUE(std::filesystem::exists(server.root() / "Įsakymas dėl #1.txt"));
    client.remove("Įsakymas dėl #1.txt");  // gone already: no error
    EXPECT_TRUE(client.exists("kitas.txt")) << "the connection serves on";
    // Empty names, "..", path parts and backslashes are refused before anything is removed, as the
    // surviving kitas.txt shows.
    for (const char* bad : {"", "..", "../kitas.txt", "a\\b.txt"})
        EXPECT_THROW(client.remove(bad), ftp::Error) << bad;
    EXPECT_TRUE(std::filesystem::exists(server.root() / "att" / "docs" / "kitas.txt"));
}

TEST_F(FtpClient, FailuresAreTypedAndLeaveLocalFilesAlone) {
    log_in();
    write_file(local / "keep.txt", "senas");
    try {
        // The target already holds "senas", and a failed download has to leave it untouched.
        client.download("nera.txt", local / "keep.txt");
        FAIL() << "no error";
    } catch (const ftp::Error& e) {
        EXPECT_EQ(e.kind, ftp::ErrorKind::NotFound);
    }
    EXPECT_EQ(read_file(local / "keep.txt"), "senas");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local.path()), {}), 1);  // no partial file

    try {
        client.change_folder("nera");
        FAIL() << "no error";
    } catch (const ftp::Error& e) {
        EXPECT_EQ(e.kind, ftp::ErrorKind::Folder);
    }
    try {
        // A missing local source is a Local error, kept apart from a server-side NotFound.
        client.upload(local / "missing.txt", "x.txt");
        FAIL() << "no error";
    } catch (const ftp::Error& e) {
        EXPECT_EQ(e.kind, ftp::ErrorKind::Local);
    }
    // Upload names follow the same rules as remove, and a breach is reported as Usage.
    for (const char* bad : {"", "..", "a/b.txt", "a\\b.txt"}) {
        try {
            client.upload(local / "keep.txt", bad);
            FAIL() << bad;
        } catch (const ftp::Error& e) {
            EXPECT_EQ(e.kind, ftp::ErrorKind::Usage) << bad;
        }
    }
}

TEST_F(FtpClient, ABadLoginIsALoginErrorThatNeverShowsThePassword) {
    std::vector<std::string> logged;
    const log::Sink previous = log::set_sink([&](log::Level, std::string_view m) { logged.emplace_back(m); });
    // With no scheme the host is plain FTP.
    client.host(server.host());
    client.user(server.user());
    client.password("Blogas-Slaptazodis-77");
    try {
        client.connect();
        FAIL() << "no error";
    } catch (const ftp::Error& e) {
        EXPECT_EQ(e.kind, ftp::ErrorKind::Login);
        // The wrong password must appear neither in the error text nor in any line the sink
        // caught.
        EXPECT_EQ(std::string(e.what()).find("Blogas-Slaptazodis-77"), std::string::npos);
    }
    // The earlier sink is put back before the checks, so the capture covers only the login
    // attempt.
    log::set_sink(previous);
    EXPECT_FALSE(client.connected());
    for (const auto& line : logged) EXPECT_EQ(line.find("Blogas-Slaptazodis-77"), std::string::npos);
}

TEST_F(FtpClient, NoServerIsAConnectError) {
    ftp::Client c;
    c.host("127.0.0.1:1");  // nothing listens on port 1 on loopback
    // Five seconds bound the attempt in case the connection hangs instead of being refused.
    c.timeout(std::chrono::seconds(5));
    try {
        c.connect();
        FAIL() << "no error";
    } catch (const ftp::Error& e) {
        EXPECT_EQ(e.kind, ftp::ErrorKind::Connect);
    }
    EXPECT_THROW(c.upload(local / "a", "a"), ftp::Error);  // not connected: Usage
}

// Sorted file names of one folder, so that listings compare the same whatever order the directory
// gives.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Runs a request that should throw ftp::Error and returns the error's kind. If nothing is thrown
// it records a failure and returns Usage, which none of the callers expects, so their comparison
// fails as well.
ftp::ErrorKind failure_of(const std::function<void()>& request) {
    try {
        request();
    } catch (const ftp::Error& e) {
        return e.kind;
    }
    ADD_FAILURE() << "no error";
    return ftp::ErrorKind::Usage;
}

// Each way a server can misbehave ends the download by its own limit, as
// its own kind of failure, soon, and leaves the local folder as it was.
TEST_F(FtpClient, AHostileDownloadEndsAtItsLimitAndLeavesNoPartialFile) {
    using namespace std::chrono_literals;
    // Each case keeps every limit loose except the one its misbehaviour should trip: max_bytes for
    // Endless, total for Trickle, stall for Silent. Dropping trips none of them and ends as a
    // broken Transfer.
    struct Case {
        testing::Hostility how;
        ftp::Limits limits;
        ftp::ErrorKind kind;
    };
    const Case cases[] = {
        {testing::Hostility::Endless,
         {.max_bytes = 1 << 20, .stall = 5s, .total = 5s},
         ftp::ErrorKind::TooLarge},
        {testing::Hostility::Trickle,
         {.max_bytes = 1 << 20, .stall = 5s, .total = 1200ms},
         ftp::ErrorKind::TimedOut},
        {testing::Hostility::Silent,
         {.max_bytes = 1 << 20, .stall = 700ms, .total = 5s},
         ftp::ErrorKind::Stalled},
        {testing::Hostility::Dropping,
         {.max_bytes = 1 << 20, .stall = 5s, .total = 5s},
         ftp::ErrorKind::Transfer},
    };
    // The file's 100000 bytes sit well under the 1048576 of max_bytes, so only an endless stream
    // reaches that limit.
    write_file(server.root() / "a.pdf", std::string(100000, 'a'));
    write_file(local / "a.pdf", "senas");
    log_in();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        server.misbehave(c.how);
        client.limits(c.limits);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(failure_of([&] { client.download("a.pdf", local / "a.pdf"); }), c.kind);
        // Four seconds is under the five-second limits a case does not test, so a pass shows that
        // the intended limit ended the transfer.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
        // Only the old a.pdf stays: no temporary or partial file remains beside it.
        EXPECT_EQ(names_in(local.path()), std::vector<std::string>{"a.pdf"});
        EXPECT_EQ(read_file(local / "a.pdf"), "senas");
    }
    server.misbehave(testing::Hostility::None);
    // max_bytes equals the file's size exactly, so a file at the limit is still taken; stall and
    // total keep their defaults.
    client.limits({.max_bytes = 100000});
    client.download("a.pdf", local / "a.pdf");
    EXPECT_EQ(read_file(local / "a.pdf"), std::string(100000, 'a')) << "the client serves on, to the limit";
}

TEST_F(FtpClient, AnUploadAboveTheSizeLimitIsRefusedBeforeAByteIsSent) {
    write_file(local / "a.pdf", std::string(2000, 'a'));
    log_in();
    client.limits({.max_bytes = 1000});
    // The 2000-byte file exceeds max_bytes of 1000 and is refused by size, so no file is created
    // on the server.
    EXPECT_EQ(failure_of([&] { client.upload(local / "a.pdf", "a.pdf"); }), ftp::ErrorKind::TooLarge);
    EXPECT_FALSE(std::filesystem::exists(server.root() / "a.pdf"));
    // Raising the limit to the file's exact size admits it, so the limit is inclusive.
    client.limits({.max_bytes = 2000});
    client.upload(local / "a.pdf", "a.pdf");
    EXPECT_EQ(read_file(server.root() / "a.pdf"), std::string(2000, 'a'));
}

// An upload that a server takes too slowly, or breaks off, ends by its limit
// or as broken, soon, and leaves no part of the file on the server: a part
// there would stay named by no record. A file small enough to be sent at once
// leaves the client waiting for the server's word that it arrived, which the
// limits bound too.
TEST_F(FtpClient, AHostileUploadEndsAtItsLimitAndLeavesNoPartOnTheServer) {
    using namespace std::chrono_literals;
    // The 200000-byte cases cover a file sent at once, which then waits for the server's reply;
    // the 3000000-byte cases cover a transfer still sending when it ends.
    struct Case {
        testing::Hostility how;
        std::size_t size;
        ftp::Limits limits;
        ftp::ErrorKind kind;
    };
    const Case cases[] = {
        {testing::Hostility::SlowUpload, 3000000, {.stall = 5s, .total = 1500ms}, ftp::ErrorKind::TimedOut},
        {testing::Hostility::SlowUpload, 200000, {.stall = 5s, .total = 1500ms}, ftp::ErrorKind::TimedOut},
        {testing::Hostility::SlowUpload, 200000, {.stall = 700ms, .total = 5s}, ftp::ErrorKind::Stalled},
        {testing::Hostility::FullDisk, 200000, {.stall = 5s, .total = 5s}, ftp::ErrorKind::ServerFull},
        {testing::Hostility::DroppingUpload, 3000000, {.stall = 5s, .total = 5s}, ftp::ErrorKind::Transfer},
    };
    // Shorter than the limits: only the limits end a transfer.
    client.timeout(1s);
    log_in();
    client.create_folder("docs");
    client.change_folder("docs");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.how) << ", " << c.size << " bytes");
        // Each case rewrites the local file at its own size.
        write_file(local / "a.pdf", std::string(c.size, 'a'));
        server.misbehave(c.how);
        client.limits(c.limits);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(failure_of([&] { client.upload(local / "a.pdf", "a_1234.pdf"); }), c.kind);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
        // The docs folder has to stay empty: no part of the upload is left under any name.
        EXPECT_TRUE(names_in(server.root() / "docs").empty());
    }
    server.misbehave(testing::Hostility::None);
    // The last case left a 3000000-byte local file, and with a well-behaved server it now arrives
    // whole under the last case's five-second limits.
    client.upload(local / "a.pdf", "a_1234.pdf");
    EXPECT_EQ(read_file(server.root() / "docs" / "a_1234.pdf").size(), 3000000u) << "the client serves on";
}

// The hook runs while the client waits, and stops the request when it says so.
TEST_F(FtpClient, TheProgressHookSeesTheBytesAndCancels) {
    // Trickle sends slowly, so the hook is called at small byte counts.
    server.misbehave(testing::Hostility::Trickle);
    write_file(server.root() / "a.pdf", std::string(1000, 'a'));
    log_in();
    std::vector<std::uint64_t> seen;
    // Returning false stops the request: bytes < 2 lets 0 and 1 pass and stops at 2, which is why
    // the last count seen is 2.
    client.progress([&](std::uint64_t bytes) {
        seen.push_back(bytes);
        return bytes < 2;
    });
    EXPECT_EQ(failure_of([&] { client.download("a.pdf", local / "a.pdf"); }), ftp::ErrorKind::Cancelled);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 2u);
    // The counts passed to the hook never go backward.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // The folder started empty and stays empty: a cancelled download leaves not even a partial
    // file.
    EXPECT_TRUE(names_in(local.path()).empty());
}

// A partial file that no download holds was left by a process that ended
// mid-transfer: the next download of that name removes it. One that a running
// download holds, and files that only look alike, stay.
TEST_F(FtpClient, AnAbandonedPartialFileGoesWithTheNextDownloadOfItsName) {
    write_file(server.root() / "a.pdf", "naujas");
    // Only files named after the same target with a digits-only number in the middle count as its
    // partial files; x1 is not all digits, and b.pdf is another target.
    for (const char* name : {"a.pdf.123456.part", "a.pdf.654321.part", "a.pdf.x1.part", "b.pdf.123456.part"})
        write_file(local / name, "dalis");
    // An exclusive flock marks the file as held by a running download; LOCK_NB makes the test fail
    // at once instead of waiting if the lock cannot be had.
    const int held = ::open((local / "a.pdf.654321.part").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    log_in();
    client.download("a.pdf", local / "a.pdf");
    ::close(held);
    // Only a.pdf.123456.part, well formed and unlocked, has gone.
    EXPECT_EQ(names_in(local.path()),
              (std::vector<std::string>{"a.pdf", "a.pdf.654321.part", "a.pdf.x1.part", "b.pdf.123456.part"}));
    EXPECT_EQ(read_file(local / "a.pdf"), "naujas");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// An FTPS server whose certificate the test's own authority signed.
struct FtpsClient : ::testing::Test {
    // Declared before server, because server's initialiser calls authority.server() and members
    // are built in declaration order.
    testing::TestCa authority;
    testing::FtpServer server{authority.server()};
    testing::TempDir local;
    ftp::Client client;

    // Sets the host, CA file and credentials without connecting, so each case can reconfigure the
    // same client.
    void set_up(const std::string& host, const std::filesystem::path& ca) {
        client.host(host);
        client.ca_file(ca);
        client.user(server.user());
        client.password(server.password());
    }
};

TEST_F(FtpsClient, WithTheRightAuthorityEveryRequestGoesOverTls) {
    set_up("ftps://" + server.host(), authority.ca());
    EXPECT_TRUE(client.tls());
    client.connect();
    client.create_folder("att/docs");
    client.change_folder("att/docs");
    write_file(local / "Sutartis.docx", "užšifruota");
    client.upload(local / "Sutartis.docx", "Sutartis_1234.docx");
    EXPECT_EQ(read_file(server.root() / "att" / "docs" / "Sutartis_1234.docx"), "užšifruota");
    client.download("Sutartis_1234.docx", local / "atgal.docx");
    EXPECT_EQ(read_file(local / "atgal.docx"), "užšifruota");
    client.remove("Sutartis_1234.docx");
    EXPECT_FALSE(client.exists("Sutartis_1234.docx"));
}

// A server that does not prove itself is refused before the login: nothing
// reaches it, and the client never tries plain FTP instead.
TEST_F(FtpsClient, AServerNoAuthorityOfOursVouchesForIsRefused) {
    testing::FtpServer plain;
    const struct {
        const char* name;
        std::string host;
        std::filesystem::path ca;
    } cases[] = {
        {"another authority", "ftps://" + server.host(), authority.other_ca()},
        {"the system's authorities", "ftps://" + server.host(), ""},
        {"a server without TLS", "ftps://" + plain.host(), authority.ca()},
    };
    std::vector<std::string> logged;
    const log::Sink previous = log::set_sink([&](log::Level, std::string_view m) { logged.emplace_back(m); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_up(c.host, c.ca);
        try {
            client.connect();
            ADD_FAILURE() << "connected";
        } catch (const ftp::Error& e) {
            EXPECT_EQ(e.kind, ftp::ErrorKind::Certificate) << e.what();
            // The password must not leak into the error, even though it was set before connect.
            EXPECT_EQ(std::string(e.what()).find(server.password()), std::string::npos);
        }
        EXPECT_FALSE(client.connected());
    }
    log::set_sink(previous);
    for (const auto& line : logged) EXPECT_EQ(line.find(server.password()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(server.root()));
    EXPECT_TRUE(std::filesystem::is_empty(plain.root()));
}

// A CA file the client cannot use is told as that, with the system's answer
// where it gave one, never as the server's false certificate; the server is
// never asked.
TEST_F(FtpsClient, ACaFileThatCannotBeUsedIsToldAsWhatIsWrongWithIt) {
    // A folder named like a PEM file, whose cause should be is_a_directory and not a certificate
    // error.
    std::filesystem::create_directory(local / "folder.pem");
    write_file(local / "notes.pem", "not a certificate\n");
    write_file(local / "broken.pem", "-----BEGIN CERTIFICATE-----\nbroken\n-----END CERTIFICATE-----\n");
    const struct {
        const char* file;
        // The system's error where one exists; left empty for files that open but do not hold a
        // usable certificate.
        std::error_code cause;
    } cases[] = {
        {"none.pem", std::make_error_code(std::errc::no_such_file_or_directory)},
        {"folder.pem", std::make_error_code(std::errc::is_a_directory)},
        {"notes.pem", {}},
        {"broken.pem", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        set_up("ftps://" + server.host(), local / c.file);
        try {
            client.connect();
            ADD_FAILURE() << "connected";
        } catch (const ftp::Error& e) {
            EXPECT_EQ(e.kind, ftp::ErrorKind::CaFile) << e.what();
            EXPECT_EQ(e.cause, c.cause) << e.what();
            // The message names the CA file's full path, so the reader knows which file to fix.
            EXPECT_NE(std::string(e.what()).find((local / c.file).string()), std::string::npos) << e.what();
        }
        EXPECT_FALSE(client.connected());
    }
    EXPECT_TRUE(std::filesystem::is_empty(server.root()));
}

TEST_F(FtpsClient, PlainFtpIsOnlyWhatTheHostNames) {
    for (const char* host : {"ftp://h", "h:21", "h"}) {
        client.host(host);
        EXPECT_FALSE(client.tls()) << host;
    }
    // The TLS server refuses a plain login; the client does not retry over TLS.
    set_up(server.host(), authority.ca());
    // A plain login to the TLS server is refused, and no TLS retry follows.
    EXPECT_THROW(client.connect(), ftp::Error);
    EXPECT_FALSE(client.connected());
}

}  // namespace
}  // namespace velmora
