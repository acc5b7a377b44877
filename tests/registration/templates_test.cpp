// Word templates: the record's values gathered per register kind, the kind's
// template filled key by key into a new .docx document handed to the desktop,
// the group table of a vacation order, and the failures that make no document.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/office/document.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"
#include "registration/documents/demo_templates.h"
#include "registration/documents/template_keys.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/office_fixtures.h"
#include "support/small_disk.h"
#include "support/window_values.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using registration::key_text;

// Wraps text in one WordprocessingML paragraph with a single run; xml:space="preserve" keeps
// leading and trailing blanks, which the placed titles such as " DARBO TVARKOS" depend on.
std::string para(std::string_view text) {
    return R"(<w:p><w:r><w:t xml:space="preserve">)" + std::string(text) + "</w:t></w:r></w:p>";
}
// Builds one table row with a cell per entry, each cell holding one paragraph, so a cell's text is
// exactly the string passed.
std::string row(std::initializer_list<std::string_view> cells) {
    std::string out = "<w:tr>";
    for (auto c : cells) out += "<w:tc>" + para(c) + "</w:tc>";
    return out + "</w:tr>";
}
// A table needs one gridCol per column in its tblGrid. Callers pass the column count of their
// rows: 5 for the five-cell rows below, 4 and 2 elsewhere.
std::string table(std::string_view rows, int columns) {
    std::string grid;
    for (int i = 0; i < columns; ++i) grid += "<w:gridCol/>";
    return "<w:tbl><w:tblGrid>" + grid + "</w:tblGrid>" + std::string(rows) + "</w:tbl>";
}
// One paragraph per key: "name=" followed by the key, so that each value reads back by its name.
std::string key_paragraphs(std::span<const registration::TemplateKey> keys) {
    std::string out;
    // key_text yields the marker the fill searches for, such as "//sritis_doc_data//". A line
    // reads "doc_data=//sritis_doc_data//" before the fill and "doc_data=2024-01-02" after it.
    for (const auto& k : keys) out += para(std::string(k.name) + "=" + key_text(k.name));
    return out;
}

// Fixture for the template tests. It points the settings store and the application folder at fresh
// temporary folders, so templates are read only from base and no test sees another's settings.
struct Templates : RegistrationWindow {
    // A vacation order of kind 4 for two people of the group, ready to fill.
    frm_reg_Registras& group_order_of_two() {
        // Kind 4 is the vacation kind. This opens the window on it before the entry values are
        // set, because switching kinds may reset them.
        frm_reg_Registras& w = on_kind(registration::kAtostogu_isakymai);
        // With two persons in Asmenys_1, the top index is 1. The three-person test sets 2 the same
        // way.
        entry_values(w).Pasirinktu_virsus_l = 1;
        // Each person is a pair of name and identifier. The vacation lines find their person
        // through the identifier in column 1, not through their position.
        entry_values(w).Asmenys_1 = {{"Ona Onaitė", "12"}, {"Rūta Petraitienė", "13"}};
        entry_values(w).Atostogaujanciu_pareigos = {{"Buhalterė", "1"}, {"Vadybininkė", "2"}};
        // Two empty lines. Columns 1 to 4 are the person's identifier, the request date, and the
        // period's first and last day; the expected cells in the table tests follow this order.
        entry_values(w).Atostogaujantys.assign(2, {});
        for (int i = 0; i < 2; ++i) {
            entry_values(w).Atostogaujantys[i][1] = 12 + i;
            // These build dates 2024-05-01 and 2024-05-02. The single-digit day suffix is enough
            // for the two lines made here.
            entry_values(w).Atostogaujantys[i][2] = std::string("2024-05-0") + std::to_string(i + 1);
            entry_values(w).Atostogaujantys[i][3] = std::string("2024-07-0") + std::to_string(i + 1);
            entry_values(w).Atostogaujantys[i][4] = std::string("2024-08-0") + std::to_string(i + 1);
        }
        entry_values(w).Atostogaujanciu_virsus_l = 1;
        auto& v = registration_values().mSablono_reiksmes;
        // Every element is cleared first, so nothing from an earlier fill reaches the choice.
        // Element 13 "0" with element 12 "1" then selects the group template, which
        // TheGroupAndUnpaidVacationOrdersFill checks by the opened file's stem.
        v.fill("");
        v[13] = "0";
        v[12] = "1";
        return w;
    }
    testing::TempFolder base;
    testing::TempFolder config;
    testing::DesktopScope desktop;
    // The config folder in force before the test, returned by set_config_folder and put back by
    // the destructor.
    fs::path previous_config;

    Templates() {
        // Saved settings, such as the director's name in the demo test, land in this test's own
        // config folder.
        previous_config = settings::set_config_folder(config.path());
        module_values().mREG_AppName = "Velmora";
        // Templates are looked for under this folder plus
        // "Ataskaitos/Dokumentai/Dokumentu_sablonai". AMissingTemplateNamesWhereItWasLookedFor
        // spells out the full path.
        module_values().mAppPath_Dir = base.path().string();
    }
    ~Templates() override {
        // Each filled document is made in a folder of its own under the temporary directory, so
        // removing the parent folder cleans up the document and its folder. Errors are ignored
        // because a test may already have removed them.
        for (const auto& file : desktop.desktop().opened) {
            std::error_code ec;
            fs::remove_all(file.parent_path(), ec);
        }
        settings::set_config_folder(previous_config);
    }

    // Must match the path the fill builds from mAppPath_Dir.
    fs::path folder() const { return base.path() / "Ataskaitos/Dokumentai/Dokumentu_sablonai"; }
    void write_template(std::string_view file, std::string_view body) {
        fs::create_directories(folder());
        // Writes a Word package with this body. Later writes of the same name replace it, which
        // EachKindPlacesItsColumns relies on when two cases share a file.
        testing::write_word_file(folder() / file, body, true);
    }
    // The document handed to the desktop last.
    office::Document result() {
        const auto& opened = desktop.desktop().opened;
        // Throwing here turns a fill that opened nothing into a failed test, instead of reading
        // past an empty list.
        if (opened.empty()) throw std::logic_error("no document was opened");
        return office::Document::from_template(opened.back());
    }
    // The value placed for "name=" in a paragraph of the result.
    static std::string placed(const std::string& text, std::string_view name) {
        const std::string tag = "\n" + std::string(name) + "=";
        const std::string all = "\n" + text + "\n";
        auto at = all.find(tag);
        if (at == std::string::npos) return "<no " + std::string(name) + ">";
        at += tag.size();
        // The value runs up to the next line break. The trailing "\n" added above guarantees there
        // is one, even after the last line.
        return all.substr(at, all.find('\n', at) - at);
    }
    // The texts of every message box the simulated user has seen so far, in order.
    std::vector<std::string> box_texts() const {
        std::vector<std::string> out;
        for (const auto& b : user.boxes()) out.push_back(b.request.text);
        return out;
    }
    frm_reg_Registras& on_kind(std::int32_t kind) {
        frm_reg_Registras& w = open();
        switch_to(kind);
        return w;
    }
    // A listing row of the kind as the only buffer row, selected.
    frm_reg_Registras& listed(std::int32_t kind, const std::map<int, Variant>& columns) {
        frm_reg_Registras& w = on_kind(kind);
        // The listing buffer is read from index 1, so two rows are made and row 0 is left empty.
        // Only the cells named in columns are set; every other cell stays empty.
        listing_values(w).Saraso_eilutes.assign(2, {});
        for (const auto& [c, v] : columns) listing_values(w).Saraso_eilutes[1].cell(c) = v;
        listing_values(w).Eiluciu_kiekis_l = 1;
        // Selects listing row 1, the row the fill reads its kind's values from.
        registration_values().mPasirinkta_eilute = 1;
        return w;
    }
};

TEST(TemplateKeys, TitleFormTakesOnlyALeadingWordDel) {
    struct Case {
        const char *title, *placed;
    } const cases[] = {
        {"dėl darbo tvarkos", " DARBO TVARKOS"},
        {"Dėl priedėlio tvarkos", " PRIEDĖLIO TVARKOS"},  // letters inside a word stay
        {"  DĖL   metinės ataskaitos ", " METINĖS ATASKAITOS"},
        {"Įsakymas dėl atostogų", " ĮSAKYMAS DĖL ATOSTOGŲ"},
        {"Dėlionė", " DĖLIONĖ"},
        {"dėl", " "},
        {"", " "},
    };
    // A leading "dėl" is dropped in any letter case, together with the surrounding blanks; runs of
    // blanks inside are collapsed and the rest is upper-cased. The result always starts with one
    // blank, so an empty title or a bare "dėl" gives just " ". "Dėlionė" and a "dėl" that is not
    // first stay as they are.
    for (const auto& c : cases) EXPECT_EQ(registration::Antrastes_forma(c.title), c.placed) << c.title;
}

TEST(TemplateKeys, TemplateChoicePerKindAndVacationType) {
    using R = registration::TemplateChoice::Result;
    struct Case {
        std::int32_t kind;
        const char *type, *top;  // elements 13 and 12
        R result;
        const char* file;
        int steps;
    } const cases[] = {
        {1, "", "", R::Template, "Isakymas_veiklos_organizavimo_klausimais.dotx", 20},
        {2, "", "", R::Template, "Atsakingu_paskyrimo_isakimas.dotx", 20},
        {3, "", "", R::Template, "Komandiruotes_isakimas.dotx", 20},
        {44, "", "", R::Template, "Komandiruotes_isakimas.dotx", 20},
        {10, "", "", R::Template, "Igaliojimas.dotx", 20},
        {32, "", "", R::Template, "Tiekimo_sutartis.dotx", 20},
        {38, "", "", R::Template, "Akcininku_protokolas.dotx", 20},
        {39, "", "", R::Template, "Panaudos_sutartis.dotx", 20},
        {40, "", "", R::Template, "Nedarbingumas.dotx", 20},
        {60, "", "", R::Template, "Darbo_sutarties_sablonas.dotx", 30},
        {4, "0", "0", R::Template, "Kasmetiniu_atostogu_isakymas.dotx", 10},
        {4, "0", "2", R::Template, "Kasmetiniu_atostogu_isakymas_grupei.dotx", 10},
        {4, "0", "-1", R::Template, "Kasmetiniu_atostogu_isakymas_grupei.dotx", 10},  // nobody chosen
        {4, "1", "3", R::Template, "Neapmokamu_atostogu_isakymas.dotx", 12},
        {4, "-1", "0", R::UndefinedVacation, "", 0},
        {4, "2", "0", R::UndefinedVacation, "", 0},
        {7, "", "", R::NoTemplate, "", 0},
        {8, "", "", R::NoTemplate, "", 0},
        {0, "", "", R::NoTemplate, "", 0},
    };
    for (const auto& c : cases) {
        // Elements 13 and 12 are the only ones set. Vacation type "0" with top "0" is a one-person
        // order, any other top shown here is a group order, type "1" is unpaid whatever the top
        // is, and other types give UndefinedVacation with no file and zero steps.
        registration::Sablono_reiksmes values{};
        values[13] = c.type;
        values[12] = c.top;
        const auto choice = registration::choose_template(c.kind, values);
        EXPECT_EQ(choice.result, c.result) << c.kind << " " << c.type << " " << c.top;
        EXPECT_EQ(choice.file, c.file) << c.kind;
        EXPECT_EQ(choice.steps, c.steps) << c.kind;
    }
}

// Kind 1 from the demo database: the order's own values, the names of its
// people from the employee list, the fixed texts from the settings.
TEST_F(Templates, AnOrderOfTheDemoDatabaseFillsItsTemplate) {
    // Stored under the application name set by the fixture; the direkt_VP key below is expected to
    // take this name.
    settings::save_setting("Velmora", "SABLONAI", "Direktorius", "Jonas Jonaitis");
    // The template holds every common key, every title key and kind 1's own keys, one per line. It
    // adds a key used twice in one paragraph and a key in another letter case.
    std::string body = key_paragraphs(registration::common_keys()) +
                       key_paragraphs(registration::title_keys()) +
                       key_paragraphs(registration::block_keys(registration::KeyBlock::Kind, 1)) +
                       para("Pakartota: " + key_text("doc_data") + " / " + key_text("doc_data")) +
                       para("Kitos raidės: " + key_text("im_pavad"));
    write_template("Isakymas_veiklos_organizavimo_klausimais.dotx", body);
    frm_reg_Registras& w = on_kind(registration::kVeiklos_isakymai);
    // Newest first: the third item is the first order of the year.
    user.choose_row(w.lv_Sarasas, 3);
    // Shows the chosen record in the entry fields. The fill reads the number from them, and the
    // title is checked next.
    w.Iraso_rodymas(false);
    ASSERT_EQ(w.t_Antraste.Text(), "Dėl darbo tvarkos taisyklių patvirtinimo");

    ASSERT_TRUE(user.click(w.m_Sablonas));

    // Exactly one box: success, with no missing-key reports, since the template has every key of
    // the kind.
    EXPECT_THAT(box_texts(), ::testing::ElementsAre("Šablonas sukurtas"));
    EXPECT_TRUE(w.Enabled());
    ASSERT_EQ(desktop.desktop().opened.size(), 1u);
    EXPECT_EQ(desktop.desktop().opened[0].extension(), ".docx");
    // The document and its folder are the user's alone.
    using std::filesystem::perms;
    // The file may be read and written by its owner only, and the folder is fully open to its
    // owner only.
    EXPECT_EQ(std::filesystem::status(desktop.desktop().opened[0]).permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::filesystem::status(desktop.desktop().opened[0].parent_path()).permissions(),
              perms::owner_all);
    const std::string text = result().text();
    EXPECT_EQ(placed(text, "IM_PAVAD"), "UAB \"Norq\"");
    // doc_indeks is the register's caption followed by the record number as the window shows it.
    EXPECT_EQ(placed(text, "doc_indeks"), w.z_Registro_numeris.Caption() + w.t_Iraso_numeris.Text());
    EXPECT_EQ(placed(text, "doc_data"), "2024-01-02");
    EXPECT_EQ(placed(text, "im_miestas"), "Zizirev");
    EXPECT_EQ(placed(text, "pasiraso"), "Direktorius");
    EXPECT_EQ(placed(text, "direkt_VP"), "Jonas Jonaitis");
    EXPECT_EQ(placed(text, "doc_antraste"), " DARBO TVARKOS TAISYKLIŲ PATVIRTINIMO");
    EXPECT_EQ(placed(text, "doc_turinys"), "");
    EXPECT_EQ(placed(text, "doc_priedas"), "1 lapas");
    EXPECT_EQ(placed(text, "doc_pastaba"), "Susipažinti visiems");
    EXPECT_EQ(placed(text, "doc_rengejas"), "Jonas Jonaitis");
    EXPECT_EQ(placed(text, "doc_gavejas"), "Ona Onaitė, Rūta Petraitienė");
    // Both occurrences in one paragraph are replaced, not just the first.
    EXPECT_THAT(text, ::testing::HasSubstr("Pakartota: 2024-01-02 / 2024-01-02"));
    // Key matching counts letter case: the contract's "im_pavad" is no key of an order.
    EXPECT_THAT(text, ::testing::HasSubstr("Kitos raidės: //sritis_im_pavad//"));
    // The title as it was placed stays in element 4.
    EXPECT_EQ(registration_values().mSablono_reiksmes[4], " DARBO TVARKOS TAISYKLIŲ PATVIRTINIMO");
}

// "Šablonas" while the disk of the temporary folder is full: the box says so
// and names the folder to free, never that the template is missing; once
// there is room the same click makes the document.
TEST_F(Templates, AFullDiskIsToldAsAFullDiskAndTheNextClickMakesTheDocument) {
    // A small disk mounted under base, used as the temporary directory so the new document is
    // written there.
    testing::SmallDisk disk{base.path() / "laikini", "4m"};
    const char* before = std::getenv("TMPDIR");
    const std::string previous = before ? before : "";
    // The fill makes its document under TMPDIR; the last parent check in this test confirms that.
    setenv("TMPDIR", disk.folder().c_str(), 1);
    // Restores TMPDIR even when an ASSERT returns early. If it was unset before, it is unset again
    // rather than set to an empty string.
    struct Restore {
        const char* was;
        std::string value;
        ~Restore() { was ? setenv("TMPDIR", value.c_str(), 1) : unsetenv("TMPDIR"); }
    } restore{before, previous};
    write_template("Isakymas_veiklos_organizavimo_klausimais.dotx",
                   key_paragraphs(registration::common_keys()) + key_paragraphs(registration::title_keys()) +
                       key_paragraphs(registration::block_keys(registration::KeyBlock::Kind, 1)));
    frm_reg_Registras& w = on_kind(registration::kVeiklos_isakymai);
    user.choose_row(w.lv_Sarasas, 3);

    // With the disk full, writing the document fails. The message must name the temporary folder,
    // not claim that the template is missing.
    disk.fill();
    ASSERT_TRUE(user.click(w.m_Sablonas));
    EXPECT_THAT(last_box(),
                ::testing::StartsWith("Dokumento sukurti nepavyko: diske, kuriame yra aplankas „" +
                                      disk.folder().string() + "“, nebėra vietos."));
    EXPECT_TRUE(desktop.desktop().opened.empty());
    // The window is enabled again after the failure, so the user can retry.
    EXPECT_TRUE(w.Enabled());

    // The same click now succeeds, so the failure left no state that blocks a second fill.
    disk.free_room();
    ASSERT_TRUE(user.click(w.m_Sablonas));
    EXPECT_EQ(last_box(), "Šablonas sukurtas");
    ASSERT_EQ(desktop.desktop().opened.size(), 1u);
    // The document sits in its own subfolder directly under the temporary directory.
    EXPECT_EQ(desktop.desktop().opened[0].parent_path().parent_path(), disk.folder());
}

// Listing rows of the kinds whose values come from the listing, each with
// the values its keys take.
struct KindCase {
    std::int32_t kind;
    const char* file;
    std::map<int, Variant> columns;
    std::vector<std::pair<const char*, const char*>> expected;
};
// Built fresh on each call, so the two tests that use these cases can each set up their own rows.
std::vector<KindCase> kind_cases() {
    return {
        {2,
         "Atsakingu_paskyrimo_isakimas.dotx",
         {{2, std::string("2024-02-01")},
          {4, std::string("dėl atsakingų")},
          {5, std::string("2 lapai")},
          {10, std::string("Projektas A")}},
         {{"doc_antraste", " ATSAKINGŲ"}, {"doc_priedas", "2 lapai"}, {"doc_projektas", "Projektas A"}}},
        // No preparers or recipients listed: the names typed outside the list,
        // each person column its own part, as the listing shows them.
        {1,
         "Isakymas_veiklos_organizavimo_klausimais.dotx",
         {{4, std::string("Dėl tvarkos")}, {15, std::string("Ona Onaitė$$Petras Petraitis")}},
         {{"doc_rengejas", "Petras Petraitis"}, {"doc_gavejas", "Ona Onaitė"}}},
        {1,
         "Isakymas_veiklos_organizavimo_klausimais.dotx",
         {{4, std::string("Dėl tvarkos")}, {15, std::string("$$Petras Petraitis")}},
         {{"doc_rengejas", "Petras Petraitis"}, {"doc_gavejas", ""}}},
        {3,
         "Komandiruotes_isakimas.dotx",
         {{4, std::string("Kelionė")}, {15, std::string("$$Rūta Rengėja$$Pranas Pastabaitis")}},
         {{"doc_rengejas", "Rūta Rengėja"}, {"doc_pastaba", "Pranas Pastabaitis"}}},
        {38,
         "Akcininku_protokolas.dotx",
         {{2, std::string("2024-03-01")}, {4, std::string("Susirinkimas")}, {10, std::string("pastaba")}},
         {{"doc_antraste", " SUSIRINKIMAS"}, {"doc_pastaba", "pastaba"}, {"doc_data", "2024-03-01"}}},
        {44,
         "Komandiruotes_isakimas.dotx",
         {{4, std::string("Posėdis")}, {10, std::string("skubi pastaba")}},
         {{"doc_antraste", " POSĖDIS"}, {"doc_pastaba", "SKUBI PASTABA"}, {"doc_rengejas", ""}}},
        {10,
         "Igaliojimas.dotx",
         {{5, std::string("atstovauti teisme")},
          {6, std::string("2024-12-31")},
          {7, std::string("notarinis")},
          {12, std::string("Petras Petraitis")}},
         {{"doc_antraste", " ATSTOVAUTI TEISME"},
          {"doc_pastaba", "notarinis"},
          {"igaliojimas_kam", "Petras Petraitis"},
          {"igaliojimas_veiksmui", "atstovauti teisme"},
          {"igaliojimo_terminas", "2024-12-31"}}},
        {32,
         "Tiekimo_sutartis.dotx",
         {{2, std::string("2024-04-02")},
          {4, std::string("UAB „Biuro prekės“")},
          {5, std::string("T-7")},
          {7, std::string("kasmet")},
          {8, std::string("popierius")}},
         {{"doc_antraste", " "},  // kind 32 has no title: the title rule leaves one blank
          {"tiekejo_pavadinimas", "UAB „Biuro prekės“"},
          {"reg_numeris", "T-7"},
          {"sutarties_data", "2024-04-02"},
          {"sutarties_objektas", "popierius"},
          {"doc_pastaba", "kasmet"}}},
        {39,
         "Panaudos_sutartis.dotx",
         {{4, std::string("Škoda")},
          {5, std::string("ABC123")},
          {6, 0},
          {7, std::string("2024-05-05")},
          {8, std::string("UAB „Pavyzdys“")}},
         {{"TP_pavadinimas", "Škoda"},
          {"TP_Numeris", "ABC123"},
          {"TP_pagaminimo_metai", ""},
          {"TP_naudotojas", ""},
          {"TP_savininkas", "UAB „Pavyzdys“"},
          {"panauda_nutraukta", "2024-05-05"}}},
        {40,
         "Nedarbingumas.dotx",
         {{4, std::string("NP-55")},
          {5, std::string("Ona Onaitė")},
          {6, std::string("2024-06-01")},
          {7, std::string("2024-06-07")},
          {8, std::string("Rūta Petraitienė")},
          {9, std::string("gydymas")}},
         {{"Nedarbingo_PVP", "Ona Onaitė"},
          {"Nedarbingas_nuo", "2024-06-01"},
          {"Nedarbingas_iki", "2024-06-07"},
          {"Pavaduoja_PVP", "Rūta Petraitienė"},
          {"Nedarbingumo_numeris", "NP-55"},
          {"doc_pastaba", "gydymas"}}},
        // A person and a substitute typed outside the employee list.
        {40,
         "Nedarbingumas.dotx",
         {{4, std::string("NP-56")},
          {16, std::string("Laisvas Asmuo")},
          {17, std::string("Laisva Pavaduotoja")}},
         {{"Nedarbingo_PVP", "Laisvas Asmuo"}, {"Pavaduoja_PVP", "Laisva Pavaduotoja"}}},
    };
}

// Kinds whose values come from the listing row: each key of the kind gets its column.
TEST_F(Templates, EachKindPlacesItsColumns) {
    // Each case rewrites its kind's template and refills the one listing row, so cases that share
    // a kind or a file do not interfere.
    for (const auto& c : kind_cases()) {
        SCOPED_TRACE(c.kind);
        write_template(
            c.file, key_paragraphs(registration::common_keys()) + key_paragraphs(registration::title_keys()) +
                        key_paragraphs(registration::block_keys(registration::KeyBlock::Kind, c.kind)));
        frm_reg_Registras& w = listed(c.kind, c.columns);
        // Counts taken before the fill, so only the boxes and documents of this case are checked.
        const std::size_t boxes = user.boxes().size(), opened = desktop.desktop().opened.size();
        // With false the values come from the selected listing row, set by listed.
        w.Sablono_formavimas(false);
        ASSERT_EQ(user.boxes().size(), boxes + 1);
        EXPECT_EQ(user.boxes().back().request.text, "Šablonas sukurtas");
        ASSERT_EQ(desktop.desktop().opened.size(), opened + 1);
        const std::string text = result().text();
        for (const auto& [name, value] : c.expected) EXPECT_EQ(placed(text, name), value) << name;
        // No marker is left anywhere, so every key the template holds got a value.
        EXPECT_EQ(text.find("//sritis_"), std::string::npos) << text;
    }
}

// Element 1: the number as the window shows it, with "/" and the sub-number
// only while the sub-number box is shown.
TEST_F(Templates, TheRecordNumberTakesTheSubNumberOnlyWhenShown) {
    // The record number is read from the number box while it is shown. Column 2 of the listing row
    // supplies the date in element 2.
    frm_reg_Registras& w = listed(registration::kGaunami_dokumentai, {{2, std::string("2024-01-03")}});
    w.t_Iraso_numeris.Visible(true);
    w.t_Iraso_numeris.Text("12");
    w.t_Indeksiukas.Text("2");
    for (bool shown : {false, true}) {
        // One fill with the sub-number box hidden and one with it shown. Only the second is
        // expected to add "/2".
        w.t_Indeksiukas.Visible(shown);
        w.Sablono_formavimas(false);
        const auto& v = registration_values().mSablono_reiksmes;
        // Element 1 is checked directly because kind Gaunami_dokumentai makes no document. The
        // values are gathered before that is found out.
        EXPECT_EQ(v[1], w.z_Registro_numeris.Caption() + "12" + (shown ? "/2" : ""));
        EXPECT_EQ(v[2], "2024-01-03");
    }
}

// Element 1 when the number box is hidden: it still holds an earlier
// record's number, and the record's own is the one its list item shows.
TEST_F(Templates, AHiddenNumberBoxGivesTheListedNumber) {
    struct Case {
        std::int32_t kind;
        std::map<int, Variant> columns;
        const char* number;
    } const cases[] = {
        {7, {{3, std::string("7-012/2")}}, "7-012/2"},
        {32, {{3, std::string("8")}, {12, 1}}, "8."},
        {39, {{3, std::string("39-10")}, {13, 1}}, "10"},
        {39, {{3, std::string("39-010")}}, "39-010"},
    };
    for (const auto& c : cases) {
        frm_reg_Registras& w = listed(c.kind, c.columns);
        // "99" stands for a number left from an earlier record. With the box hidden it must not be
        // used; the listing's column 3 is used instead.
        w.t_Iraso_numeris.Text("99");
        w.t_Iraso_numeris.Visible(false);
        w.Sablono_formavimas(false);
        EXPECT_EQ(registration_values().mSablono_reiksmes[1], c.number) << c.kind;
    }
}

TEST_F(Templates, AnUnreadableTemplateOrAFailingDesktopIsNoSuccess) {
    fs::create_directories(folder());
    // A plain text file, not a Word package, so opening it as a template fails.
    std::ofstream(folder() / "Igaliojimas.dotx") << "not a package";
    frm_reg_Registras& w = listed(registration::kIgaliojimai, {{5, std::string("atstovauti")}});
    w.Sablono_formavimas(false);
    // The fill ends with this single box, and the window is enabled again.
    EXPECT_THAT(box_texts(), ::testing::ElementsAre("Failo nėra ar atidaryti nepavyko !!!"));
    EXPECT_TRUE(w.Enabled());

    // A template beyond what is read says so, not that it is missing.
    write_template("Igaliojimas.dotx", para(std::string(3 << 20, 'a')));
    w.Sablono_formavimas(false);
    EXPECT_EQ(last_box(), "Šablonas per didelis: dokumentas nesukurtas. Sumažinkite šabloną !!!");
    EXPECT_TRUE(w.Enabled());
    EXPECT_TRUE(desktop.desktop().opened.empty());

    // The document is made, but no program on the desktop can show it.
    write_template("Igaliojimas.dotx", para(key_text("igaliojimas_veiksmui")));
    // The document is written, but handing it to the desktop fails.
    desktop.desktop().desktop_works = false;
    const std::size_t boxes = user.boxes().size();
    w.Sablono_formavimas(false);
    // One box says it and where the filled document was kept; no "Šablonas sukurtas".
    std::vector<std::string> said_since;
    for (std::size_t i = boxes; i < user.boxes().size(); ++i)
        said_since.push_back(user.boxes()[i].request.text);
    EXPECT_EQ(std::count_if(said_since.begin(), said_since.end(),
                            [](const std::string& b) {
                                return b.starts_with("Failo nėra") || b.starts_with("Šablonas");
                            }),
              1)
        << ::testing::PrintToString(said_since);
    const std::string said = last_box();
    const std::string head = "Failo nėra ar atidaryti nepavyko !!!\n\nFailas išsaugotas čia: ";
    ASSERT_EQ(said.substr(0, head.size()), head) << said;
    // The path the box gives after the fixed head is the kept document. It keeps the template's
    // name with a .docx extension.
    const fs::path kept = said.substr(head.size());
    EXPECT_EQ(kept.filename(), "Igaliojimas.docx");
    EXPECT_TRUE(fs::is_regular_file(kept)) << kept;
    // Removed here, because the destructor cleans only documents that reached the desktop.
    fs::remove_all(kept.parent_path());
    EXPECT_TRUE(desktop.desktop().opened.empty());
    // The progress bar is hidden again even though the fill ended in a failure.
    EXPECT_FALSE(w.pr_Progress.Visible());
    EXPECT_TRUE(w.Enabled());
}

TEST_F(Templates, KindsWithoutATemplateMakeNoDocument) {
    for (std::int32_t kind : {registration::kGaunami_dokumentai, registration::kSiunciami_dokumentai}) {
        frm_reg_Registras& w = on_kind(kind);
        const std::size_t boxes = user.boxes().size();
        w.Sablono_formavimas(false);
        // The common values are gathered all the same.
        const auto& v = registration_values().mSablono_reiksmes;
        EXPECT_EQ(v[0], "UAB \"Norq\"");
        EXPECT_EQ(v[3], "Zizirev");
        EXPECT_EQ(v[7], "Direktorius");
        ASSERT_EQ(user.boxes().size(), boxes + 1);
        EXPECT_EQ(user.boxes().back().request.text, "Šio tipo dokumentams nėra šablono !!!");
        EXPECT_TRUE(desktop.desktop().opened.empty());
        EXPECT_TRUE(w.Enabled());
    }
}

TEST_F(Templates, AMissingTemplateNamesWhereItWasLookedFor) {
    // Once with and once without a trailing separator. Both give the same path with a single "/",
    // as the expected text shows.
    for (const std::string& app_path : {base.path().string(), base.path().string() + "/"}) {
        module_values().mAppPath_Dir = app_path;
        frm_reg_Registras& w = listed(registration::kAtsakingu_asmenu_isakymai, {{4, std::string("x")}});
        const std::size_t boxes = user.boxes().size();
        w.Sablono_formavimas(false);
        // Two boxes: the missing-template box, then one giving the full path looked in, with two
        // blanks after the colon.
        ASSERT_EQ(user.boxes().size(), boxes + 2);
        EXPECT_EQ(user.boxes()[boxes].request.text, "Nerastas šablonas !!!");
        EXPECT_EQ(user.boxes()[boxes + 1].request.text,
                  "Ieškota čia:  " + base.path().string() +
                      "/Ataskaitos/Dokumentai/Dokumentu_sablonai/Atsakingu_paskyrimo_isakimas.dotx");
        EXPECT_TRUE(desktop.desktop().opened.empty());
        EXPECT_TRUE(w.Enabled());
    }
}

TEST_F(Templates, AMissingKeyIsReportedOnceAndTheFillGoesOn) {
    // The template lacks "doc_data"; the window is disabled and the progress
    // bar shown while the fill reports it.
    std::string body;
    // Every common key except doc_data. The fill must report that key once and still place the
    // others.
    for (const auto& k : registration::common_keys())
        if (k.name != "doc_data") body += para(std::string(k.name) + "=" + key_text(k.name));
    write_template("Komandiruotes_isakimas.dotx", body + key_paragraphs(registration::title_keys()));
    frm_reg_Registras& w = listed(registration::kKomandiruociu_isakymai,
                                  {{2, std::string("2024-02-02")}, {4, std::string("Kelionė")}});
    bool enabled_meanwhile = true, progress_meanwhile = false;
    // Runs when a box is shown and records the window's state at the moment the missing-key box
    // appears. rfind with position 0 matches only at the start of the text.
    user.on_box = [&](const ui::BoxRecord&) {
        if (!user.boxes().empty() && user.boxes().back().request.text.rfind("Nerastas raktas", 0) == 0) {
            enabled_meanwhile = w.Enabled();
            progress_meanwhile = w.pr_Progress.Visible();
        }
    };
    w.Sablono_formavimas(false);
    EXPECT_THAT(box_texts(), ::testing::ElementsAre(
                                 "Nerastas raktas //sritis_doc_data// šablone Komandiruotes_isakimas.dotx",
                                 "Šablonas sukurtas"));
    // While the report is on screen the window is disabled and the progress bar shown. Afterwards
    // both are back.
    EXPECT_FALSE(enabled_meanwhile);
    EXPECT_TRUE(progress_meanwhile);
    EXPECT_FALSE(w.pr_Progress.Visible());
    // The bar's maximum for kind 3 here is one more than the 20 steps the choice gives kind 3.
    EXPECT_EQ(w.pr_Progress.Max(), 21);
    EXPECT_TRUE(w.Enabled());
    // The fill went on after the report; the title key after the missing one was still placed.
    EXPECT_EQ(placed(result().text(), "doc_antraste"), " KELIONĖ");
}

// A vacation order of three persons: the key row and two added rows, numbered.
TEST_F(Templates, AGroupVacationOrderFillsOneRowPerPerson) {
    write_template("Kasmetiniu_atostogu_isakymas_grupei.dotx",
                   key_paragraphs(registration::common_keys()) +
                       para("Ne lentelėje: " + key_text("prasymo_data")) +
                       table(row({"Eil. Nr.", "Pareigos, vardas", "Prašymas", "Nuo", "Iki"}) +
                                 row({"//sritis_Nr//", "//sritis_darb_PVP//", "//sritis_doc_prasymo_data//",
                                      "//sritis_doc_laikotarpis_nuo//", "//sritis_doc_laikotarpis_iki//"}),
                             5));
    frm_reg_Registras& w = on_kind(registration::kAtostogu_isakymai);
    entry_values(w).Pasirinktu_virsus_l = 2;
    entry_values(w).Asmenys_1 = {{"Ona Onaitė", "12"}, {"Rūta Petraitienė", "13"}, {"Tomas Tomaitis", "14"}};
    entry_values(w).Atostogaujanciu_pareigos = {
        {"Buhalterė", "1"}, {"Vadybininkė", "2"}, {"Vairuotojas", "3"}};
    // The lines in another order than the persons; the third person has none.
    entry_values(w).Atostogaujantys.assign(2, {});
    entry_values(w).Atostogaujantys[0][1] = 13;
    entry_values(w).Atostogaujantys[0][2] = std::string("2024-05-02");
    entry_values(w).Atostogaujantys[0][3] = std::string("2024-06-03");
    entry_values(w).Atostogaujantys[0][4] = std::string("2024-06-09");
    entry_values(w).Atostogaujantys[1][1] = std::string("12");
    entry_values(w).Atostogaujantys[1][2] = std::string("2024-05-01");
    entry_values(w).Atostogaujantys[1][3] = std::string("2024-07-01");
    entry_values(w).Atostogaujantys[1][4] = std::string("2024-07-14");
    entry_values(w).Atostogaujanciu_virsus_l = 1;
    auto& v = registration_values().mSablono_reiksmes;
    v.fill("");
    v[13] = "0";
    v[12] = "2";
    bool title_rule = true;
    // Called directly with the values set above, skipping the gathering of Sablono_formavimas.
    // Element 13 "0" with element 12 "2" selects the group template.
    ASSERT_TRUE(w.Sablono_uzpildymas(0, true, "", false, title_rule));
    EXPECT_TRUE(user.boxes().empty()) << box_texts().front();
    // Ten steps come from the group template's choice; the rest of 25 is what this three-person
    // table adds.
    EXPECT_EQ(w.pr_Progress.Max(), 25);

    office::Document doc = result();
    // Table 1 starts with a header row and a key row. The key row is filled with the first person
    // and two rows are added, giving 4.
    ASSERT_EQ(doc.row_count(1), 4);
    const std::vector<std::vector<std::string>> expected = {
        {"1.", "Buhalterė Ona Onaitė", "2024-05-01", "2024-07-01", "2024-07-14"},
        {"2.", "Vadybininkė Rūta Petraitienė", "2024-05-02", "2024-06-03", "2024-06-09"},
        {"3.", "Vairuotojas Tomas Tomaitis", "", "", ""},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(doc.cell_text(1, r + 2, c + 1), expected[r][c]) << r << "," << c;
    // The table fill looks only for its own keys.
    EXPECT_THAT(doc.text(), ::testing::HasSubstr("Ne lentelėje: //sritis_prasymo_data//"));
}

TEST_F(Templates, AGroupTableWithoutAColumnKeyFillsTheOtherColumns) {
    write_template("Kasmetiniu_atostogu_isakymas_grupei.dotx",
                   key_paragraphs(registration::common_keys()) +
                       table(row({"//sritis_Nr//", "//sritis_darb_PVP//", "//sritis_doc_laikotarpis_nuo//",
                                  "//sritis_doc_laikotarpis_iki//"}),
                             4));
    frm_reg_Registras& w = group_order_of_two();
    bool title_rule = true;
    // The template's table has no request-date column. The fill reports the missing column once
    // and fills the other four.
    ASSERT_TRUE(w.Sablono_uzpildymas(0, true, "", false, title_rule));
    EXPECT_THAT(box_texts(),
                ::testing::ElementsAre("Nerastas stulpelis su raktu:  //sritis_doc_prasymo_data//"));
    office::Document doc = result();
    // No header row here, so the key row is row 1 for the first person and one row is added for
    // the second.
    ASSERT_EQ(doc.row_count(1), 2);
    EXPECT_EQ(doc.cell_text(1, 1, 1), "1.");
    EXPECT_EQ(doc.cell_text(1, 2, 2), "Vadybininkė Rūta Petraitienė");
    // Row 2 is the second person's line: 2024-07-02 and 2024-08-02 are that line's columns 3 and
    // 4.
    EXPECT_EQ(doc.cell_text(1, 2, 3), "2024-07-02");
    EXPECT_EQ(doc.cell_text(1, 2, 4), "2024-08-02");
}

TEST_F(Templates, VacationOrdersOfOnePersonUnpaidOrNoType) {
    write_template("Kasmetiniu_atostogu_isakymas.dotx",
                   key_paragraphs(registration::common_keys()) +
                       key_paragraphs(registration::block_keys(registration::KeyBlock::Annual, 4)));
    write_template("Neapmokamu_atostogu_isakymas.dotx",
                   key_paragraphs(registration::common_keys()) +
                       key_paragraphs(registration::block_keys(registration::KeyBlock::Unpaid, 4)));
    frm_reg_Registras& w = on_kind(registration::kAtostogu_isakymai);
    w.z_Atostogaujantis.Caption("Ona Onaitė");
    w.t_Data_nuo(4).Text("2024-07-01");
    w.t_Data_iki(4).Text("2024-07-14");
    w.t_Data(4).Text("2024-06-01");
    // Top index 0 means one person. It is set again before each fill, since a fill may change it.
    entry_values(w).Pasirinktu_virsus_l = 0;
    // At least two vacation types must exist for ListIndex 0 and 1 below.
    ASSERT_GE(w.b_Atostogu_rusis.ListCount(), 2);

    struct Case {
        int type;
        const char* file;
        std::vector<std::pair<const char*, const char*>> expected;
    } const cases[] = {
        {0,
         "Kasmetiniu_atostogu_isakymas",
         {{"prasymo_data", "2024-06-01"},
          {"darb_PVP", "Ona Onaitė"},
          {"doc_laikotarpis_nuo", "2024-07-01"},
          {"doc_laikotarpis_iki", "2024-07-14"}}},
        {1,
         "Neapmokamu_atostogu_isakymas",
         {{"darb_PVP", "Ona Onaitė"}, {"doc_pagrindas_ka?", "<pagrindas>"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        w.b_Atostogu_rusis.ListIndex(c.type);
        entry_values(w).Pasirinktu_virsus_l = 0;
        const std::size_t boxes = user.boxes().size();
        w.Sablono_formavimas(false);
        // Element 12 is "0" after each fill, which with types 0 and 1 gives the one-person annual
        // and unpaid templates.
        EXPECT_EQ(registration_values().mSablono_reiksmes[12], "0");
        ASSERT_EQ(user.boxes().size(), boxes + 1) << box_texts()[boxes];
        EXPECT_EQ(user.boxes().back().request.text, "Šablonas sukurtas");
        EXPECT_EQ(desktop.desktop().opened.back().stem(), c.file);
        const std::string text = result().text();
        for (const auto& [name, value] : c.expected) EXPECT_EQ(placed(text, name), value) << name;
    }

    // No type chosen: the fill stores "-1" in element 13, reports the type as undefined and opens
    // nothing.
    w.b_Atostogu_rusis.ListIndex(-1);
    const std::size_t boxes = user.boxes().size(), opened = desktop.desktop().opened.size();
    w.Sablono_formavimas(false);
    EXPECT_EQ(registration_values().mSablono_reiksmes[13], "-1");
    ASSERT_EQ(user.boxes().size(), boxes + 1);
    EXPECT_EQ(user.boxes().back().request.text, "Neaprašytas atostogų šablono tipas");
    EXPECT_EQ(desktop.desktop().opened.size(), opened);
    EXPECT_TRUE(w.Enabled());
}

TEST_F(Templates, AnEmploymentContractTakesTheContractFields) {
    std::string body = key_paragraphs(registration::block_keys(registration::KeyBlock::Contract, 60)) +
                       para("Bendras=" + key_text("IM_PAVAD"));
    write_template("Darbo_sutarties_sablonas.dotx", body);
    frm_reg_Registras& w = on_kind(registration::kDarbo_sutartys);
    auto& s = registration_values().mDS_laukai;
    // Every contract field is cleared first, so only the fields set below reach the fill.
    s.fill(Variant());
    s[1] = std::string("2024-01-02");
    s[2] = std::string("DS-");
    s[3] = 7;
    s[4] = std::string("UAB \"Norq\", 302000001");
    // Field 18 holds an employee record. atst_PVP is expected as the position followed by the
    // name, "Direktorius Jonas Jonaitis".
    s[18] = employee("Jonas");  // the representative, printed from his record
    s[11] = std::string("Tomas Tomaitis");
    s[12] = std::string("Asmens tapatybės kortelė");
    s[13] = std::string("LT1234567");
    s[26] = std::string();
    s[27] = std::string("2025-01-01");
    s[29] = std::string("bandomasis laikotarpis");
    s[30] = std::string("3 mėn.");
    s[34] = std::string("2024-01-08");
    // With true the contract already in the editor's fields is used without reloading it, which
    // the DS_issamiau check confirms.
    w.Sablono_formavimas(true);
    EXPECT_FALSE(called("DS_issamiau")) << "the editor's contract is used as it stands";
    EXPECT_THAT(box_texts(), ::testing::ElementsAre("Šablonas sukurtas"));
    const std::string text = result().text();
    EXPECT_EQ(placed(text, "sut_data"), "2024-01-02");
    // sut_Nr. joins fields 2 and 3: "DS-" and 7 give "DS-7".
    EXPECT_EQ(placed(text, "sut_Nr."), "DS-7");
    EXPECT_EQ(placed(text, "sut_vieta"), "Zizirev");
    // Field 4 is split at ", " into the company name and its code.
    EXPECT_EQ(placed(text, "im_pavad"), "UAB \"Norq\"");
    EXPECT_EQ(placed(text, "im_kodas"), "302000001");
    EXPECT_EQ(placed(text, "atst_PVP"), "Direktorius Jonas Jonaitis");
    EXPECT_EQ(placed(text, "darb_VP"), "Tomas Tomaitis");
    // The document type is placed with its first letter in lower case, followed by " Nr.: " and
    // field 13.
    EXPECT_EQ(placed(text, "darb_asm_dokumentai"), "asmens tapatybės kortelė Nr.: LT1234567");
    EXPECT_EQ(placed(text, "sutarties_terminas"), "2025-01-01");
    // Fields 29 and 30 are joined with one blank.
    EXPECT_EQ(placed(text, "kitos_salygos"), "bandomasis laikotarpis 3 mėn.");
    EXPECT_EQ(placed(text, "bandomasis_laiktarpis"), "");
    EXPECT_EQ(placed(text, "darbo_pradzios_data"), "2024-01-08");
    // Contracts have no common keys: "IM_PAVAD" stays, unreported.
    EXPECT_EQ(placed(text, "Bendras"), "//sritis_IM_PAVAD//");

    // From the registration window the contract is loaded first.
    w.Sablono_formavimas(false);
    // With false the contract fields are cleared and loaded again from the record, so the 3 mėn.
    // set above in field 30 is gone.
    EXPECT_TRUE(s[30].is_empty() || s[30].to_string().empty()) << "emptied and the contract loaded again";
}

TEST_F(Templates, TheFilledDocumentReadsBackInLibreOffice) {
    write_template(
        "Nedarbingumas.dotx",
        para("Nedarbingumo pažymėjimas " + key_text("Nedarbingumo_numeris")) +
            para(key_text("im_miestas") + ", " + key_text("doc_data")) +
            table(row({"Asmuo", key_text("Nedarbingo_PVP")}) +
                      row({"Laikotarpis", key_text("Nedarbingas_nuo") + " – " + key_text("Nedarbingas_iki")}),
                  2));
    frm_reg_Registras& w = listed(registration::kNedarbingumo_isakymai, {{2, std::string("2024-06-10")},
                                                                         {4, std::string("NP-55")},
                                                                         {5, std::string("Žydrūnas Čepas")},
                                                                         {6, std::string("2024-06-01")},
                                                                         {7, std::string("2024-06-07")}});
    w.Sablono_formavimas(false);
    ASSERT_EQ(desktop.desktop().opened.size(), 1u) << box_texts().front();
    // LibreOffice converts the document to UTF-8 text. This proves that the package the fill
    // writes opens in another program, not only in office::Document.
    std::string text =
        testing::libreoffice_read(desktop.desktop().opened[0], "txt:Text (encoded):UTF8", base.path());
    std::size_t last = 0;
    for (const char* expected : {"Nedarbingumo pažymėjimas NP-55", "Zizirev, 2024-06-10", "Žydrūnas Čepas",
                                 "2024-06-01 – 2024-06-07"}) {
        // Each text is searched from where the previous one was found, so the four lines must
        // appear in this order. The table cells are read along with the paragraphs.
        auto at = text.find(expected, last);
        ASSERT_NE(at, std::string::npos) << expected << " in:\n" << text;
        last = at;
    }
}

// The templates the demo ships: each kind's fills from a record, and the new
// document, read back through LibreOffice, has every key replaced by the
// record's values (the shipped templates write each key as "name: key").
struct ShippedTemplates : Templates {
    // Installs the demo templates into the base folder the fill reads, and keeps the list of files
    // that were written.
    ShippedTemplates() { installed = registration::install_demo_templates(base.path()); }
    std::vector<fs::path> installed;

    // The document the last fill opened, as LibreOffice reads it.
    std::string filled_text(frm_reg_Registras& w) {
        const std::size_t opened = desktop.desktop().opened.size();
        w.Sablono_formavimas(false);
        EXPECT_EQ(desktop.desktop().opened.size(), opened + 1) << ::testing::PrintToString(box_texts());
        // Returns empty after recording the failure, so the caller's checks report "<no ...>"
        // instead of reading a document that does not exist.
        if (desktop.desktop().opened.size() != opened + 1) return "";
        // The text is wrapped in line breaks and carriage returns are stripped, so line can match
        // a head on the first and last line of the exported text.
        return "\n" +
               text::replace_all(testing::libreoffice_read(desktop.desktop().opened.back(),
                                                           "txt:Text (encoded):UTF8", base.path()),
                                 "\r", "") +
               "\n";
    }
    // Like placed, but head includes its own separator, such as "doc_data: " or "DĖL". It returns
    // the rest of the first line that starts with head.
    static std::string line(const std::string& text, const std::string& head) {
        const auto at = text.find("\n" + head);
        if (at == std::string::npos) return "<no " + head + ">";
        const auto from = at + 1 + head.size();
        return text.substr(from, text.find('\n', from) - from);
    }
};

TEST_F(ShippedTemplates, EveryKindsTemplateIsMadeOnceAndLeftAloneAfter) {
    // The first install writes all 14 files.
    EXPECT_EQ(installed.size(), 14u);
    for (const auto& file : installed) EXPECT_TRUE(fs::is_regular_file(file)) << file;
    write_template("Igaliojimas.dotx", para("savas"));
    // An existing file is never overwritten, not even a user's own template, so a second install
    // writes nothing.
    EXPECT_TRUE(registration::install_demo_templates(base.path()).empty());
    fs::remove(folder() / "Panaudos_sutartis.dotx");
    // Only the missing file is written again.
    EXPECT_EQ(registration::install_demo_templates(base.path()),
              std::vector<fs::path>{folder() / "Panaudos_sutartis.dotx"});
    EXPECT_EQ(office::Document::from_template(folder() / "Igaliojimas.dotx").text(), "savas");
}

TEST_F(ShippedTemplates, EveryKindFillsAndReadsBackInLibreOffice) {
    for (const auto& c : kind_cases()) {
        SCOPED_TRACE(c.kind);
        frm_reg_Registras& w = listed(c.kind, c.columns);
        const std::string text = filled_text(w);
        EXPECT_EQ(text.find("//sritis_"), std::string::npos) << text;
        // Kind 32 has no title: its template has no "DĖL" line (a test of its own below).
        for (const auto& [name, value] : c.expected) {
            const bool title = std::string_view(name) == "doc_antraste";
            if (title && c.kind == registration::kTiekimo_sutartys) continue;
            EXPECT_EQ(line(text, title ? std::string("DĖL") : std::string(name) + ": "), value)
                << name << " in" << text;
        }
    }
}

// The kinds whose records have no title: a record saved in the register and
// chosen in the listing prints no title line "DĖL", while an order does.
TEST_F(ShippedTemplates, KindsWithoutATitlePrintNoDel) {
    for (const std::int32_t kind : {registration::kTiekimo_sutartys, registration::kAutomobiliu_naudojimas,
                                    registration::kNedarbingumo_isakymai, registration::kVeiklos_isakymai}) {
        SCOPED_TRACE(kind);
        // Dated 2024-06-14 with the title "Dėl tvarkos", so the new entry is expected at the top
        // of a listing that is newest first.
        execute(
            "INSERT INTO entries (company_id, register_id, registration_date, number_text, number_year,"
            " number_main, antraste) VALUES ($1, $2, '2024-06-14', '077', 2024, 77, 'Dėl tvarkos')",
            {store::kDemoCompanyId, register_id(kind)});
        frm_reg_Registras& w = on_kind(kind);
        // refusal gives the reason the simulated user could not act.
        ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1)) << user.refusal();  // newest first
        const std::size_t opened = desktop.desktop().opened.size();
        ASSERT_TRUE(user.click(w.m_Sablonas)) << user.refusal();
        ASSERT_EQ(desktop.desktop().opened.size(), opened + 1) << ::testing::PrintToString(box_texts());
        const std::string text = "\n" + result().text() + "\n";
        EXPECT_EQ(text.find("//sritis_"), std::string::npos) << text;
        // The order's title as typed, the others' no "DĖL" anywhere.
        const bool titled = kind == registration::kVeiklos_isakymai;
        // For the order, "DĖL" is followed by " TVARKOS", the title with its leading "dėl"
        // removed. The other kinds must show no "DĖL" at all, not even an empty title line.
        EXPECT_EQ(line(text, "DĖL"), titled ? " TVARKOS" : "<no DĖL>") << text;
        EXPECT_EQ(text.find("DĖL") == std::string::npos, !titled) << text;
    }
}

TEST_F(ShippedTemplates, SavedRecordsFillWithTheirOwnNumberAndNames) {
    // An order of the demo: its number as its number boxes show it, its people.
    frm_reg_Registras& w = on_kind(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 3));
    // Loads the record into the window, so its number boxes show the record's number before the
    // fill.
    w.Iraso_rodymas(false);
    std::string text = filled_text(w);
    EXPECT_EQ(text.find("//sritis_"), std::string::npos) << text;
    // The number as the demo record's number boxes show it.
    EXPECT_EQ(line(text, "doc_indeks: "), "1.001");
    EXPECT_EQ(line(text, "DĖL"), " DARBO TVARKOS TAISYKLIŲ PATVIRTINIMO");
    EXPECT_EQ(line(text, "doc_rengejas: "), "Jonas Jonaitis");
    EXPECT_EQ(line(text, "doc_gavejas: "), "Ona Onaitė, Rūta Petraitienė");

    // The demo's vacation order and employment contract.
    for (const std::int32_t kind : {registration::kAtostogu_isakymai, registration::kDarbo_sutartys}) {
        SCOPED_TRACE(kind);
        frm_reg_Registras& v = on_kind(kind);
        ASSERT_TRUE(user.choose_row(v.lv_Sarasas, 1));
        v.Iraso_rodymas(false);
        text = filled_text(v);
        EXPECT_EQ(text.find("//sritis_"), std::string::npos) << text;
        if (kind == registration::kAtostogu_isakymai) {
            EXPECT_EQ(line(text, "darb_PVP: "), "Vyriausioji buhalterė Ona Onaitė") << text;
        } else {
            // Only checked as not empty: the demo contract's number is taken from its record as it
            // stands.
            EXPECT_NE(line(text, "sut_Nr.: "), "") << text;
        }
    }
}

TEST_F(ShippedTemplates, TheGroupAndUnpaidVacationOrdersFill) {
    frm_reg_Registras& w = group_order_of_two();
    bool title_rule = true;
    // Fills the group order directly. Element 12 "1" with element 13 "0" must select the group
    // template, and every marker must be replaced.
    ASSERT_TRUE(w.Sablono_uzpildymas(0, true, "", false, title_rule));
    EXPECT_TRUE(user.boxes().empty()) << box_texts().front();
    std::string text =
        testing::libreoffice_read(desktop.desktop().opened.back(), "txt:Text (encoded):UTF8", base.path());
    EXPECT_EQ(text.find("//sritis_"), std::string::npos) << text;
    EXPECT_EQ(desktop.desktop().opened.back().stem(), "Kasmetiniu_atostogu_isakymas_grupei");
    for (const char* cell :
         {"Buhalterė Ona Onaitė", "2024-07-01", "Vadybininkė Rūta Petraitienė", "2024-08-02"})
        EXPECT_NE(text.find(cell), std::string::npos) << cell << " in " << text;

    auto& v = registration_values().mSablono_reiksmes;
    v.fill("");
    // Type "1" is unpaid. Element 4 is set to the person's name, and the expected darb_PVP line
    // carries that name.
    v[13] = "1";
    v[12] = "0";
    v[4] = "Ona Onaitė";
    ASSERT_TRUE(w.Sablono_uzpildymas(0, true, "", false, title_rule));
    text = testing::libreoffice_read(desktop.desktop().opened.back(), "txt:Text (encoded):UTF8", base.path());
    EXPECT_EQ(desktop.desktop().opened.back().stem(), "Neapmokamu_atostogu_isakymas");
    EXPECT_EQ(text.find("//sritis_"), std::string::npos) << text;
    EXPECT_NE(text.find("darb_PVP: Ona Onaitė"), std::string::npos) << text;
    // The shipped unpaid template names this key with a question mark; the line checks that it,
    // too, was replaced.
    EXPECT_NE(text.find("doc_pagrindas_ka?: <pagrindas>"), std::string::npos) << text;
}

}  // namespace
}  // namespace velmora
