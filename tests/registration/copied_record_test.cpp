// A clerk starts a new record from an older listed row over work typed and
// given up ("Ne"): the copy holds the row's fields and nothing of the record
// dropped, neither the file attached to it nor the people ticked in a picker
// left open. A column sorted or a page turned leaves an open picker's ticks
// as they were, and a picker opened with nobody chosen is no typing. The
// stored rows and files are read after each road, on both engines
// (pg.CopiedRecord, pg.*/CopiedPeople).

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/text.h"
#include "registration/kind_numbers.h"
#include "registration/window_helpers.h"
#include "registration_fixture.h"
#include "support/ftp_server.h"
#include "support/temp_dir.h"
#include "support/test_store.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct CopiedRecord : RegistrationWindow {
    testing::TestStore engine{kYear};
    testing::FtpServer server;
    testing::TempDir files;  // the clerk's own files

    CopiedRecord() {
        data_values().mJungtis = std::make_shared<ado::Connection>(engine.connection_string());
        data_values().mJungtis->open();
        auto& m = module_values();
        m.mFTP_naudojimas = 1;
        m.mDD_FTP_SERV = "ftp://" + server.host();
        m.mDD_FTP_PAR = {server.user(), server.password()};
        m.mDD_FTP_IMG_DIR = "/att";
    }

    Variant stored(const std::string& statement, const std::vector<Variant>& values = {}) {
        return engine.open().scalar(statement, values);
    }
    Variant entry(const std::string& title, const std::string& column) {
        return stored("SELECT " + column + " FROM entries WHERE antraste = $1 AND state = 1", {title});
    }
    // A column of the record listed in row `row` of the document list.
    Variant listed(int row, const std::string& column) {
        return stored(
            "SELECT " + column + " FROM entries WHERE id = $1",
            {leading_number(window().lv_Sarasas.ListItems()(row).SubItems(window().Rakto_stulpelis_l - 1))});
    }
    // The files on the server, by name.
    std::vector<std::string> server_files() const {
        return testing::file_names(server.root() / "att" / "docs");
    }
    long registrations() { return stored("SELECT COUNT(*) FROM file_registrations").to_long(); }
    void attach(frm_reg_Registras& w, const std::string& name) {
        testing::write_file(files / name, "turinys");
        user.answer_file({files.file(name)});
        ASSERT_TRUE(user.click(w.m_Prisegti_faila)) << user.refusal();
    }

    // The IDs of the side list's ticked rows, and of its rows not ticked.
    static std::set<long> side_ids(frm_reg_Registras& w, bool ticked) {
        std::set<long> out;
        auto& rows = w.lv_Isklotine.ListItems();
        for (int i = 1; i <= rows.Count(); ++i)
            if (w.lv_Isklotine.Checkboxes() && rows(i).Checked() == ticked)
                out.insert(leading_number(rows(i).SubItems(1)));
        return out;
    }
    // A stored list of IDs ("2, 3"), as a set.
    static std::set<long> ids_of(const std::string& list) {
        std::set<long> out;
        for (const std::string& id : text::split(list, ","))
            if (!text::trim(id).empty()) out.insert(leading_number(text::trim(id)));
        return out;
    }
    // 45 more records of a kind (1 unless named), dated in January: the
    // document list has a second page.
    void fill(std::int32_t kind = registration::kVeiklos_isakymai) {
        store::Database db = engine.open();
        const Variant reg = db.scalar("SELECT id FROM registers WHERE kind = $1", {kind});
        for (int i = 0; i < 45; ++i)
            db.execute(
                "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
                " number_year, number_main, antraste) VALUES ($1, $2, 1, $3, $4, $5, $6, $7)",
                {store::kDemoCompanyId, reg,
                 "2024-01-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1),
                 std::to_string(100 + i), kYear, 100 + i, "Įrašas " + std::to_string(i)});
    }
    void tick(frm_reg_Registras& w, long id) {
        auto& rows = w.lv_Isklotine.ListItems();
        for (int i = 1; i <= rows.Count(); ++i)
            if (leading_number(rows(i).SubItems(1)) == id) {
                ASSERT_TRUE(user.tick_row(w.lv_Isklotine, i)) << user.refusal();
                return;
            }
        FAIL() << "no row of " << id;
    }
};

// The file attached to the record given up leaves the server with its
// registration; the copy is saved with none (the copied row's files stay
// that row's alone), and the server keeps no file of it.
TEST_F(CopiedRecord, ACopyOverARecordGivenUpLeavesItsFileBehind) {
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    const long registered = registrations();
    attach(w, "Atmestas.pdf");
    ASSERT_EQ(server_files().size(), 1u);
    ASSERT_EQ(w.b_Failo_vardas.Text(), "Atmestas.pdf");

    user.answer(ui::Answer::No);  // "Išsaugoti pakeitimus?"
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
    ASSERT_EQ(last_box(), "Išsaugoti pakeitimus?");
    const std::string title = w.t_Antraste.Text();
    ASSERT_FALSE(title.empty()) << "the row is copied";
    EXPECT_EQ(w.b_Failo_vardas.ListCount(), 0);
    EXPECT_EQ(w.b_Failo_vardas.Text(), "");
    EXPECT_THAT(server_files(), IsEmpty()) << "dropped with the record, as \"Baigti\" drops it";
    EXPECT_EQ(registrations(), registered);

    ASSERT_TRUE(user.type(w.t_Antraste, title + " (kopija)"));
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    EXPECT_EQ(entry(title + " (kopija)", "ftp_file_ids").to_string(), "");
    EXPECT_EQ(entry(title + " (kopija)", "attachment_paths").to_string(), "");
    EXPECT_THAT(server_files(), IsEmpty());
    EXPECT_EQ(registrations(), registered);
}

// A picker open with two people ticked (kind 1's recipients; kind 7's
// responsible people, after "Nėra" is unticked): the copy ticks the copied
// row's people instead (or closes the picker, which then opens on them), and
// a tick after it adds to those.
struct PickerCase {
    std::int32_t kind;
    bool untick_nobody;  // "Nėra" unticked first
    ui::CommandButton& (*picker)(frm_reg_Registras&);
    const char* column;  // where the record's people are stored
};
struct CopiedPeople : CopiedRecord, ::testing::WithParamInterface<PickerCase> {};

TEST_P(CopiedPeople, AnOpenPickerTicksTheCopiedPeople) {
    const PickerCase c = GetParam();
    frm_reg_Registras& w = new_record(c.kind);
    const std::set<long> copied = ids_of(listed(1, c.column).to_string());
    ASSERT_FALSE(copied.empty());
    if (c.untick_nobody) ASSERT_TRUE(user.click(w.v_Nera(0))) << user.refusal();
    ASSERT_TRUE(user.click(c.picker(w))) << user.refusal();
    ASSERT_TRUE(w.lv_Isklotine.Checkboxes());
    std::vector<long> others;
    for (const long id : side_ids(w, false))
        if (!copied.count(id)) others.push_back(id);
    ASSERT_GE(others.size(), 3u);
    tick(w, others[0]);
    tick(w, others[1]);
    ASSERT_EQ(side_ids(w, true), (std::set<long>{others[0], others[1]}));

    user.answer(ui::Answer::No);  // "Išsaugoti pakeitimus?"
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();
    ASSERT_EQ(last_box(), "Išsaugoti pakeitimus?");
    // The picker ticks the copied people, or closed: opened again, it does.
    if (!w.lv_Isklotine.Checkboxes()) ASSERT_TRUE(user.click(c.picker(w))) << user.refusal();
    EXPECT_EQ(side_ids(w, true), copied) << "the copied row's people, and only they";

    tick(w, others[2]);
    ASSERT_TRUE(user.type(w.t_Antraste, "Kopija su asmenimis"));
    save(w);
    ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
    std::set<long> expected = copied;
    expected.insert(others[2]);
    EXPECT_EQ(ids_of(entry("Kopija su asmenimis", c.column).to_string()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pickers, CopiedPeople,
    ::testing::Values(PickerCase{registration::kVeiklos_isakymai, false,
                                 [](frm_reg_Registras& w) -> ui::CommandButton& { return w.m_Gavejas; },
                                 "laisvas_irasas"},
                      PickerCase{registration::kGaunami_dokumentai, true,
                                 [](frm_reg_Registras& w) -> ui::CommandButton& { return w.m_Pastabos; },
                                 "laisvas_irasas2"}),
    [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// A column sorted or a page turned while the recipients picker is open: the
// side list keeps its check boxes and ticks, and the next tick adds to them.
TEST_F(CopiedRecord, ASortOrAPageTurnLeavesTheOpenPickersTicks) {
    fill();
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    const std::vector<std::pair<std::string, std::function<bool()>>> roads{
        {"column", [&] { return user.click_column(w.lv_Sarasas, 2); }},
        {"page", [&] { return user.click(w.m_Pirmyn.Enabled() ? w.m_Pirmyn : w.m_Atgal); }},
    };
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(user.click(w.m_Gavejas)) << user.refusal();
        const std::set<long> listed_people = side_ids(w, false);
        const std::vector<long> people(listed_people.begin(), listed_people.end());
        ASSERT_GE(people.size(), 2u);
        tick(w, people[0]);
        ASSERT_TRUE(road()) << user.refusal();
        EXPECT_TRUE(w.lv_Isklotine.Checkboxes());
        EXPECT_EQ(side_ids(w, true), std::set<long>{people[0]});
        tick(w, people[1]);
        ASSERT_TRUE(user.type(w.t_Antraste, "Du gavėjai po " + name));
        save(w);
        ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
        EXPECT_EQ(ids_of(entry("Du gavėjai po " + name, "laisvas_irasas").to_string()),
                  (std::set<long>{people[0], people[1]}));
    }
}

// Every picker the record's side list ticks keeps its boxes through a sort
// and a page turn (a page button or a page typed into its box): the notes'
// people and an outgoing letter's sending methods, as the orders' recipients
// above. The next tick adds to the kept one, and the record is saved with both.
TEST_F(CopiedRecord, EveryPickersTicksOutlastASortAndAPageTurn) {
    struct Picker {
        std::int32_t kind;
        ui::CommandButton frm_reg_Registras::*button;
        const char* column;                               // where the ticked items are stored
        void (*rest)(CopiedRecord&, frm_reg_Registras&);  // what else the save asks for
    };
    const Picker pickers[] = {
        {registration::kAtsakingu_asmenu_isakymai, &frm_reg_Registras::m_Pastabos, "laisvas_irasas",
         [](CopiedRecord&, frm_reg_Registras&) {}},
        {registration::kSiunciami_dokumentai, &frm_reg_Registras::m_Issiuntimo_budas, "nedarbingumo_numeris",
         [](CopiedRecord& t, frm_reg_Registras& w) {
             ASSERT_TRUE(t.user.type(w.b_Imone(8), "UAB „Biuro sprendimai“")) << t.user.refusal();
         }},
    };
    for (const Picker& p : pickers) {
        fill(p.kind);
        frm_reg_Registras& w = new_record(p.kind);
        const std::vector<std::pair<std::string, std::function<bool()>>> roads{
            {"column", [&] { return user.click_column(w.lv_Sarasas, 2); }},
            {"page button", [&] { return user.click(w.m_Pirmyn.Enabled() ? w.m_Pirmyn : w.m_Atgal); }},
            {"page box",
             [&] {
                 const std::string other = w.t_Lapo_numeris.Text() == "1" ? "2" : "1";
                 return user.type(w.t_Lapo_numeris, other) && user.key(w.t_Lapo_numeris, ui::vbKeyReturn);
             }},
        };
        for (const auto& [name, road] : roads) {
            SCOPED_TRACE("kind " + std::to_string(p.kind) + ", " + name);
            ASSERT_TRUE(user.click(w.*p.button)) << user.refusal();
            ASSERT_TRUE(w.lv_Isklotine.Checkboxes());
            const std::set<long> listed_items = side_ids(w, false);
            const std::vector<long> items(listed_items.begin(), listed_items.end());
            ASSERT_GE(items.size(), 2u);
            tick(w, items[0]);
            const std::string page = w.t_Lapo_numeris.Text();
            ASSERT_TRUE(road()) << user.refusal();
            if (name != "column") ASSERT_NE(w.t_Lapo_numeris.Text(), page) << "the page turned";
            EXPECT_TRUE(w.lv_Isklotine.Checkboxes());
            EXPECT_EQ(side_ids(w, true), std::set<long>{items[0]});
            tick(w, items[1]);
            EXPECT_EQ(side_ids(w, true), (std::set<long>{items[0], items[1]}));
            const std::string title = "Du po " + name + " (" + std::to_string(p.kind) + ")";
            ASSERT_TRUE(user.type(w.t_Antraste, title));
            p.rest(*this, w);
            save(w);
            ASSERT_EQ(last_box(), "Naujas įrašas užregistruotas");
            EXPECT_EQ(ids_of(entry(title, p.column).to_string()), (std::set<long>{items[0], items[1]}));
        }
        release_windows();
    }
}

// A picker opened and left with nobody chosen is no typing: the close box
// and "Baigti" leave the new record without a question, storing nothing.
TEST_F(CopiedRecord, APickerOpenedWithNobodyChosenIsNoTyping) {
    const long stored_entries = stored("SELECT COUNT(*) FROM entries WHERE state = 1").to_long();
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "close box" : "Baigti");
        frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
        const std::size_t boxes = user.boxes().size();
        ASSERT_TRUE(user.click(w.m_Gavejas)) << user.refusal();
        ASSERT_TRUE(w.lv_Isklotine.Checkboxes());
        ASSERT_TRUE(close ? user.close(w) : user.click(w.m_Atsaukti)) << user.refusal();
        EXPECT_EQ(user.boxes().size(), boxes) << last_box();
        EXPECT_FALSE(w.Loaded() && record_values(w).Naujas_irasas_tf);
        EXPECT_EQ(stored("SELECT COUNT(*) FROM entries WHERE state = 1").to_long(), stored_entries);
    }
}

}  // namespace
}  // namespace velmora
