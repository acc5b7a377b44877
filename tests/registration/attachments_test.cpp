// The attachments of the registration window against a real FTP server on
// loopback: attach, save, list again, open (download and the desktop), edit
// the copy and save, remove; the check before saving; the two lists of a
// listing row; the names of stored files.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/progress_window.h"
#include "common/window_registry.h"
#include "data/procedure_call.h"
#include "platform/log/log.h"
#include "platform/settings/store.h"
#include "platform/shell/desktop.h"
#include "registration/documents/attachment_ftp.h"
#include "registration/documents/attachment_names.h"
#include "registration/kind_numbers.h"
#include "registration/window_helpers.h"
#include "registration_fixture.h"
#include "store/sql/database.h"
#include "support/ftp_server.h"
#include "support/small_disk.h"
#include "support/test_ca.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using std::filesystem::perms;
using testing::read_file;
using testing::write_file;

// Records what the desktop was asked to open.
struct RecordingDesktop : shell::DesktopService {
    // Every path the window asked the desktop to open, in call order; tests read the copy's place
    // and contents from here.
    std::vector<std::filesystem::path> opened;
    // When set, open throws shell::Error, as a desktop with no program for the file would, and
    // nothing is recorded.
    bool refuse = false;
    void open(const std::filesystem::path& file) override {
        if (refuse) throw shell::Error("no program for " + file.string());
        opened.push_back(file);
    }
    // Printing is not exercised here, so it always reports failure.
    bool print(const std::filesystem::path&) override { return false; }
};

// RegistrationWindow pointed at a loopback FTP server. set_up writes the server's address and
// login into module_values and sets /att as the attachment folder, and app is the base folder that
// downloaded copies go under.
struct Attachments : RegistrationWindow {
    testing::FtpServer server;
    // Members are built in declaration order before the body runs, so set_up can read app as well
    // as server; server gets TLS only when a certificate is passed.
    explicit Attachments(const testing::ServerCertificate& tls = {}) : server(tls) { set_up(); }
    testing::TempDir files;  // the user's own files
    testing::TempDir app;    // the component's base folder
    std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();
    // Installs the recording desktop for the fixture's lifetime and keeps the one it replaced,
    // which the destructor puts back.
    std::shared_ptr<shell::DesktopService> previous_desktop = shell::set_desktop_service(desktop);
    // How many of user.boxes() new_boxes has already reported.
    std::size_t seen_boxes = 0;

    void set_up() {
        auto& m = module_values();
        m.mFTP_naudojimas = 1;
        m.mDD_FTP_SERV = "ftp://" + server.host();
        // Index 0 holds the user and index 1 the password; tests overwrite index 1 to make the
        // login fail.
        m.mDD_FTP_PAR = {server.user(), server.password()};
        // Uploads land under server.root()/att/docs, which stored and server_files read straight
        // from disk.
        m.mDD_FTP_IMG_DIR = "/att";
        m.mAppPath_Dir = app.path().string();
    }
    ~Attachments() override { shell::set_desktop_service(previous_desktop); }

    std::filesystem::path stored(const std::string& name) const {
        return server.root() / "att" / "docs" / name;
    }
    // Writes the content into the user's folder and returns the full path as text, ready to be
    // given as the file dialog's answer.
    std::string file(const std::string& name, const std::string& content) {
        write_file(files / name, content);
        return files.file(name);
    }
    // Queues the path as the answer to the file dialog before clicking m_Prisegti_faila; clicking
    // with nothing queued stands for a cancelled dialog.
    void attach(frm_reg_Registras& w, const std::string& path) {
        user.answer_file({path});
        user.click(w.m_Prisegti_faila);
    }
    // The texts of the boxes shown since the last call.
    std::vector<std::string> new_boxes() {
        std::vector<std::string> out;
        // Moves seen_boxes to the end, so a second call with no new box in between returns an
        // empty vector.
        for (; seen_boxes < user.boxes().size(); ++seen_boxes)
            out.push_back(user.boxes()[seen_boxes].request.text);
        return out;
    }
    // Opens the window on the kVeiklos_isakymai kind, starts a new record, and drops the boxes
    // shown so far so that each test sees only its own.
    frm_reg_Registras& new_record() {
        frm_reg_Registras& w = open();
        switch_to(registration::kVeiklos_isakymai);
        user.click(w.v_Nauja);
        new_boxes();
        return w;
    }
    // The stored files on the server, by name.
    std::vector<std::string> server_files() const {
        return testing::file_names(server.root() / "att" / "docs");
    }
    // Counts only entries in state 1.
    std::int32_t entries() { return sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long(); }
    // The stored names the store's file registrations name, by name.
    std::vector<std::string> registered() {
        // Opens the store file at path directly and sorts by stored_name, so comparisons do not
        // depend on insertion order.
        store::Database db = store::open_database(path);
        std::vector<std::string> out;
        for (const auto& r : db.query("SELECT stored_name FROM file_registrations ORDER BY stored_name").rows)
            out.push_back(r[0].to_string());
        return out;
    }
};

// Follows one file through its whole life. Attaching uploads and registers it at once, saving
// writes its path and registration id into the entry, listing shows it, and edit mode downloads a
// private copy and opens it. A changed copy is uploaded again under a new name that replaces the
// old one, and removing it empties the entry's lists while the server keeps the file.
TEST_F(Attachments, AFileIsStoredAtOnceSavedWithTheRecordListedAgainOpenedEditedAndRemoved) {
    frm_reg_Registras& w = new_record();
    // The entry id reserved for the new record; attach registers files under this id before the
    // record is ever saved.
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    const std::string path = file("Įsakymas dėl atostogų.docx", "pirmas");

    attach(w, path);
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 1);
    EXPECT_EQ(w.b_Failo_vardas.Text(), "Įsakymas dėl atostogų.docx");
    EXPECT_EQ(w.f_Failas.Caption(), "Atidaryti priedą");
    EXPECT_TRUE(w.m_Panaikinti_faila.Enabled());
    const auto row = document_values(w).Priedu_lentele.at(0);
    // Busena is "0" right after attaching, and becomes "3" once a local copy is opened.
    EXPECT_EQ(row.Busena, "0");
    // The Latin stem, "_", four digits from 1000, the extension.
    const std::string stem = "Isakymas_del_atostogu_";
    // For this file that is 22 characters of stem, 4 digits and 5 for ".docx", 31 in all.
    ASSERT_EQ(row.FTP_vardas.size(), stem.size() + 4 + 5) << row.FTP_vardas;
    EXPECT_EQ(row.FTP_vardas.substr(0, stem.size()), stem);
    EXPECT_EQ(row.FTP_vardas.substr(stem.size() + 4), ".docx");
    const std::string number = row.FTP_vardas.substr(stem.size(), 4);
    // The digits must be plain digits without a leading zero, which keeps the number between 1000
    // and 9999.
    EXPECT_TRUE(number.find_first_not_of("0123456789") == std::string::npos && number[0] != '0') << number;
    EXPECT_EQ(read_file(stored(row.FTP_vardas)), "pirmas");
    // leading_number of FTP_ID is the file_registrations id of this upload.
    const std::int32_t id = leading_number(row.FTP_ID);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 1) << "one registration per attach";
    EXPECT_EQ(sql("SELECT entry_id FROM file_registrations WHERE id = $1", {id}).to_long(), reserved);
    EXPECT_EQ(sql("SELECT original_name FROM file_registrations WHERE id = $1", {id}).to_string(),
              "Įsakymas dėl atostogų.docx");
    // With no type chosen, the registration takes the ItemData of the first item in
    // b_Dokumento_tipas.
    EXPECT_EQ(sql("SELECT document_type_id FROM file_registrations WHERE id = $1", {id}).to_long(),
              w.b_Dokumento_tipas.ItemData(0))
        << "no type chosen: the first";

    w.t_Antraste.Text("Dėl atostogų");
    user.click(w.m_Issaugoti);
    // The entry stores the user's original local path, not the stored name, together with the
    // registration id.
    EXPECT_EQ(sql("SELECT attachment_paths FROM entries WHERE id = $1", {reserved}).to_string(), path);
    EXPECT_EQ(sql("SELECT ftp_file_ids FROM entries WHERE id = $1", {reserved}).to_string(),
              std::to_string(id));
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0) << "the next new record starts without attachments";
    // Writing the attachment values again with row -1 after the save must leave the path value
    // empty, which shows that the table was cleared.
    w.Priedu_irasymas_i_sarasa(6, 11, -1);
    EXPECT_EQ(value_to_text(record_values(w).Irasomos_reiksmes[7]), "") << "and saves none of the last one's";

    // Listed again: view mode shows the attachment, edit mode opens it.
    user.click(w.v_Nauja);
    ASSERT_FALSE(record_values(w).Naujas_irasas_tf);
    // The listing puts the newest entry first, so row 1 is the record just saved.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();  // newest first
    w.Iraso_rodymas(false);
    ASSERT_EQ(registration_values().mRegistro_ID, reserved);
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 1);
    EXPECT_EQ(w.b_Failo_vardas.Text(), "Įsakymas dėl atostogų.docx");
    new_boxes();
    user.double_click(w.f_Failas);
    // View mode refuses to open the attachment and calls no desktop program.
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Negalima atidaryti priedo peržiūros režime"});
    EXPECT_TRUE(desktop->opened.empty());

    user.click(w.m_Redaguoti);
    ASSERT_TRUE(record_values(w).Redagavimas_tf);
    user.double_click(w.f_Failas);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    ASSERT_EQ(desktop->opened.size(), 1u);
    const std::filesystem::path copy = desktop->opened[0];
    // Copies go under app/Ataskaitos/_WorkingFiles/Downloaded/<registration id>/<display name>, so
    // files with the same display name but different ids never share a folder.
    EXPECT_EQ(copy, app.path() / "Ataskaitos" / "_WorkingFiles" / "Downloaded" / std::to_string(id) /
                        "Įsakymas dėl atostogų.docx");
    EXPECT_EQ(read_file(copy), "pirmas");
    // The copy and the folders made for it are the user's alone.
    EXPECT_EQ(std::filesystem::status(copy).permissions(), perms::owner_read | perms::owner_write);
    for (const auto& folder : {copy.parent_path(), copy.parent_path().parent_path()})
        EXPECT_EQ(std::filesystem::status(folder).permissions(), perms::owner_all) << folder;
    // Busena "3", with Kelias pointing at the copy, marks the row as opened; opening it again is
    // refused with a box.
    EXPECT_EQ(document_values(w).Priedu_lentele.at(0).Busena, "3");
    EXPECT_EQ(document_values(w).Priedu_lentele.at(0).Kelias, copy.string());
    EXPECT_FALSE(module_values().mProgresas_rodomas);
    user.double_click(w.f_Failas);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Priedas jau atidarytas"});

    // The user edits the copy; the save stores it as a new file.
    write_file(copy, "antras");
    // Moving the modification time 2 s ahead makes the write visible to the save's change check
    // even on coarse file timestamps.
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) + std::chrono::seconds(2));
    user.click(w.m_Issaugoti);
    EXPECT_FALSE(record_values(w).Redagavimas_tf);
    const std::string ids = sql("SELECT ftp_file_ids FROM entries WHERE id = $1", {reserved}).to_string();
    // The changed copy is uploaded again and gets a new registration id, which replaces the old
    // one in ftp_file_ids.
    ASSERT_NE(ids, std::to_string(id));
    const std::string new_name =
        sql("SELECT stored_name FROM file_registrations WHERE id = $1", {std::stoi(ids)}).to_string();
    EXPECT_EQ(read_file(stored(new_name)), "antras");
    // The stored file of the first upload is removed once its replacement is saved.
    EXPECT_FALSE(std::filesystem::exists(stored(row.FTP_vardas))) << "the older copy is replaced";
    EXPECT_EQ(server_files(), std::vector<std::string>{new_name});

    // Removed: the record's lists become empty at the next save.
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    // The saved record is shown again before editing, so the removal acts on its listed
    // attachment.
    w.Iraso_rodymas(true);
    user.click(w.m_Redaguoti);
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 1);
    user.answer(ui::Answer::Yes);
    user.click(w.m_Panaikinti_faila);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Ar tikrai panaikinti šį prisegtą priedą?"});
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);
    EXPECT_FALSE(w.m_Panaikinti_faila.Enabled());
    EXPECT_FALSE(w.b_Dokumento_tipas.Visible());
    // With no attachment left, the frame's caption goes back to Failo_remelio_antraste_t.
    EXPECT_EQ(w.f_Failas.Caption(), w.Failo_remelio_antraste_t);
    user.click(w.m_Issaugoti);
    // Both lists are empty after the save, the paths and the registration ids alike.
    EXPECT_EQ(sql("SELECT attachment_paths FROM entries WHERE id = $1", {reserved}).to_string(), "");
    EXPECT_EQ(sql("SELECT ftp_file_ids FROM entries WHERE id = $1", {reserved}).to_string(), "");
    // A saved attachment taken off stays on the server as the record's history.
    EXPECT_EQ(server_files(), std::vector<std::string>{new_name});
}

// A record that is never saved leaves none of its files on the server, nor
// their registrations in the store, however its entry ends: "Baigti",
// unticking "Naujas" or closing the window, each asking first and answered
// "Ne".
TEST_F(Attachments, ANeverSavedRecordTakesItsFilesOffTheServer) {
    const auto baigti = [&](frm_reg_Registras& w) { return user.click(w.m_Atsaukti); };
    const auto naujas = [&](frm_reg_Registras& w) { return user.click(w.v_Nauja); };
    const auto close = [&](frm_reg_Registras& w) { return user.close(w); };
    // Three ways to end an unsaved new record; each returns whether the action went through, and
    // each runs on a fresh new_record.
    const std::vector<std::function<bool(frm_reg_Registras&)>> ends{baigti, naujas, close};
    // Baselines taken before any attach, which every ending must restore.
    const std::int32_t written = entries();
    const std::vector<std::string> registrations = registered();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        SCOPED_TRACE(i);
        frm_reg_Registras& w = new_record();
        attach(w, file("Raštas.pdf", "r"));
        attach(w, file("Priedas.txt", "p"));
        ASSERT_EQ(server_files().size(), 2u);
        // Each attach adds a registration at once, before any save.
        ASSERT_EQ(registered().size(), registrations.size() + 2);
        user.answer(ui::Answer::No);  // "Išsaugoti pakeitimus?"
        ASSERT_TRUE(ends[i](w)) << user.refusal();
        // Either the window has closed (not Loaded) or it is no longer in new-record mode.
        EXPECT_FALSE(w.Loaded() && record_values(w).Naujas_irasas_tf);
        EXPECT_EQ(server_files(), std::vector<std::string>{});
        EXPECT_EQ(registered(), registrations);
        EXPECT_EQ(entries(), written);
        // Each ending asks exactly once, and the No answer queued above answers that question.
        EXPECT_EQ(new_boxes(), std::vector<std::string>{"Išsaugoti pakeitimus?"});
    }
}

// A saved record keeps on the server exactly the files it names: a file
// attached and taken off again before the save is removed with the save, and
// its registration with it.
TEST_F(Attachments, AFileTakenOffBeforeTheSaveIsRemovedWithIt) {
    frm_reg_Registras& w = new_record();
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    attach(w, file("Klaidingas.pdf", "k"));
    attach(w, file("Tikras.pdf", "t"));
    // The second file's stored name is the one the save must keep.
    const std::string kept = document_values(w).Priedu_lentele[1].FTP_vardas;
    ASSERT_TRUE(user.choose(w.b_Failo_vardas, "Klaidingas.pdf")) << user.refusal();
    user.answer(ui::Answer::Yes);
    ASSERT_TRUE(user.click(w.m_Panaikinti_faila)) << user.refusal();
    // Taking a file off only changes the table; both files stay on the server until the save.
    EXPECT_EQ(server_files().size(), 2u) << "nothing leaves the server before the save";
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl priedų")) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Issaugoti)) << user.refusal();
    // The saved entry names only the kept file's registration id.
    EXPECT_EQ(
        sql("SELECT ftp_file_ids FROM entries WHERE id = $1", {reserved}).to_string(),
        std::to_string(sql("SELECT id FROM file_registrations WHERE stored_name = $1", {kept}).to_long()));
    EXPECT_EQ(server_files(), std::vector<std::string>{kept});
    EXPECT_EQ(registered(), std::vector<std::string>{kept});

    // The next record of the same new mode starts afresh: ending it keeps the saved one's file.
    attach(w, file("Kitas.pdf", "x"));
    // A No answer to the save question ends this second record unsaved, which must remove only its
    // own upload.
    user.answer(ui::Answer::No);  // "Išsaugoti pakeitimus?"
    ASSERT_TRUE(user.click(w.m_Atsaukti)) << user.refusal();
    EXPECT_EQ(server_files(), std::vector<std::string>{kept});
    EXPECT_EQ(registered(), std::vector<std::string>{kept});
}

// Editing a saved record: a file attached in the edit goes when the edit is
// given up, and its registration with it; the record's own files stay. A deleted record's files stay on the
// server too, named by their registrations, as the archive of the document.
TEST_F(Attachments, AnEditGivenUpOrARecordDeletedKeepsTheRecordsFiles) {
    frm_reg_Registras& w = new_record();
    const std::int32_t id = registration_values().mRezervuotas_ID;
    attach(w, file("Sutartis.pdf", "s"));
    const std::string saved = document_values(w).Priedu_lentele[0].FTP_vardas;
    ASSERT_TRUE(user.type(w.t_Antraste, "Dėl sutarties")) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Issaugoti)) << user.refusal();
    ASSERT_TRUE(user.click(w.v_Nauja)) << user.refusal();
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
    ASSERT_EQ(registration_values().mRegistro_ID, id);

    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    attach(w, file("Juodrastis.pdf", "j"));
    // The saved file plus the draft attached during the edit.
    ASSERT_EQ(server_files().size(), 2u);
    user.answer(ui::Answer::No);  // "Išsaugoti pakeitimus?"
    ASSERT_TRUE(user.click(w.m_Atsaukti)) << user.refusal();
    // Giving up the edit removes only the draft and its registration.
    EXPECT_EQ(server_files(), std::vector<std::string>{saved});
    EXPECT_EQ(registered(), std::vector<std::string>{saved});
    EXPECT_EQ(
        sql("SELECT ftp_file_ids FROM entries WHERE id = $1", {id}).to_string(),
        std::to_string(sql("SELECT id FROM file_registrations WHERE stored_name = $1", {saved}).to_long()));

    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
    ASSERT_TRUE(user.click(w.m_Redaguoti)) << user.refusal();
    user.answer(ui::Answer::Yes);
    // m_Trinti, answered Yes, deletes the entry row.
    ASSERT_TRUE(user.click(w.m_Trinti)) << user.refusal();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE id = $1", {id}).to_long(), 0);
    EXPECT_EQ(server_files(), std::vector<std::string>{saved});
    // The deleted entry's registration stays, so its stored file stays findable.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations WHERE stored_name = $1", {saved}).to_long(), 1);
}

// Cancelling the dialog, a failed login, FTP switched off, a missing file and a duplicate path
// each add nothing to the list, and only the last successful attach is registered.
TEST_F(Attachments, AFileThatCannotBeStoredIsNotAttached) {
    frm_reg_Registras& w = new_record();
    const std::string path = file("Ataskaita.pdf", "x");

    user.click(w.m_Prisegti_faila);  // the dialog cancelled
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);

    // A wrong password makes the login fail.
    module_values().mDD_FTP_PAR[1] = "neteisingas";
    attach(w, path);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Prisijungti prie ftp serverio nepavyko !!!"});
    // With FTP switched off, the attach is refused before any connection is made.
    module_values().mFTP_naudojimas = 0;
    attach(w, path);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"FTP serverio naudojimas išjungtas"});
    attach(w, files.file("nera.pdf"));
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 0);
    // The wrong password never appears in any log line.
    for (const auto& line : log) EXPECT_EQ(line.find("neteisingas"), std::string::npos) << line;

    module_values().mFTP_naudojimas = 1;
    module_values().mDD_FTP_PAR[1] = server.password();
    new_boxes();
    attach(w, files.file("nera.pdf"));  // a file that is not there
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Failo nėra ar atidaryti nepavyko !!!"});
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);

    attach(w, path);
    // Attaching the same path a second time is refused as a duplicate, which leaves one item and
    // one registration.
    attach(w, path);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Toks priedas jau prisegtas !!!"});
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 1);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 1);
}

// A stored name that is empty once its blanks are gone is never sent.
TEST_F(Attachments, AnUploadWithoutAStoredNameIsRefused) {
    frm_reg_Registras& w = new_record();
    new_boxes();
    // Refused before the server is asked: a server that would refuse the login
    // must not be reached.
    module_values().mDD_FTP_PAR[1] = "wrong";
    // An empty name and a blank-only name are both refused.
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE("'" + std::string(name) + "'");
        std::string path = file("Ataskaita.pdf", "x"), stored_as = name;
        EXPECT_FALSE(w.Failo_siuntimas_FTP(path, stored_as));
        // The refusal uses the missing-file box; had the server been reached, the wrong password
        // would have brought the login box instead.
        EXPECT_EQ(new_boxes(), std::vector<std::string>{"Failo nėra ar atidaryti nepavyko !!!"});
    }
}

// Some servers know no SIZE: the file attaches there as anywhere.
TEST_F(Attachments, AServerThatKnowsNoSizeTakesTheFile) {
    // The server answers no SIZE command, and the attach still completes with no box.
    server.misbehave(testing::Hostility::NoSize);
    frm_reg_Registras& w = new_record();
    attach(w, file("Sutartis.pdf", "S"));
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 1);
    EXPECT_EQ(server_files().size(), 1u);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 1);
}

// The same display name from two folders gets two stored names and two separate local copies.
TEST_F(Attachments, TwoFilesOfOneNameGetTheirOwnStoredNamesAndCopies) {
    frm_reg_Registras& w = new_record();
    std::filesystem::create_directory(files / "kitas");
    attach(w, file("Sutartis Nr 5.pdf", "A"));
    // This path has no file yet, so the attach fails and the list keeps one item until the file is
    // written.
    attach(w, (files / "kitas" / "Sutartis Nr 5.pdf").string());
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 1) << "the second file is missing yet";
    write_file(files / "kitas" / "Sutartis Nr 5.pdf", "B");
    new_boxes();
    attach(w, (files / "kitas" / "Sutartis Nr 5.pdf").string());
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 2);
    const auto& rows = document_values(w).Priedu_lentele;
    // The stored names differ although the display names match, and each server file keeps its own
    // content.
    EXPECT_NE(rows[0].FTP_vardas, rows[1].FTP_vardas);
    EXPECT_EQ(read_file(stored(rows[0].FTP_vardas)), "A");
    EXPECT_EQ(read_file(stored(rows[1].FTP_vardas)), "B");

    // Opening both shows two different copies, because each copy lives under its own registration
    // id.
    for (int i : {0, 1}) {
        w.b_Failo_vardas.ListIndex(i);
        user.double_click(w.f_Failas);
    }
    ASSERT_EQ(desktop->opened.size(), 2u);
    EXPECT_NE(desktop->opened[0], desktop->opened[1]);
    EXPECT_EQ(read_file(desktop->opened[0]), "A");
    EXPECT_EQ(read_file(desktop->opened[1]), "B");
}

TEST_F(Attachments, AProgramFileIsRefusedWhenAttachedAndSaysWhy) {
    frm_reg_Registras& w = new_record();
    // The extensions include one in upper case; each is refused with a box that names the file.
    for (const char* name : {"diegimas.exe", "paleisti.sh", "start.BAT", "skriptas.js", "app.jar",
                             "nuoroda.desktop", "setup.msi"}) {
        attach(w, file(name, "MZ"));
        const auto boxes = new_boxes();
        ASSERT_EQ(boxes.size(), 1u) << name;
        EXPECT_EQ(boxes[0],
                  std::string("Programos failo prisegti negalima: atidarytas jis būtų paleistas kaip "
                              "programa, o ne parodytas kaip dokumentas (") +
                      name + ")");
    }
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);
    // With no attachments the table may keep a single blank row, so either an empty table or a
    // blank first row passes.
    EXPECT_TRUE(document_values(w).Priedu_lentele.empty() ||
                document_values(w).Priedu_lentele[0].Vardas.empty());
    // The docs folder is never created, so nothing reached the server.
    EXPECT_FALSE(std::filesystem::exists(server.root() / "att" / "docs")) << "nothing uploaded";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 0);

    // A double extension ending in .txt is accepted because only the last extension is checked.
    attach(w, file("diegimas.exe.txt", "tekstas"));
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 1) << "only the last extension counts";
}

TEST_F(Attachments, OpeningRefusesProgramsAndReportsWhatFails) {
    frm_reg_Registras& w = new_record();
    attach(w, file("diegimas.txt", "MZ"));
    attach(w, file("Raštas.txt", "r"));
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 2);
    // A program that an earlier version stored for the record.
    document_values(w).Priedu_lentele[0].Vardas = "diegimas.exe";
    new_boxes();

    w.b_Failo_vardas.ListIndex(0);
    user.double_click(w.f_Failas);
    // The program name is refused with the missing-file box, no desktop call is made, and Busena
    // stays "0".
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Failo nėra ar atidaryti nepavyko !!!"});
    EXPECT_TRUE(desktop->opened.empty());
    EXPECT_EQ(document_values(w).Priedu_lentele[0].Busena, "0");
    // Names that leave nothing to name a copy by: refused before the server is
    // asked, so a server that would refuse the login must not be reached.
    module_values().mDD_FTP_PAR[1] = "wrong";
    // Names that safe_file_name reduces to nothing, so no copy can be named from them.
    for (const char* name : {"..", "\t", "docs/"}) {
        SCOPED_TRACE(name);
        document_values(w).Priedu_lentele[0].Vardas = name;
        // Clearing the selection and choosing the row again makes the window read the changed
        // Vardas.
        w.b_Failo_vardas.ListIndex(-1);
        w.b_Failo_vardas.ListIndex(0);
        user.double_click(w.f_Failas);
        EXPECT_EQ(new_boxes(), std::vector<std::string>{"Failo nėra ar atidaryti nepavyko !!!"});
        EXPECT_TRUE(desktop->opened.empty());
        EXPECT_EQ(document_values(w).Priedu_lentele[0].Busena, "0");
    }
    module_values().mDD_FTP_PAR[1] = server.password();

    w.b_Failo_vardas.ListIndex(1);
    // Deleting the stored file makes the download fail with the missing-file box.
    std::filesystem::remove(stored(document_values(w).Priedu_lentele[1].FTP_vardas));
    user.double_click(w.f_Failas);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Failo nėra ar atidaryti nepavyko !!!"});
    EXPECT_EQ(document_values(w).Priedu_lentele[1].Busena, "0");

    write_file(stored(document_values(w).Priedu_lentele[1].FTP_vardas), "r");
    // When the desktop refuses, the downloaded copy still counts as opened, and the box adds the
    // folder where the file was saved.
    desktop->refuse = true;
    user.double_click(w.f_Failas);
    EXPECT_EQ(document_values(w).Priedu_lentele[1].Busena, "3") << "the copy is there";
    EXPECT_EQ(new_boxes(),
              std::vector<std::string>{"Failo nėra ar atidaryti nepavyko !!!\n\nFailas išsaugotas čia: " +
                                       document_values(w).Priedu_lentele[1].Kelias});
    EXPECT_EQ(read_file(document_values(w).Priedu_lentele[1].Kelias), "r");

    // FTP_ID "0" names no registration, so opening fails with its own box.
    document_values(w).Priedu_lentele[0].FTP_ID = "0";
    w.b_Failo_vardas.ListIndex(0);
    user.double_click(w.f_Failas);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Nepapavyko importuoti priedo"});

    // An address where the connection fails; row 0 gets row 1's valid id and name so that only the
    // connection can fail.
    module_values().mDD_FTP_SERV = "127.0.0.1:1";
    w.b_Failo_vardas.ListIndex(-1);
    document_values(w).Priedu_lentele[0].FTP_ID = document_values(w).Priedu_lentele[1].FTP_ID;
    document_values(w).Priedu_lentele[0].Vardas = "Raštas.txt";
    w.b_Failo_vardas.ListIndex(0);
    user.double_click(w.f_Failas);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Prisijungti prie ftp serverio nepavyko !!!"});
    // The progress window is closed again after the failed connection.
    EXPECT_FALSE(module_values().mProgresas_rodomas) << "the progress window is closed";
}

// The working folder on a disk with no room left: opening an attachment says
// the local disk is full and names the folder, not a broken transfer to try
// again; the row stays unopened, no partial copy stays, the server keeps the
// file. With room made, the same attachment opens.
TEST_F(Attachments, OpeningOnAFullLocalDiskSaysSoAndWhere) {
    // The small disk lives inside app, and the window's base folder is moved onto it.
    testing::SmallDisk disk(app / "disk");
    module_values().mAppPath_Dir = disk.folder().string();
    frm_reg_Registras& w = new_record();
    // One file larger than a write, one that a last write alone holds.
    attach(w, file("Planas.pdf", std::string(200 * 1024, 'p')));
    attach(w, file("Raštas.txt", "r"));
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 2);
    new_boxes();
    // From here no file can be written on the small disk.
    disk.fill();
    for (int i : {0, 1}) {
        const auto& row = document_values(w).Priedu_lentele[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row.Vardas);
        const std::string on_server = read_file(stored(row.FTP_vardas));
        // The box must name the copy's folder for this registration id, which is the folder that
        // ran out of room.
        const auto folder = disk / "Ataskaitos" / "_WorkingFiles" / "Downloaded" / row.FTP_ID;
        w.b_Failo_vardas.ListIndex(i);
        user.double_click(w.f_Failas);
        EXPECT_EQ(new_boxes(),
                  std::vector<std::string>{"Priedo atsisiųsti nepavyko: diske, kuriame yra aplankas „" +
                                           folder.string() +
                                           "“, nebėra vietos. Failas liko FTP serveryje. Atlaisvinkite "
                                           "vietos diske ir atidarykite priedą dar kartą !!!"});
        // row is a reference into the table, so it shows the current Busena after the failed open.
        EXPECT_EQ(row.Busena, "0");
        EXPECT_TRUE(desktop->opened.empty());
        // The folder is either absent or empty, so no partial copy remains.
        EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder))
            << "no partial copy";
        EXPECT_EQ(read_file(stored(row.FTP_vardas)), on_server);
        EXPECT_FALSE(module_values().mProgresas_rodomas);
    }
    // Once room is made, the item chosen last (index 1, Raštas.txt) opens with no box.
    disk.free_room();
    user.double_click(w.f_Failas);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    ASSERT_EQ(desktop->opened.size(), 1u);
    EXPECT_EQ(read_file(desktop->opened[0]), "r");
    EXPECT_EQ(document_values(w).Priedu_lentele[1].Busena, "3");
}

// The organisation's server over TLS, its certificate signed by the
// organisation's own authority, which the per-user setting names.
struct Authority {
    // A base listed before Attachments is built first, so the authority exists when Attachments'
    // constructor asks it for the server certificate.
    testing::TestCa authority;
};
struct FtpsAttachments : Authority, Attachments {
    testing::ScopedConfigFolder config;
    FtpsAttachments() : Attachments(authority.server()) {
        module_values().mDD_FTP_SERV = "ftps://" + server.host();
        // mREG_AppName selects the settings section that trust writes into.
        module_values().mREG_AppName = "VelmoraFtpsTest";
    }
    void trust(const std::filesystem::path& ca) {
        // FTP_CA_failas under PARAMETRAI names the CA file used to check the server's certificate.
        settings::save_setting("VelmoraFtpsTest", "PARAMETRAI", "FTP_CA_failas", ca.string());
    }
};

TEST_F(FtpsAttachments, WithTheOrganisationsAuthorityAFileIsStoredAndOpened) {
    trust(authority.ca());
    frm_reg_Registras& w = new_record();
    attach(w, file("Sutartis.docx", "slapta"));
    // If the attach fails, the boxes it showed are printed with the failure.
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 1) << ::testing::PrintToString(new_boxes());
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    EXPECT_EQ(read_file(stored(document_values(w).Priedu_lentele[0].FTP_vardas)), "slapta");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 1);

    w.b_Failo_vardas.ListIndex(0);
    user.double_click(w.f_Failas);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    ASSERT_EQ(desktop->opened.size(), 1u);
    EXPECT_EQ(read_file(desktop->opened[0]), "slapta");
}

// A certificate no authority of the organisation's signed: one message, a log
// line, and nothing stored; never plain FTP instead.
TEST_F(FtpsAttachments, AWrongAuthorityStoresNothingAndSaysWhy) {
    std::vector<std::string> logged;
    // Captures log lines while the attach runs, and the previous sink is restored afterwards.
    const log::Sink previous = log::set_sink([&](log::Level, std::string_view m) { logged.emplace_back(m); });
    trust(authority.other_ca());
    frm_reg_Registras& w = new_record();
    attach(w, file("Sutartis.docx", "slapta"));
    log::set_sink(previous);
    EXPECT_EQ(new_boxes(),
              std::vector<std::string>{"FTP serverio tapatybė nepatvirtinta: jo sertifikatas netikras ar "
                                       "nežinomas, todėl ryšys nutrauktas ir failas neperduotas. "
                                       "Kreipkitės į administratorių !!!"});
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);
    // The server root stays empty, so not even a folder was made.
    EXPECT_TRUE(std::filesystem::is_empty(server.root()));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 0);
    // Exactly one log line reports the connection to the loopback server.
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [&](const std::string& l) {
                                return l.find("FTP connect to 127.0.0.1") != std::string::npos;
                            }),
              1)
        << ::testing::PrintToString(logged);
    // The server password appears in no captured line.
    for (const auto& line : logged) EXPECT_EQ(line.find(server.password()), std::string::npos);
}

// A CA file that cannot be used is named with what is wrong with it, never
// told as the server's false certificate; nothing is stored or registered.
TEST_F(FtpsAttachments, ACaFileThatCannotBeUsedIsNamedWithWhatIsWrong) {
    // A folder named like a PEM file, and a file holding text that is not a certificate.
    std::filesystem::create_directory(files / "aplankas.pem");
    write_file(files / "pastabos.pem", "ne sertifikatas\n");
    const struct {
        std::filesystem::path ca;
        const char* wrong;
    } cases[] = {
        {files / "nera.pem", "nerastas"},
        {files / "aplankas.pem", "yra aplankas, ne failas"},
        {files / "pastabos.pem", "neturi PEM formato sertifikato"},
    };
    frm_reg_Registras& w = new_record();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ca.string());
        trust(c.ca);
        // Each case shows one box that names the CA file, the setting and what is wrong with the
        // file.
        attach(w, file("Sutartis.docx", "slapta"));
        EXPECT_EQ(new_boxes(),
                  std::vector<std::string>{"FTP serverio sertifikavimo įstaigos failas „" + c.ca.string() +
                                           "“ (nustatymas FTP_CA_failas) " + c.wrong +
                                           ", todėl serverio tapatybės patikrinti negalima: ryšys "
                                           "neužmegztas ir failas neperduotas. Kreipkitės į "
                                           "administratorių !!!"});
        EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);
    }
    EXPECT_TRUE(std::filesystem::is_empty(server.root()));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 0);
}

// A server that misbehaves while a file travels: the limits come from the// A server that misbehaves while a
// file travels: the limits come from the user's settings, small here so that each case ends soon.
struct HostileServer : Attachments {
    // A private config folder keeps these settings from touching the user's own.
    testing::ScopedConfigFolder config;

    HostileServer() {
        module_values().mREG_AppName = "VelmoraFtpTest";
        // The size limit is 1 MB, the stall limit 1 s and the total limit 2 s, each saved as text
        // under PARAMETRAI.
        for (const auto& [key, value] :
             {std::pair{"FTP_dydzio_riba_MB", "1"}, std::pair{"FTP_sustojimo_riba_s", "1"},
              std::pair{"FTP_laiko_riba_s", "2"}})
            settings::save_setting("VelmoraFtpTest", "PARAMETRAI", key, value);
    }
    // What the working folder holds for the stored file.
    std::vector<std::string> copies(const std::string& id) const {
        // The names the working folder holds for this registration id; an empty result means no
        // copy and no partial file.
        return testing::file_names(app.path() / "Ataskaitos" / "_WorkingFiles" / "Downloaded" / id);
    }
    // The store's rows of attachments and entries, whole.
    std::string store_rows() {
        // Every registration as id:stored_name:entry_id plus the entry count, so any write to
        // either table changes the string.
        return sql("SELECT group_concat(id || ':' || stored_name || ':' || entry_id, ';') FROM "
                   "file_registrations")
                   .to_string() +
               "|" + sql("SELECT COUNT(*) FROM entries").to_string();
    }
};

TEST_F(HostileServer, EachBrokenDownloadSaysWhatHappenedAndLeavesNoPartialFile) {
    frm_reg_Registras& w = new_record();
    // 100000 bytes, enough for each misbehaviour to act before the transfer ends.
    attach(w, file("Raštas.pdf", std::string(100000, 'r')));
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 1);
    const std::string id = document_values(w).Priedu_lentele[0].FTP_ID;
    // What a host killed mid-download left behind.
    write_file(app.path() / "Ataskaitos" / "_WorkingFiles" / "Downloaded" / id / "Raštas.pdf.123456.part",
               "rr");
    const std::string rows = store_rows();
    new_boxes();

    struct Case {
        testing::Hostility how;
        std::string box;
    };
    // Each misbehaviour is paired with its own box, so a wrong classification of the failure shows
    // up as a box mismatch.
    const Case cases[] = {
        {testing::Hostility::Endless,
         "Failas per didelis perduoti per FTP serverį. Kreipkitės į administratorių !!!"},
        {testing::Hostility::Trickle,
         "Failo perdavimas užtruko per ilgai ir nutrauktas. Bandykite vėliau !!!"},
        {testing::Hostility::Silent, "Failo perdavimas sustojo: FTP serveris neatsako. Bandykite vėliau !!!"},
        {testing::Hostility::Dropping, "Failo perdavimas per FTP serverį nutrūko. Bandykite dar kartą !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        server.misbehave(c.how);
        user.double_click(w.f_Failas);
        EXPECT_EQ(new_boxes(), std::vector<std::string>{c.box});
        // The folder is empty after each failed download, including the stale .part file left
        // there before the first case.
        EXPECT_EQ(copies(id), std::vector<std::string>{});
        EXPECT_TRUE(desktop->opened.empty());
        EXPECT_EQ(document_values(w).Priedu_lentele[0].Busena, "0");
        // The window is enabled again and the progress window is closed after every failure.
        EXPECT_TRUE(w.Enabled());
        EXPECT_FALSE(module_values().mProgresas_rodomas);
        EXPECT_EQ(store_rows(), rows);
    }
    // The full text goes to the log.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("FTP download of") != std::string::npos && line.find("426") != std::string::npos;
    }));

    server.misbehave(testing::Hostility::None);
    user.double_click(w.f_Failas);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    // Once the server behaves, the download completes, the folder holds only the finished file and
    // Busena becomes "3".
    EXPECT_EQ(copies(id), std::vector<std::string>{"Raštas.pdf"});
    EXPECT_EQ(document_values(w).Priedu_lentele[0].Busena, "3");
}

// While the file travels the window answers: the registration window refuses
// the clerk's clicks, and Cancel of the progress window ends the transfer
// without a box.
TEST_F(HostileServer, CancelEndsADownloadThatTrickles) {
    frm_reg_Registras& w = new_record();
    attach(w, file("Raštas.pdf", std::string(100000, 'r')));
    const std::string id = document_values(w).Priedu_lentele[0].FTP_ID;
    const std::string rows = store_rows();
    new_boxes();
    server.misbehave(testing::Hostility::Trickle);

    bool save_refused = false, cancelled = false;
    // The clerk posts itself again until the progress window shows and bytes have arrived, then
    // tries to save and presses Cancel.
    std::function<void()> clerk = [&] {
        auto* progress = dynamic_cast<frmProgres*>(existing_window("frmProgres"));
        // Once the first bytes are in.
        if (!progress || !progress->Visible() || copies(id).empty()) return ui::post(clerk);
        // The save click must be refused while the transfer is running.
        save_refused = !user.click(w.m_Issaugoti);
        cancelled = user.click(progress->cmdCancel);
    };
    // Posted before the double click so that it runs from the event loop while the download is in
    // progress.
    ui::post(clerk);
    user.double_click(w.f_Failas);
    EXPECT_TRUE(save_refused);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("FTP download of") != std::string::npos &&
               line.find("stopped by the user") != std::string::npos;
    })) << "stopped mid-transfer";
    // Cancelling brings no box, leaves no file and makes no store change.
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    EXPECT_EQ(copies(id), std::vector<std::string>{});
    EXPECT_EQ(document_values(w).Priedu_lentele[0].Busena, "0");
    EXPECT_TRUE(w.Enabled());
    EXPECT_FALSE(module_values().mProgresas_rodomas);
    EXPECT_EQ(store_rows(), rows);
}

// A file attached while the server takes it too slowly, breaks it off or has
// no room for it: the box says which it was, and neither the server nor the store keeps a trace.
// The file is sent at once and the server is slow to take it, so the time
// limit must hold while the client waits for the server's word.
TEST_F(HostileServer, EachBrokenUploadSaysWhatHappenedAndLeavesNothingOnTheServer) {
    // The stall limit is raised to 30 s, so the total limit of 2 s is what ends the slow upload
    // while the client waits.
    settings::save_setting("VelmoraFtpTest", "PARAMETRAI", "FTP_sustojimo_riba_s", "30");
    frm_reg_Registras& w = new_record();
    // 300000 bytes, below the 1 MB size limit, so size never decides these cases.
    const std::string path = file("Raštas.pdf", std::string(300000, 'r'));
    struct Case {
        testing::Hostility how;
        std::string box;
    };
    const Case cases[] = {
        {testing::Hostility::SlowUpload,
         "Failo perdavimas užtruko per ilgai ir nutrauktas. Bandykite vėliau !!!"},
        {testing::Hostility::DroppingUpload,
         "Failo perdavimas per FTP serverį nutrūko. Bandykite dar kartą !!!"},
        {testing::Hostility::FullDisk,
         "FTP serveryje nebėra vietos šiam failui, todėl jis neprisegtas. Kreipkitės į administratorių, kad "
         "atlaisvintų vietos serveryje, ir prisekite failą dar kartą !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        server.misbehave(c.how);
        attach(w, path);
        EXPECT_EQ(new_boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);
        // After every failure, neither the server nor file_registrations keeps a trace of the
        // upload.
        EXPECT_EQ(server_files(), std::vector<std::string>{});
        EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 0);
        EXPECT_TRUE(w.Enabled());
        EXPECT_FALSE(module_values().mProgresas_rodomas);
    }
    server.misbehave(testing::Hostility::None);
    attach(w, path);
    EXPECT_EQ(new_boxes(), std::vector<std::string>{});
    EXPECT_EQ(server_files().size(), 1u);
}

TEST_F(HostileServer, AFileAboveTheSizeLimitIsNotSent) {
    frm_reg_Registras& w = new_record();
    // 1048577 bytes, one byte over the 1 MB limit, so the file is refused before it is sent.
    attach(w, file("Didelis.pdf", std::string((1 << 20) + 1, 'd')));
    EXPECT_EQ(new_boxes(),
              std::vector<std::string>{
                  "Failas per didelis perduoti per FTP serverį. Kreipkitės į administratorių !!!"});
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);
    EXPECT_EQ(server_files(), std::vector<std::string>{});
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 0);
    EXPECT_TRUE(w.Enabled());
}

// A limit the site wrote as no whole number ("0,5", "10 MB") stands for its
// default, and the log says which value was not understood: a file above the
// mistyped size is still sent.
TEST_F(HostileServer, ALimitNotAWholeNumberFallsBackToItsDefaultAndIsLogged) {
    // One byte above 1 MB, the size limit the site meant; the 512 MB default lets it through.
    const std::size_t above_one_mb = (1 << 20) + 1;
    struct Case {
        const char *key, *value, *logged;
        std::size_t bytes;  // the file sent: above the size limit the site meant
    } const cases[] = {
        {"FTP_dydzio_riba_MB", "0,5", "FTP_dydzio_riba_MB=0,5 is not a whole number above 0; 512 is used",
         above_one_mb},
        {"FTP_dydzio_riba_MB", "10 MB", "FTP_dydzio_riba_MB=10 MB is not a whole number above 0; 512 is used",
         above_one_mb},
        {"FTP_sustojimo_riba_s", "0", "FTP_sustojimo_riba_s=0 is not a whole number above 0; 60 is used", 10},
        {"FTP_laiko_riba_s", "-5", "FTP_laiko_riba_s=-5 is not a whole number above 0; 900 is used", 10},
    };
    frm_reg_Registras& w = new_record();
    // n gives each case its own file name and fill character, so no attach is refused as a
    // duplicate.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        settings::save_setting("VelmoraFtpTest", "PARAMETRAI", c.key, c.value);
        log.clear();
        ++n;
        attach(w, file("Priedas " + std::to_string(n) + ".pdf",
                       std::string(c.bytes, static_cast<char>('a' + n))));
        // No box appears, so the default limit was applied rather than the mistyped value.
        EXPECT_EQ(new_boxes(), std::vector<std::string>{});
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line == c.logged;
        })) << ::testing::PrintToString(log);
        // The key is set back to "1" so that the next case starts with small limits apart from its
        // own key.
        settings::save_setting("VelmoraFtpTest", "PARAMETRAI", c.key, "1");
    }
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 4);
    EXPECT_EQ(server_files().size(), 4u);
}

// The check before saving, on rows opened by hand.
struct AttachmentCheck : Attachments {
    frm_reg_Registras* w = nullptr;
    // Attaches three files, then marks each row as opened by hand: Kelias points at the user's own
    // file and Modifikacija records its current modification time.
    void SetUp() override {
        w = &new_record();
        for (const char* name : {"a.docx", "b.docx", "c.docx"}) {
            attach(*w, file(name, name));
            auto& r = document_values(*w).Priedu_lentele.back();
            r.Busena = "3";
            r.Kelias = files.file(name);
            r.Modifikacija = w->Failo_modifikacija(r.Kelias);
        }
        new_boxes();
    }
    // A lock file in the ".~lock.<name>#" form that office suites write beside an open document
    // marks the file as in use.
    void hold(const std::string& name) { write_file(files / (".~lock." + name + "#"), "x"); }
    std::vector<std::string> states() const {
        std::vector<std::string> out;
        for (const auto& r : document_values(*w).Priedu_lentele) out.push_back(r.Busena);
        return out;
    }
};

TEST_F(AttachmentCheck, UnchangedCopiesStayOpened) {
    // Unchanged copies pass, keep Busena "3", show no box and register nothing new.
    EXPECT_TRUE(w->Priedu_patikra(true, false));
    EXPECT_EQ(states(), (std::vector<std::string>{"3", "3", "3"}));
    EXPECT_TRUE(new_boxes().empty());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), 3);
}

TEST_F(AttachmentCheck, CopiesInUseGiveOneMessagePerCallAndStopTheSave) {
    hold("a.docx");
    hold("c.docx");
    // Two copies in use give a single box, not one box per file.
    EXPECT_FALSE(w->Priedu_patikra(true, false));
    EXPECT_EQ(new_boxes(),
              std::vector<std::string>{"Norint įrašyti pakeitimus, uždarykite prisegtą(us) priedą(us) !!!"});
    // With the first flag false the same failure shows no box, so the first flag decides whether
    // the message is shown.
    EXPECT_FALSE(w->Priedu_patikra(false, false));
    EXPECT_TRUE(new_boxes().empty());

    // The save asks whether to ignore the changes; No keeps everything.
    const std::int32_t entries = sql("SELECT COUNT(*) FROM entries").to_long();
    w->t_Antraste.Text("Dėl priedų");
    user.answer(ui::Answer::No);
    // The save runs the check, asks whether to ignore the changes, and a No answer writes no entry
    // and leaves every row opened.
    user.click(w->m_Issaugoti);
    auto boxes = new_boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Ignoruoti galimus pakeitimus prieduose?");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries").to_long(), entries);
    EXPECT_EQ(states(), (std::vector<std::string>{"3", "3", "3"}));

    // The forced pass forgets every copy, in use or not.
    EXPECT_TRUE(w->Priedu_patikra(false, true));
    EXPECT_EQ(states(), (std::vector<std::string>{"0", "0", "0"}));
}

TEST_F(AttachmentCheck, AChangedCopyIsStoredAgainUnderANewName) {
    const std::string old_id = document_values(*w).Priedu_lentele[1].FTP_ID;
    write_file(files / "b.docx", "pakeista");
    // Moving the time 1 s ahead makes the change visible to the modification check.
    std::filesystem::last_write_time(
        files / "b.docx", std::filesystem::last_write_time(files / "b.docx") + std::chrono::seconds(1));
    EXPECT_TRUE(w->Priedu_patikra(true, false));
    // The changed copy is uploaded again and its row goes back to "0"; the unchanged rows stay
    // "3".
    EXPECT_EQ(states(), (std::vector<std::string>{"3", "0", "3"}));
    const auto& r = document_values(*w).Priedu_lentele[1];
    EXPECT_NE(r.FTP_ID, old_id);
    EXPECT_EQ(read_file(stored(r.FTP_vardas)), "pakeista");

    // Not stored (the server is gone): the copy stays opened and the save stops.
    write_file(files / "c.docx", "vėl");
    std::filesystem::last_write_time(
        files / "c.docx", std::filesystem::last_write_time(files / "c.docx") + std::chrono::seconds(1));
    // An address where the connection fails, so the changed c.docx cannot be uploaded.
    module_values().mDD_FTP_SERV = "127.0.0.1:1";
    EXPECT_FALSE(w->Priedu_patikra(true, false));
    EXPECT_EQ(document_values(*w).Priedu_lentele[2].Busena, "3");
    EXPECT_EQ(new_boxes(), std::vector<std::string>{"Prisijungti prie ftp serverio nepavyko !!!"});
}

TEST_F(AttachmentCheck, AVanishedCopyIsDroppedOnYesAndKeptOnNo) {
    // Each vanished copy gets its own question, and the queued answers are taken in row order.
    std::filesystem::remove(files / "a.docx");
    std::filesystem::remove(files / "b.docx");
    user.answer(ui::Answer::Yes);  // a.docx: dropped
    user.answer(ui::Answer::No);   // b.docx, moved into its place: kept
    // b.docx moved into index 0 after a.docx was dropped, and the No answer kept it as opened.
    EXPECT_TRUE(w->Priedu_patikra(true, false));
    EXPECT_EQ(new_boxes(), (std::vector<std::string>{
                               "A.DOCX priedas nerastas po atidarymo. Pašalinti priedą iš sąrašo?",
                               "B.DOCX priedas nerastas po atidarymo. Pašalinti priedą iš sąrašo?"}));
    ASSERT_EQ(w->b_Failo_vardas.ListCount(), 2);
    EXPECT_EQ(w->b_Failo_vardas.List(0), "b.docx");
    EXPECT_EQ(states(), (std::vector<std::string>{"0", "3"}));
    // Dropping an entry at the user's answer does not set Priverstinis_naikinimas_tf.
    EXPECT_FALSE(document_values(*w).Priverstinis_naikinimas_tf);
}

// The two lists of a listing row and the table.
TEST_F(Attachments, TheListsKeepPathsAndIDsInStepAndTheReadKeepsOnlyRecognisedFiles) {
    frm_reg_Registras& w = new_record();
    // Three rows with a blank one in the middle; only a.pdf has an FTP_ID, 11.
    document_values(w).Priedu_lentele = {{"a.pdf", "/d/a.pdf", "0", "", "11", "", ""},
                                         {"", "", "", "", "", "", ""},
                                         {"b.pdf", "/d/b.pdf", "0", "", "", "", ""}};
    w.b_Failo_vardas.AddItem("a.pdf");
    w.b_Failo_vardas.AddItem("");
    w.b_Failo_vardas.AddItem("b.pdf");
    w.Priedu_irasymas_i_sarasa(6, 11, 1);
    EXPECT_EQ(value_to_text(listing_values(w).Saraso_eilutes[1][7]), "/d/a.pdf\\*\\ /d/b.pdf");
    // Only a.pdf has an id, and it is written as "11;".
    EXPECT_EQ(value_to_text(listing_values(w).Saraso_eilutes[1][11]), "11;");
    EXPECT_EQ(value_to_text(record_values(w).Irasomos_reiksmes[7]), "/d/a.pdf\\*\\ /d/b.pdf");

    // A table reduced to a single blank row writes empty cells.
    document_values(w).Priedu_lentele.assign(1, {});
    w.b_Failo_vardas.Clear();
    w.Priedu_irasymas_i_sarasa(6, 11, 1);
    EXPECT_EQ(value_to_text(listing_values(w).Saraso_eilutes[1][7]), "");
    EXPECT_EQ(value_to_text(listing_values(w).Saraso_eilutes[1][11]), "");

    // Registered files: one whose stored name fits, one that does not.
    const auto reg = [&](const std::string& stored_name) {
        return sql("INSERT INTO file_registrations (stored_name, entry_id, document_type_id, original_name,"
                   " inquiry_id, created_at) VALUES ($1, 1, 0, '', 0, '') RETURNING id",
                   {stored_name})
            .to_long();
    };
    const std::int32_t fits = reg("Sutartis_Nr_5_4821.pdf");
    const std::int32_t other = reg("kitas_12345.pdf");
    const std::int32_t fits2 = reg("ataskaita.2023_1000.xlsx");
    // Five paths against four ids, one of them blank; paths and ids are paired by position.
    listing_values(w).Saraso_eilutes[1].cell(7) = std::string(
        "C:\\Dok\\Sutartis Nr 5.pdf\\*\\ /x/kitas.pdf\\*\\ /x/be_id.pdf\\*\\ "
        "/y/ataskaita.2023.xlsx\\*\\ /z/trumpas.pdf");
    listing_values(w).Saraso_eilutes[1].cell(11) =
        std::to_string(fits) + ";" + std::to_string(other) + "; ;" + std::to_string(fits2);

    EXPECT_EQ(w.Priedu_ikelimas_is_saraso(6, 11, 1, true), "ftp://Sutartis_Nr_5_4821.pdf...");
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0) << "text-only leaves the working table alone";

    w.Priedu_ikelimas_is_saraso(6, 11, 1, false);
    // Only the paths whose registered stored name fits their own file name are kept: kitas has
    // five digits, be_id a blank id and trumpas no id at all.
    ASSERT_EQ(w.b_Failo_vardas.ListCount(), 2);
    ASSERT_EQ(document_values(w).Priedu_lentele.size(), 2u) << "no gaps: item i is row i";
    EXPECT_EQ(document_values(w).Priedu_lentele[0].Vardas, "Sutartis Nr 5.pdf");
    EXPECT_EQ(document_values(w).Priedu_lentele[0].FTP_ID, std::to_string(fits));
    EXPECT_EQ(document_values(w).Priedu_lentele[1].Vardas, "ataskaita.2023.xlsx");
    EXPECT_EQ(document_values(w).Priedu_lentele[1].Kelias, "/y/ataskaita.2023.xlsx");
    EXPECT_EQ(w.b_Failo_vardas.List(1), "ataskaita.2023.xlsx");
    EXPECT_FALSE(document_values(w).Be_priedu_tf);

    // With only the non-fitting id left, the text is empty and the table falls back to one blank
    // row with Be_priedu_tf set.
    listing_values(w).Saraso_eilutes[1].cell(11) = std::to_string(other);
    EXPECT_EQ(w.Priedu_ikelimas_is_saraso(6, 11, 1, true), "");
    w.Priedu_ikelimas_is_saraso(6, 11, 1, false);
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);
    EXPECT_EQ(document_values(w).Priedu_lentele.size(), 1u);
    EXPECT_TRUE(document_values(w).Be_priedu_tf);
    EXPECT_FALSE(w.b_Dokumento_tipas.Visible());
}

TEST_F(Attachments, ChoosingAFileShowsItsTypeAndANewTypeIsRegistered) {
    frm_reg_Registras& w = new_record();
    attach(w, file("a.txt", "a"));
    ASSERT_GE(w.b_Dokumento_tipas.ListCount(), 2);
    const std::int32_t registrations = sql("SELECT COUNT(*) FROM file_registrations").to_long();
    user.choose(w.b_Dokumento_tipas, 0);  // the type it has
    // Choosing the type the row already has registers nothing.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), registrations);
    // Choosing a different type registers the file again with that type.
    user.choose(w.b_Dokumento_tipas, 1);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), registrations + 1);
    const std::int32_t id = leading_number(document_values(w).Priedu_lentele[0].FTP_ID);
    EXPECT_EQ(sql("SELECT document_type_id FROM file_registrations WHERE id = $1", {id}).to_long(),
              w.b_Dokumento_tipas.ItemData(1));
    EXPECT_EQ(document_values(w).Priedu_lentele[0].Busena, "0");

    // A type that is not among the types: the first one, registered again.
    document_values(w).Priedu_lentele[0].Tipo_ID = "0";
    w.b_Failo_vardas.ListIndex(-1);
    w.b_Failo_vardas.ListIndex(0);
    EXPECT_EQ(document_values(w).Priedu_lentele[0].Tipo_ID, std::to_string(w.b_Dokumento_tipas.ItemData(0)));
    // An unknown Tipo_ID is replaced by the first type's id, Busena becomes "2", and another
    // registration is made.
    EXPECT_EQ(document_values(w).Priedu_lentele[0].Busena, "2");
    EXPECT_FALSE(w.b_Dokumento_tipas.Visible());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), registrations + 2);
}

// A clerk on the keyboard chooses the type with the arrows as with the mouse;
// typed keys change nothing.
TEST_F(Attachments, TheArrowsChooseADocumentTypeAsAPickDoes) {
    frm_reg_Registras& w = new_record();
    attach(w, file("a.txt", "a"));
    ASSERT_GE(w.b_Dokumento_tipas.ListCount(), 2);
    ASSERT_TRUE(user.choose(w.b_Dokumento_tipas, 0)) << user.refusal();
    const std::int32_t registrations = sql("SELECT COUNT(*) FROM file_registrations").to_long();
    // A letter, a digit and Backspace change neither the choice nor the registrations.
    for (const int key : {int{'B'}, int{'7'}, ui::vbKeyBack})
        ASSERT_TRUE(user.key(w.b_Dokumento_tipas, key)) << user.refusal();
    EXPECT_EQ(w.b_Dokumento_tipas.ListIndex(), 0);
    EXPECT_EQ(w.b_Dokumento_tipas.Text(), w.b_Dokumento_tipas.List(0));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), registrations);

    // The down arrow moves to item 1 and registers it, just as picking that item with the mouse
    // does.
    ASSERT_TRUE(user.key(w.b_Dokumento_tipas, ui::vbKeyDown)) << user.refusal();
    EXPECT_EQ(w.b_Dokumento_tipas.ListIndex(), 1);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM file_registrations").to_long(), registrations + 1);
    const std::int32_t id = leading_number(document_values(w).Priedu_lentele[0].FTP_ID);
    EXPECT_EQ(sql("SELECT document_type_id FROM file_registrations WHERE id = $1", {id}).to_long(),
              w.b_Dokumento_tipas.ItemData(1));
    EXPECT_EQ(document_values(w).Priedu_lentele[0].Tipo_ID, std::to_string(w.b_Dokumento_tipas.ItemData(1)));
}

TEST(AttachmentNames, StoredNamesPatternsAndFolders) {
    // Lithuanian letters with marks become their plain Latin letters, in both cases.
    EXPECT_EQ(Delietuvizacija("ĄČĘĖĮŠŲŪŽ ąčęėįšųūž"), "ACEEISUUZ aceeisuuz");
    struct Case {
        const char* display;
        const char* stored;
    };
    // Blanks and separators become "_", "_4821" goes before the last extension, earlier dots are
    // kept, and a name without extension simply ends in the number.
    for (const Case& c : {Case{"Įsakymas dėl atostogų.docx", "Isakymas_del_atostogu_4821.docx"},
                          Case{"Sutartis Nr 5.pdf", "Sutartis_Nr_5_4821.pdf"},
                          Case{"ataskaita.2023.xlsx", "ataskaita.2023_4821.xlsx"},
                          Case{"README", "README_4821"}, Case{"a/b,c.txt", "a_b_c_4821.txt"}}) {
        EXPECT_EQ(stored_name(c.display, 4821), c.stored) << c.display;
        EXPECT_TRUE(fits_stored_name(c.stored, c.display)) << c.display;
    }
    // Rejected cases: three digits, five digits, a stem differing only in case, and a different
    // extension.
    EXPECT_FALSE(fits_stored_name("Ataskaita_482.pdf", "Ataskaita.pdf"));
    EXPECT_FALSE(fits_stored_name("Ataskaita_48211.pdf", "Ataskaita.pdf"));
    EXPECT_FALSE(fits_stored_name("ataskaita_4821.pdf", "Ataskaita.pdf"));
    EXPECT_FALSE(fits_stored_name("Ataskaita_4821.docx", "Ataskaita.pdf"));
    // The name's own "[", "#" and "*" are plain characters.
    EXPECT_TRUE(fits_stored_name("a[1]_4821.pdf", "a[1].pdf"));
    EXPECT_TRUE(fits_stored_name("Nr#5*_4821.pdf", "Nr#5*.pdf"));
    // Because "[1]" is literal, a name without the brackets does not fit.
    EXPECT_FALSE(fits_stored_name("a1_4821.pdf", "a[1].pdf"));

    // safe_file_name keeps only the last path component, whichever slash separates it.
    EXPECT_EQ(safe_file_name("../../etc/passwd"), "passwd");
    // The tab inside the last component is dropped, which gives "ab.pdf".
    EXPECT_EQ(safe_file_name("C:\\x\\..\\a\tb.pdf"), "ab.pdf");
    EXPECT_EQ(safe_file_name(".."), "");
    // What the desktop would run, however the name trails off; documents are not.
    for (const char* program : {"diegimas.EXE", "x.sh ", "x.exe.", "x.exe . ", "a.rb", "a.deb", "a.hta",
                                "a.reg", "a.desktop", "a.jar"})
        EXPECT_TRUE(runs_as_program(program)) << program;
    // A bare "sh" with no extension, a trailing dot after a document extension, or no name at all
    // is not a program.
    for (const char* document : {"Raštas.docx", "sh", "ataskaita.pdf.", "x", "", ".", "sąrašas.xlsx "})
        EXPECT_FALSE(runs_as_program(document)) << document;

    // Module values are reset before and after, so the folder and URL set here do not carry over
    // into other tests.
    reset_module_values();
    auto& m = module_values();
    m.mDD_FTP_IMG_DIR = "/img";
    // The leading slash is dropped and the doubled slash is reduced to one.
    EXPECT_EQ(Get_Image_DirOrFile(0, "docs//", ""), "img/docs/");
    m.mDD_FTP_IMG_DIR = "";
    EXPECT_EQ(Get_Image_DirOrFile(0, "docs//", ""), "docs/");
    m.mDD_FTP_IMG_DIR = "/att";
    m.mHTTP1 = "https://x.lt/";
    // Kind 1 builds a web address from mHTTP1, the folder and the file name.
    EXPECT_EQ(Get_Image_DirOrFile(1, "docs/", "a_1000.pdf"), "https://x.lt/att/docs/a_1000.pdf");
    // Kind 2 gives an empty string.
    EXPECT_EQ(Get_Image_DirOrFile(2, "docs/", ""), "");
    reset_module_values();
}

// The limits a user's settings give a transfer: each the setting's whole
// number, or its default where the setting is missing, not a number, not
// above 0 or too large to count in bytes.
TEST(FtpLimits, EachIsItsSettingOrItsDefault) {
    testing::ScopedConfigFolder config;
    reset_module_values();
    module_values().mREG_AppName = "VelmoraFtpLimitsTest";
    using std::chrono::seconds;
    constexpr std::uint64_t kMB = std::uint64_t{1} << 20;
    const struct {
        // The same text is saved for all three limits.
        const char* setting;  // every limit's; null: none saved
        std::uint64_t bytes;
        seconds stall, total;
    } cases[] = {
        {nullptr, 512 * kMB, seconds(60), seconds(900)},
        {"1", kMB, seconds(1), seconds(1)},
        {"0", 512 * kMB, seconds(60), seconds(900)},
        {"-5", 512 * kMB, seconds(60), seconds(900)},
        {"5 MB", 512 * kMB, seconds(60), seconds(900)},
        {"1099511627776", std::uint64_t{1} << 60, seconds(1099511627776), seconds(1099511627776)},
        {"1099511627777", 512 * kMB, seconds(60), seconds(900)},
    };
    // 1099511627776 MB is accepted and gives 1 << 60 bytes, while one more falls back to every
    // default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "none");
        // Saved settings persist from one case to the next, so the case with no setting must come
        // first.
        if (c.setting)
            for (const char* key : {"FTP_dydzio_riba_MB", "FTP_sustojimo_riba_s", "FTP_laiko_riba_s"})
                settings::save_setting("VelmoraFtpLimitsTest", "PARAMETRAI", key, c.setting);
        // FTP_ribos reads the settings again on each call.
        const ftp::Limits limits = FTP_ribos();
        EXPECT_EQ(limits.max_bytes, c.bytes);
        EXPECT_EQ(limits.stall, c.stall);
        EXPECT_EQ(limits.total, c.total);
    }
    reset_module_values();
}

TEST_F(Attachments, FileNamesOutOfPathsAndTheWorkingFolders) {
    frm_reg_Registras& w = window();
    EXPECT_EQ(Falo_vardas_atskirai("C:\\Dok\\Ataskaita.pdf", true, false), "Ataskaita.pdf");
    // With the third flag set, five "?" are placed before the extension.
    EXPECT_EQ(Falo_vardas_atskirai("Ataskaita.pdf", true, true), "Ataskaita?????.pdf");
    // With the second flag false, the extension is dropped.
    EXPECT_EQ(Falo_vardas_atskirai("Ataskaita.pdf", false, false), "Ataskaita");
    EXPECT_EQ(Falo_vardas_atskirai("", true, false), "");

    const auto base = app.path() / "Prog";
    // The base folder does not exist, so nothing is created, not even the reports folder.
    w.Katalogo_sukurimas((base / "Ataskaitos" / "_WorkingFiles" / "Downloaded").string());
    EXPECT_FALSE(std::filesystem::exists(base)) << "nothing above the reports folder is made";
    std::filesystem::create_directory(base);
    // Once the base exists, the whole chain below it is created; the trailing blanks are trimmed
    // and the given letter case is kept.
    w.Katalogo_sukurimas((base / "ATASKAITOS" / "_WorkingFiles" / "Downloaded").string() + "  ");
    EXPECT_TRUE(std::filesystem::is_directory(base / "ATASKAITOS" / "_WorkingFiles" / "Downloaded"));
}

}  // namespace
}  // namespace velmora
