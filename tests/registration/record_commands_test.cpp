// The record commands on the demo database: a new record of each kind checked,
// written into its reservation and followed by the next number; the first
// failed check per kind; a write the database refuses; edit, delete (Yes, No,
// refused) and cancel.

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "common/message_catalogue.h"
#include "data/plain_sql/plain_sql_values.h"
#include "data/register_entries.h"
#include "platform/text/text.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/small_disk.h"
#include "support/test_providers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// Whole box texts as the window shows them; box_texts compares full strings, so any change in the
// window's wording must be made here too.
constexpr const char* kKita_metu_data = "Dokumento registracijos data neatitinka pasirinktų metų !!!";
constexpr const char* kTuscias_numeris = "Tuščias numerio laukelis ar jis klaidingas !!!";
constexpr const char* kTuscia_antraste = "Tuščias antraštės laukelis !!!";
constexpr const char* kIrasas_uzregistruotas = "Naujas įrašas užregistruotas";

// Adds to the window fixture a demo store reached through a provider that can refuse calls, and a
// view of the message boxes raised since a chosen point.
struct RecordCommands : RegistrationWindow {
    // The demo store behind a provider that can refuse calls.
    std::shared_ptr<test_support::FaultyProvider> faults =
        std::make_shared<test_support::FaultyProvider>(std::make_shared<store::SqliteProvider>());
    // The connection string names the fixture's path in quotes. The constructor opens this string,
    // so the window's database calls pass through faults.
    test_support::RegisteredProvider registered{faults, "Data Source=\"" + path + "\""};

    RecordCommands() {
        // Replaces the connection the window uses before any window opens. Tests that move the
        // store later replace and reopen it the same way, then put this one back.
        data_values().mJungtis = std::make_shared<ado::Connection>(registered.connection_string());
        data_values().mJungtis->open();
    }

    // The texts of the boxes since the last call of forget_boxes().
    std::vector<std::string> box_texts() const {
        // Starts at seen_boxes and drops any text that begins with "Ignoruoti" (rfind at position
        // 0 is a prefix test). With boxes "A", "Ignoruoti x", "B" and seen_boxes 1, it returns
        // only "B".
        std::vector<std::string> out;
        for (std::size_t i = seen_boxes; i < user.boxes().size(); ++i)
            if (user.boxes()[i].request.text.rfind("Ignoruoti", 0) != 0)
                out.push_back(user.boxes()[i].request.text);
        return out;
    }
    // Call this before the action whose boxes a test checks, so box_texts reports only what came
    // after.
    void forget_boxes() { seen_boxes = user.boxes().size(); }
    std::size_t seen_boxes = 0;
    // Counts written records only; rows in state 0 are reservations and are checked separately.
    std::int32_t entries() { return sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long(); }
};

// Kinds whose fields these checks cover, with their title box.
constexpr std::int32_t kChecked_kinds[] = {1, 2, 3, 38, 44};

TEST_F(RecordCommands, ANewRecordIsWrittenIntoItsReservationAndTheNextNumberIsReserved) {
    // Each kind gets its own window, save and cleanup, and SCOPED_TRACE ties a failure to its
    // kind.
    for (const std::int32_t kind : kChecked_kinds) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        frm_reg_Registras& w = new_record(kind);
        auto& r = registration_values();
        ASSERT_TRUE(record_values(w).Naujas_irasas_tf);
        // Read before the save, because a successful save moves mRezervuotas_ID on to the next
        // reservation.
        const std::int32_t reserved = r.mRezervuotas_ID;
        ASSERT_GT(reserved, 0);
        // Kept because the save clears the fields and advances the number shown.
        const std::string number = w.t_Iraso_numeris.Text();
        const std::int32_t rows = listing_values(w).Eiluciu_kiekis_l;
        w.t_Antraste.Text("Dėl bandymo " + std::to_string(kind));

        save(w);
        ASSERT_EQ(box_texts(), std::vector<std::string>{kIrasas_uzregistruotas});
        EXPECT_EQ(sql("SELECT antraste FROM entries WHERE id = $1 AND state = 1", {reserved}).to_string(),
                  "Dėl bandymo " + std::to_string(kind));
        EXPECT_EQ(sql("SELECT registration_date FROM entries WHERE id = $1", {reserved}).to_string(),
                  "2024-06-15");
        // Only the leading number of the shown text lands in number_main, so the two are compared
        // through leading_number.
        EXPECT_EQ(sql("SELECT number_main FROM entries WHERE id = $1", {reserved}).to_long(),
                  leading_number(number));
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf) << "the window stays in new mode";
        EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, rows + 1);
        // The listing buffer is indexed from 1, so after one added row the new record sits at
        // index Eiluciu_kiekis_l, with its id in column 1.
        EXPECT_EQ(listing_values(w)
                      .Saraso_eilutes[static_cast<std::size_t>(listing_values(w).Eiluciu_kiekis_l)][1]
                      .to_long(),
                  reserved);
        // ListItems counts from 1 and SubItems takes the key column less one, so this reads the id
        // in the first listed row.
        EXPECT_EQ(w.lv_Sarasas.ListItems().Item(1).SubItems(w.Rakto_stulpelis_l - 1),
                  std::to_string(reserved))
            << "the record heads the listing";
        EXPECT_TRUE(r.mRezervacija_galioja);
        EXPECT_NE(r.mRezervuotas_ID, reserved) << "the next number has a reservation of its own";
        EXPECT_EQ(w.t_Antraste.Text(), "") << "the fields are cleared for the next record";
        // The leading part of the next record's number is the saved one plus 1.
        EXPECT_EQ(leading_number(w.t_Iraso_numeris.Text()), leading_number(number) + 1);
        // Closing the windows and marking the boxes as seen lets the next kind start clean.
        release_windows();
        forget_boxes();
    }
}

TEST_F(RecordCommands, TheFirstFailedCheckShowsItsBoxAndWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(frm_reg_Registras&)> spoil;
        const char* box;
        // A captureless lambda converts to this function pointer, which is how date, number and
        // title below fit here.
        ui::Control& (*refused)(frm_reg_Registras&);  // the field the clerk is left in
    };
    const auto date = [](frm_reg_Registras& w) -> ui::Control& { return w.t_Data_nuo(0); };
    // A new record's number box takes no typing: the focus stays on the command.
    const auto number = [](frm_reg_Registras& w) -> ui::Control& { return w.m_Issaugoti; };
    const auto title = [](frm_reg_Registras& w) -> ui::Control& { return w.t_Antraste; };
    const Case cases[] = {
        {"a date of another year", [](frm_reg_Registras& w) { w.t_Data_nuo(0).Text("2023-05-05"); },
         kKita_metu_data, date},
        {"an empty number", [](frm_reg_Registras& w) { w.t_Iraso_numeris.Text(""); }, kTuscias_numeris,
         number},
        {"a number that is no number", [](frm_reg_Registras& w) { w.t_Iraso_numeris.Text("abc"); },
         kTuscias_numeris, number},
        {"an empty title, after a wrong year",
         [](frm_reg_Registras& w) {
             // Both fields are spoiled, yet the expected box is the year's: the date check runs
             // before the title check, and the first failure stops the rest.
             w.t_Antraste.Text("");
             w.t_Data_nuo(0).Text("2023-05-05");
         },
         kKita_metu_data, date},
        {"an empty title", [](frm_reg_Registras& w) { w.t_Antraste.Text(""); }, kTuscia_antraste, title},
    };
    // Five kinds times five cases gives 25 fresh windows, each released at the end of its round.
    for (const std::int32_t kind : kChecked_kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", " + c.name);
            frm_reg_Registras& w = new_record(kind);
            const std::int32_t before = entries();
            const std::int32_t reserved = registration_values().mRezervuotas_ID;
            // A valid title is set first, so only what spoil changes can fail.
            w.t_Antraste.Text("Antraštė");
            c.spoil(w);
            // Taken after spoil, so for the empty-title cases the text that must survive is the
            // empty one.
            const std::string typed = w.t_Antraste.Text();

            save(w);
            // Exactly one box is expected: after the first failed check, no later check shows
            // anything.
            EXPECT_EQ(box_texts(), std::vector<std::string>{c.box});
            EXPECT_EQ(entries(), before);
            EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
            EXPECT_EQ(registration_values().mRezervuotas_ID, reserved);
            EXPECT_TRUE(registration_values().mRezervacija_galioja);
            EXPECT_EQ(w.t_Antraste.Text(), typed) << "what was typed stays";
            // On failure the message names the focused control by its key, or "nothing" when no
            // control has focus.
            EXPECT_EQ(w.ActiveControl(), &c.refused(w))
                << (w.ActiveControl() ? w.ActiveControl()->control_key() : "nothing");
            release_windows();
            forget_boxes();
        }
    }
}

TEST_F(RecordCommands, MinutesPassWithoutAYearChosen) {
    frm_reg_Registras& w = new_record(registration::kAkcininku_protokolai);
    // ListIndex -1 leaves the year box with no selection; for this kind the check still passes
    // when a title is set.
    w.b_Metai.ListIndex(-1);
    w.t_Antraste.Text("Akcininkų susirinkimas");
    EXPECT_TRUE(w.Laukeliu_patikra());
    w.t_Antraste.Text("");
    // The missing year does not end the check early: the empty title is still caught, and its box
    // is the only one shown.
    EXPECT_FALSE(w.Laukeliu_patikra()) << "the next check still runs";
    EXPECT_EQ(box_texts(), std::vector<std::string>{kTuscia_antraste});
}

TEST_F(RecordCommands, AWriteTheDatabaseRefusesListsNothingAndKeepsTheRecord) {
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    const std::int32_t reserved = registration_values().mRezervuotas_ID;
    const std::int32_t rows = listing_values(w).Eiluciu_kiekis_l;
    w.t_Antraste.Text("Dėl nepavykusio įrašo");
    const std::int32_t before = entries();
    forget_boxes();
    // Every call through the provider is refused for the save alone. Refusal is switched off again
    // before the checks read the store.
    faults->fail_all_calls(true);
    save(w);
    faults->fail_all_calls(false);
    // The window may try the write more than once, but the test wants a single box with the text
    // from savi_pranesimai, not one per attempt.
    EXPECT_EQ(box_texts(), std::vector<std::string>{savi_pranesimai::kDuomenu_bazes_klaida})
        << "one message in the clerk's words, not a box per try";
    EXPECT_EQ(user.boxes().back().request.title, "KLAIDA");
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(listing_values(w).Eiluciu_kiekis_l, rows) << "nothing is listed";
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
    EXPECT_EQ(w.t_Antraste.Text(), "Dėl nepavykusio įrašo");
    EXPECT_EQ(registration_values().mRezervuotas_ID, reserved);
    EXPECT_TRUE(registration_values().mRezervacija_galioja);
    // The store's own error text is not shown to the clerk, but it must reach the log with the
    // "database: " prefix.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("database: ", 0) == 0;
    })) << "the failure's own text goes to the log";
}

// A read-only store: its folder mounted again read-only (for root, whom file
// modes do not stop) or its files without write permission.
class ReadOnlyStore {
  public:
    // As root, the folder is bind-mounted at "<folder>-ro" and that mount is remounted read-only,
    // so only this view refuses writes. Otherwise owner write is removed from the folder, so no
    // new file can be made in it, and from the file. A failed mount throws and stops the test.
    explicit ReadOnlyStore(const std::string& path) : file_(path), folder_(file_.parent_path()) {
        if (geteuid() == 0) {
            view_ = folder_.string() + "-ro";
            std::filesystem::create_directory(view_);
            // The first call creates the bind mount; the second, a remount with MS_BIND, sets
            // read-only on that mount alone.
            if (mount(folder_.c_str(), view_.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                mount(nullptr, view_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                throw std::runtime_error("cannot mount the store read-only");
            path_ = (view_ / file_.filename()).string();
        } else {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
            std::filesystem::permissions(file_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
            path_ = file_.string();
        }
    }
    // An empty view_ means the permissions branch ran. The destructor undoes whichever branch the
    // constructor took; umount fails on a mount still in use, which is why the test closes its
    // connection first.
    ~ReadOnlyStore() {
        if (!view_.empty()) {
            umount(view_.c_str());
            std::filesystem::remove(view_);
        } else {
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
            std::filesystem::permissions(file_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
        }
    }
    // The store as the connection opens it.
    const std::string& path() const { return path_; }

  private:
    // file_ is declared before folder_, so folder_(file_.parent_path()) in the constructor reads
    // an initialized path; reordering these members would break that.
    std::filesystem::path file_, folder_, view_;
    std::string path_;
};

// A save on a full disk or a read-only store tells the clerk once, in the
// clerk's words, keeps what was typed and the reservation, and writes
// nothing; once the store can be written, the same save goes through.
TEST_F(RecordCommands, ASaveTheDiskCannotTakeKeepsWhatWasTyped) {
    // The loop changes path; demo keeps the fixture's store so the end of each round can return to
    // it.
    const std::string demo = path;
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full disk" : "read-only store");
        std::optional<testing::SmallDisk> disk;
        if (full) {
            // The demo store moved onto a small disk of its own.
            data_values().mJungtis->close();
            disk.emplace(dir / "disk");
            path = (disk->folder() / "demo.db").string();
            std::filesystem::copy_file(demo, path);
            data_values().mJungtis = std::make_shared<ado::Connection>(store::sqlite_connection_string(path));
            data_values().mJungtis->open();
        }
        // Kept to rebuild the string with another data source for the read-only round, and to
        // reconnect afterwards.
        const std::string connection = data_values().mJungtis->connection_string();
        frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        // "ilgo " repeated 2000 times gives a title of over 10000 characters, so the write needs
        // real room. The final A or B tells the two rounds apart.
        const std::string title = "Dėl " + text::repeat("ilgo ", 2000) + (full ? "A" : "B");
        user.type(w.t_Antraste, title);
        const std::int32_t before = entries();
        forget_boxes();
        {
            // Scoped to this block, so the store is writable again (permissions restored or view
            // unmounted) before the second save.
            std::optional<ReadOnlyStore> read_only;
            if (full) {
                disk->fill();
            } else {
                data_values().mJungtis->close();
                read_only.emplace(path);
                // Everything before "Data Source" is kept, and the data source is replaced by the
                // read-only path.
                data_values().mJungtis =
                    std::make_shared<ado::Connection>(connection.substr(0, connection.find("Data Source")) +
                                                      "Data Source=\"" + read_only->path() + "\"");
            }
            save(w);
            // Closed before read_only's destructor unmounts the view, because a mount still in use
            // cannot be unmounted.
            if (!full && data_values().mJungtis->is_open()) data_values().mJungtis->close();
        }
        if (full) {
            EXPECT_EQ(box_texts(), std::vector<std::string>{savi_pranesimai::kDuomenu_baze_pilna});
        } else {
            // A store that cannot be opened: the connection-loss window says so, and nothing else.
            EXPECT_TRUE(box_texts().empty());
            EXPECT_EQ(plain_sql_values().mRysysOff_busena, 1);
        }
        EXPECT_EQ(w.t_Antraste.Text(), title);
        EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        EXPECT_EQ(entries(), before);
        // The refused write must leave the store passing SQLite's integrity check.
        EXPECT_EQ(sql("PRAGMA integrity_check").to_string(), "ok");

        // Room is freed, or the saved connection string is opened again; then the same window
        // saves a second time.
        if (full) {
            disk->free_room();
        } else {
            data_values().mJungtis = std::make_shared<ado::Connection>(connection);
            data_values().mJungtis->open();
        }
        forget_boxes();
        save(w);
        EXPECT_EQ(box_texts(), std::vector<std::string>{kIrasas_uzregistruotas});
        // The title lands in the record id reserved before the refused save, which shows the
        // reservation survived it.
        EXPECT_EQ(sql("SELECT antraste FROM entries WHERE id = $1 AND state = 1", {reserved}).to_string(),
                  title);
        EXPECT_EQ(entries(), before + 1);
        release_windows();
        // Back to the demo store through the registered provider, so the next round and later
        // tests start as the fixture set them up.
        data_values().mJungtis->close();
        path = demo;
        data_values().mJungtis = std::make_shared<ado::Connection>(registered.connection_string());
        data_values().mJungtis->open();
    }
}

// The store file taken away while the window holds a typed record: deleted,
// or replaced with mv by another store (the original kept aside). The clerk
// is told once per click, nothing is saved anywhere, not even in a backup
// put back at the path, and the file put in its place is never read with the
// original's write-ahead log.
TEST_F(RecordCommands, AStoreFileTakenAwayIsToldOnceAndNothingIsSavedAnywhere) {
    const std::string demo = path;
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        // Each variant works on its own copy of the demo store.
        path = dir.file(replaced ? "replaced.db" : "deleted.db");
        std::filesystem::copy_file(demo, path);
        // Another store, or for the deleted one a backup made before.
        const std::string other = path + (replaced ? ".other" : ".backup");
        std::filesystem::copy_file(demo, other);
        // The other store differs in the company name, so reading that name shows which file was
        // opened.
        if (replaced) store::open_database(other).execute("UPDATE companies SET name = 'Kita bendrovė'");
        data_values().mJungtis = std::make_shared<ado::Connection>(store::sqlite_connection_string(path));
        data_values().mJungtis->open();

        frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
        const std::int32_t reserved = registration_values().mRezervuotas_ID;
        ASSERT_GT(reserved, 0);
        user.type(w.t_Antraste, "Dėl dingusio failo");
        const std::int32_t before = entries();
        const std::string aside = path + ".aside";
        if (replaced) {
            // Two renames, as mv does them: the original moves aside and the other store takes its
            // path.
            std::filesystem::rename(path, aside);
            std::filesystem::rename(other, path);
        } else {
            std::filesystem::remove(path);
        }
        // Two clicks, each expected to show the box exactly once.
        for (int click = 0; click < 2; ++click) {
            forget_boxes();
            save(w);
            EXPECT_EQ(box_texts(), std::vector<std::string>{savi_pranesimai::kDuomenu_bazes_failas_dingo});
            EXPECT_EQ(w.t_Antraste.Text(), "Dėl dingusio failo");
            EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
        }
        if (replaced) {
            // The write-ahead log beside the path is empty, so the replacement is not read with
            // pages from the original.
            EXPECT_EQ(std::filesystem::file_size(path + "-wal"), 0u) << "the original's log was emptied";
            EXPECT_EQ(sql("PRAGMA integrity_check").to_string(), "ok");
            EXPECT_EQ(sql("SELECT name FROM companies").to_string(), "Kita bendrovė") << "read as itself";
            // The original, kept aside, holds what was stored in it up to the
            // move (the new record's reservation) and nothing after.
            store::Database original = store::open_database(aside);
            // The original, kept aside, holds the reservation read after new_record, and its count
            // of state-1 rows is unchanged.
            EXPECT_EQ(original.scalar("SELECT COUNT(*) FROM entries WHERE id = $1", {reserved}).to_long(), 1);
            EXPECT_EQ(original.scalar("SELECT COUNT(*) FROM entries WHERE state = 1").to_long(), before);
            EXPECT_EQ(original.scalar("PRAGMA integrity_check").to_string(), "ok");
        } else {
            // After the clicks nothing exists at the path. The backup is then copied there, and a
            // save is still refused with the same box, so nothing goes into the backup.
            EXPECT_FALSE(std::filesystem::exists(path)) << "no store is made in its place";
            std::filesystem::copy_file(other, path);
            forget_boxes();
            save(w);
            EXPECT_EQ(box_texts(), std::vector<std::string>{savi_pranesimai::kDuomenu_bazes_failas_dingo});
        }
        EXPECT_EQ(entries(), before);
        // Queried on whatever store now sits at the path: no written record, no reservation and no
        // row with the typed title.
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), 0) << "nothing reserved";
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE antraste = 'Dėl dingusio failo'").to_long(), 0);
        release_windows();
    }
    path = demo;
}

// The window in view mode on the first order of kind 1, as the listing shows it.
struct ShownRecord : RecordCommands {
    // The id of the shown record, set by shown().
    std::int32_t id = 0;
    frm_reg_Registras& shown() {
        frm_reg_Registras& w = open();
        switch_to(registration::kVeiklos_isakymai);
        auto& r = registration_values();
        // The smallest id in kind 1's register is taken as the first order.
        id = sql("SELECT MIN(id) FROM entries WHERE register_id = $1",
                 {register_id(registration::kVeiklos_isakymai)})
                 .to_long();
        // Row 0 of the buffer stays unused; the one row at index 1 holds the id in column 1 and is
        // made the selected row.
        listing_values(w).Saraso_eilutes.assign(2, {});
        listing_values(w).Saraso_eilutes[1].cell(1) = id;
        listing_values(w).Eiluciu_kiekis_l = 1;
        r.mPasirinkta_eilute = 1;
        r.mRegistro_ID = id;
        // The fields as the window shows them for that record.
        w.t_Data_nuo(0).Text("2024-01-02");
        w.t_Iraso_numeris.Text("001");
        w.t_Antraste.Text("Dėl darbo tvarkos taisyklių patvirtinimo");
        return w;
    }
};

TEST_F(ShownRecord, AnEditIsSavedIntoTheRecordAndEndsEditMode) {
    frm_reg_Registras& w = shown();
    const std::int32_t before = entries();
    user.click(w.m_Redaguoti);
    ASSERT_TRUE(record_values(w).Redagavimas_tf);
    w.t_Antraste.Text("Dėl darbo tvarkos taisyklių pakeitimo");
    save(w);
    // A saved edit shows no box, unlike a new record, which shows the registered box.
    EXPECT_TRUE(box_texts().empty());
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(sql("SELECT antraste FROM entries WHERE id = $1", {id}).to_string(),
              "Dėl darbo tvarkos taisyklių pakeitimo");
    EXPECT_FALSE(record_values(w).Redagavimas_tf);
    EXPECT_EQ(registration_values().mRegistro_ID, id);
}

TEST_F(ShownRecord, AnUnnumberedRecordIsNumberedInPlace) {
    frm_reg_Registras& w = shown();
    // The record's number is cleared both in the store and in the window, and a number is then
    // typed in edit mode.
    execute("UPDATE entries SET number_main = 0, number_text = '' WHERE id = $1", {id});
    w.t_Iraso_numeris.Text("");
    const std::int32_t before = entries();
    user.click(w.m_Redaguoti);
    w.t_Iraso_numeris.Text("7");
    save(w);
    // Numbering the record in place adds no row and leaves no state-0 reservation; the title stays
    // as it was.
    EXPECT_EQ(entries(), before) << "no second record";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), 0) << "no reservation left";
    EXPECT_EQ(sql("SELECT antraste FROM entries WHERE id = $1", {id}).to_string(),
              "Dėl darbo tvarkos taisyklių patvirtinimo");
    EXPECT_GT(sql("SELECT number_main FROM entries WHERE id = $1", {id}).to_long(), 0);
}

TEST_F(ShownRecord, DeleteAsksAndDeletesOnlyOnYes) {
    frm_reg_Registras& w = shown();
    user.click(w.m_Redaguoti);
    // Answers are queued before the click whose box asks for them.
    user.answer(ui::Answer::No);
    user.click(w.m_Trinti);
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_EQ(user.boxes()[0].request.text, "AR JŪS ĮSITIKINĘS?");
    // default_button 2 is the second button, No.
    EXPECT_EQ(user.boxes()[0].request.default_button, 2) << "No is the default";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE id = $1", {id}).to_long(), 1);
    // A No answer leaves the window in edit mode.
    EXPECT_TRUE(record_values(w).Redagavimas_tf);

    user.answer(ui::Answer::Yes);
    user.click(w.m_Trinti);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE id = $1", {id}).to_long(), 0);
    EXPECT_FALSE(record_values(w).Redagavimas_tf) << "the delete ends edit mode";
}

TEST_F(ShownRecord, ADeleteOfARecordAnotherUserDeletedSaysSoAndListsTheYearAgain) {
    frm_reg_Registras& w = shown();
    user.click(w.m_Redaguoti);
    // The row is removed before the delete, and the confirmation is then answered Yes.
    execute("DELETE FROM entries WHERE id = $1", {id});  // another user was first: the answer is "NERASTA"
    user.answer(ui::Answer::Yes);
    user.click(w.m_Trinti);
    // Two boxes are expected: the confirmation, then the message that another user deleted the
    // record.
    ASSERT_EQ(user.boxes().size(), 2u);
    EXPECT_EQ(user.boxes()[1].request.text, "Įrašą jau ištrynė kitas naudotojas.");
    EXPECT_FALSE(record_values(w).Redagavimas_tf);
    // mRegistro_ID is set again before the lookup; Eilute_pagal_ID returning 0 means no listed row
    // holds the id.
    registration_values().mRegistro_ID = id;
    EXPECT_EQ(w.Eilute_pagal_ID(), 0) << "the deleted record is listed no more";
}

// "Baigti" over a typed change asks; "Ne" leaves edit mode and writes nothing.
TEST_F(ShownRecord, CancelLeavesEditModeAndWritesNothing) {
    frm_reg_Registras& w = shown();
    user.click(w.m_Redaguoti);
    user.type(w.t_Antraste, "Nebus išsaugota");
    user.answer(ui::Answer::No);
    // With a typed change, the cancel command asks first; the queued No throws the change away.
    user.click(w.m_Atsaukti);
    EXPECT_EQ(last_box(), "Išsaugoti pakeitimus?");
    EXPECT_FALSE(record_values(w).Redagavimas_tf);
    EXPECT_EQ(sql("SELECT antraste FROM entries WHERE id = $1", {id}).to_string(),
              "Dėl darbo tvarkos taisyklių patvirtinimo");
}

TEST_F(ShownRecord, EilutePagalIdFindsTheFirstRowOfTheRecord) {
    frm_reg_Registras& w = shown();
    auto& r = registration_values();
    // Rows 1 to 3 are filled: row 2 holds the id as the text "7" and row 3 as the number 7.
    listing_values(w).Saraso_eilutes.assign(4, {});
    listing_values(w).Saraso_eilutes[1].cell(1) = 5;
    listing_values(w).Saraso_eilutes[2].cell(1) = std::string("7");
    listing_values(w).Saraso_eilutes[3].cell(1) = 7;
    listing_values(w).Eiluciu_kiekis_l = 3;
    r.mRegistro_ID = 7;
    // The text "7" matches id 7 and the first match wins, giving row 2, not 3.
    EXPECT_EQ(w.Eilute_pagal_ID(), 2);
    r.mRegistro_ID = 8;
    // 0 means that no listed row has the id.
    EXPECT_EQ(w.Eilute_pagal_ID(), 0);
    // Only rows up to Eiluciu_kiekis_l are searched: with a count of 0, the 5 in row 1 is not
    // found.
    listing_values(w).Eiluciu_kiekis_l = 0;
    r.mRegistro_ID = 5;
    EXPECT_EQ(w.Eilute_pagal_ID(), 0) << "an empty buffer";
}

}  // namespace
}  // namespace velmora
