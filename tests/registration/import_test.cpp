// The import of register entries from a workbook: the layout of every kind,
// the record number, the name matching and its cache, the date prompt, the
// clearing, the file choice, the start cell and the rows that cannot be written.

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/message_catalogue.h"
#include "platform/office/workbook.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"
#include "registers/register_list_window.h"
#include "registration/documents/import_rows.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "store/provider/postgres_provider.h"
#include "store/provider/sqlite_provider.h"
#include "store/values.h"
#include "support/office_fixtures.h"
#include "support/pg_cluster.h"
#include "support/small_disk.h"
#include "support/test_providers.h"
#include "support/test_store.h"
#include "support/window_values.h"

namespace velmora {
namespace {

using Row = std::vector<Variant>;
using ui::Answer;

constexpr const char* kSuccess = "Duomenys gauti sėkmingai";
constexpr const char* kSheetQuestion =
    "Pasirinkite tinkamą lapą ir suaktyvinkite duomenų pradžios eilutės pirmą stulpelį. TĘSTI?";
const DateTime kMarch5{2024, 3, 5, 0, 0, 0};

struct Import : RegistrationWindow {
    testing::TempFolder files;

    Import() { module_values().mDerinimas = 1; }  // "Importas" is shown

    frm_reg_Registras& open_kind(std::int32_t kind) {
        frm_reg_Registras& w = open();
        switch_to(kind);
        return w;
    }

    // A workbook whose rows begin at `start` on sheet `sheet` of `sheets`,
    // saved with that sheet shown and `start` as its active cell.
    std::filesystem::path workbook(const std::vector<Row>& rows, office::CellRef start = {1, 1},
                                   const std::string& name = "data.xlsx", int sheet = 1, int sheets = 1) {
        const auto file = files / name;
        std::vector<testing::SheetSpec> specs;
        for (int s = 1; s <= sheets; ++s) specs.push_back({"Lapas" + std::to_string(s), "", ""});
        testing::write_workbook_file(file, specs, false);
        office::Workbook book = office::Workbook::open(file);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                book.set_value(sheet, {start.row + static_cast<int>(r), start.column + static_cast<int>(c)},
                               rows[r][c]);
        book.set_active_sheet(sheet);
        book.set_active_cell(sheet, start);
        book.save(file);
        return file;
    }

    // "Importas" with the file chosen; boxes take the queued answers, else
    // their default buttons (no clearing, no name confirmed, OK to go on).
    void import(const std::filesystem::path& file) {
        user.answer_file({file.string()});
        ASSERT_TRUE(user.click(window().m_Importas_is_xls)) << user.refusal();
    }

    // The answers up to the first row: the clearing question (and "TĘSTI"),
    // the warning, the sheet question.
    void opening(bool clear = false) {
        for (Answer a : clear ? std::vector<Answer>{Answer::Yes, Answer::Yes, Answer::Ok, Answer::Ok}
                              : std::vector<Answer>{Answer::No, Answer::Ok, Answer::Ok})
            user.answer(a);
    }

    std::vector<std::string> box_texts() const {
        std::vector<std::string> out;
        for (const auto& b : user.boxes()) out.push_back(b.request.text);
        return out;
    }
    // Whether a box showed the text, alone or as its first line.
    bool shown(const std::string& text) const {
        const auto texts = box_texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t == text || t.starts_with(text + "\n"); });
    }
    // The last box whose text begins so.
    const ui::BoxRecord& last_box(const std::string& beginning) const {
        const auto& boxes = user.boxes();
        const auto it = std::find_if(boxes.rbegin(), boxes.rend(),
                                     [&](const auto& b) { return b.request.text.starts_with(beginning); });
        if (it == boxes.rend()) throw std::runtime_error("no box begins with " + beginning);
        return *it;
    }
    // The first line of the last box: how the closing message sums the run up.
    std::string closing_header() const {
        const std::string& t = user.boxes().back().request.text;
        return t.substr(0, t.find('\n'));
    }
    // The store the window writes, read as an administrator reads it: the
    // demo file, or the store of the run's engine (ImportOnStore).
    std::function<store::Database()> open_store = [this] { return store::open_database(path); };
    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        store::Database db = open_store();
        return db.scalar(statement, values);
    }
    std::int32_t register_id(std::int32_t kind) {
        return sql("SELECT id FROM registers WHERE kind = $1", {kind}).to_long();
    }
    std::int32_t employee(const std::string& first_name) {
        return sql("SELECT id FROM employees WHERE first_name = $1", {first_name}).to_long();
    }
    std::int32_t entries(std::int32_t kind) {
        return sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1", {register_id(kind)})
            .to_long();
    }
    // The entries written after entry `last`, in turn: each its `columns`
    // joined by ":", the entries by "|".
    std::string entries_after(const Variant& last, const std::string& columns) {
        store::Database db = open_store();
        std::string out;
        for (const auto& row :
             db.query("SELECT " + columns + " FROM entries WHERE id > $1 ORDER BY id", {last}).rows) {
            std::string line;
            for (const Variant& v : row) line += (line.empty() ? "" : ":") + v.to_string();
            out += (out.empty() ? "" : "|") + line;
        }
        return out;
    }
    // A column of the n-th newest entry of a kind's register (0 the newest).
    Variant newest(std::int32_t kind, const std::string& column, int n = 0) {
        return sql(
            "SELECT " + column +
                " FROM entries WHERE register_id = $1 AND state = 1 ORDER BY id DESC LIMIT 1 OFFSET $2",
            {register_id(kind), n});
    }
    // The texts of list items named by IDs joined by ",", joined by "," again.
    std::string item_texts(std::int32_t list, const std::string& ids) {
        std::string out;
        for (const auto& id : text::split(ids, ",")) {
            const Variant t =
                sql("SELECT text FROM aux_items WHERE id = $1 AND list_no = $2", {leading_number(id), list});
            out += (out.empty() ? "" : ",") + (t.is_null() || t.is_empty() ? "?" + id : t.to_string());
        }
        return out;
    }
    // Every entry, each its values joined by "|", in ID order.
    std::vector<std::string> all_entries() {
        store::Database db = open_store();
        std::vector<std::string> out;
        for (const auto& row : db.query("SELECT * FROM entries ORDER BY id").rows) {
            std::string line;
            for (const Variant& v : row) line += (v.is_null() ? std::string("NULL") : v.to_string()) + "|";
            out.push_back(line);
        }
        return out;
    }

    // The title search's index holds every entry under its folded title,
    // and its trigger is there to take the entries saved after.
    void expect_titles_indexed() {
        EXPECT_EQ(
            sql("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND name = 'entry_titles_insert'")
                .to_long(),
            1);
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entry_titles").to_long(),
                  sql("SELECT COUNT(*) FROM entries").to_long());
        EXPECT_EQ(sql("SELECT COUNT(*) FROM entries e WHERE NOT EXISTS (SELECT 1 FROM entry_titles t"
                      " WHERE t.rowid = e.id AND t.title = fold_case(e.antraste))")
                      .to_long(),
                  0);
    }

    static std::int32_t leading_number(const std::string& s) {
        return static_cast<std::int32_t>(velmora::leading_number(s));
    }
};

// The import on a store of the run's engine: a store file, or a database of
// the test server.
struct ImportOnStore : Import {
    testing::TestStore engine{kYear};
    ImportOnStore() {
        data_values().mJungtis->close();
        data_values().mJungtis = std::make_shared<ado::Connection>(engine.connection_string());
        data_values().mJungtis->open();
        open_store = [this] { return engine.open(); };
    }
};

// ---- The layout of every kind ----

struct Expect {
    const char* column;
    std::string value;
    std::int32_t list = 0;  // the column holds IDs of this list's items; `value` their texts
};

struct KindCase {
    std::int32_t kind;
    Row cells;
    std::vector<Expect> expect;
};

TEST_F(Import, EveryKindFillsItsColumnsFromOneRow) {
    const std::vector<KindCase> cases = {
        {registration::kVeiklos_isakymai,
         {kMarch5, "1-15/2-01.02", "Dėl tvarkos", "Nėra", "Niekas Nežinomas", "Kitas Žmogus", "Skubu"},
         {{"registration_date", "2024-03-05"},
          {"number_text", "015/2-01.02"},
          {"antraste", "Dėl tvarkos"},
          {"priedo_id", "Nėra", 2},
          {"pastabos_id", "Skubu", 5},
          {"number_flags", "0"},
          {"tik_vardas", "Kitas Žmogus$$Niekas Nežinomas"}}},
        {registration::kAtsakingu_asmenu_isakymai,
         {kMarch5, "7", "Dėl paskyrimo", "1 lapas", "", "Kitas Žmogus"},
         {{"number_text", "007"}, {"antraste", "Dėl paskyrimo"}, {"tik_vardas", "$$$$Kitas Žmogus"}}},
        {registration::kKomandiruociu_isakymai,
         {kMarch5, "3-2", "Dėl komandiruotės", "Nėra", "Niekas Nežinomas", ""},
         {{"number_text", "002"}, {"tik_vardas", "$$Niekas Nežinomas$$"}}},
        {registration::kKadru_isakymai,
         {kMarch5, "Nr.12", "Dėl priėmimo", "Nėra", "", "Pastaba"},
         {{"number_text", "012"}, {"pastabos_id", "Pastaba", 5}, {"tik_vardas", "$$"}}},
        {registration::kAkcininku_protokolai,
         {"2024.03.05", "9-021-1.5", "Susirinkimas", "Nėra", "Pastaba"},
         {{"registration_date", "2024-03-05"}, {"number_text", "021-1.5"}, {"pastabos_id", "Pastaba", 5}}},
        {registration::kGaunami_dokumentai,
         {"3", kMarch5, "  VMI  ", "2024-02-01", "R-5", "Dėl deklaracijų", "Vykdyti", "x", "y",
          "Niekas Nežinomas"},
         {{"number_text", "003"},
          {"registration_date", "2024-03-05"},
          {"rengejo_id", "VMI", 25},
          {"prasymo_data", "2024-02-01"},
          {"nedarbingumo_numeris", "R-5"},
          {"antraste", "Dėl deklaracijų"},
          {"priedo_id", "Vykdyti", 7},
          {"tik_vardas", "$$$$Niekas Nežinomas"}}},
        {registration::kIgaliojimai,
         {kMarch5, "2", "Niekas Nežinomas", "Atstovauti teisme", "2024-12-31", "pirma\nantra"},
         {{"nedarbingumo_numeris", ""},
          {"laisvas_irasas", "Niekas Nežinomas"},
          {"antrastes_id", "Atstovauti teisme", 1},
          {"prasymo_data", "2024-12-31"},
          {"pastabos_id", "pirma, antra", 5}}},
        {registration::kTiekimo_sutartys,
         {"12.", "UAB Tiekėjas", "S-77", "2024-04-01", "2025-04-01", "Pastaba", "Prekės"},
         {{"number_text", "S-77"},
          {"rengejo_id", "12"},
          {"priedo_id", "UAB Tiekėjas", 27},
          {"registration_date", "2024-04-01"},
          {"nedarbingumo_numeris", "2025-04-01"},
          {"antrastes_id", "Prekės", 1},
          {"number_flags", "4"}}},
        {registration::kAutomobiliu_naudojimas,
         {kMarch5, "P-1", " audi, ABC 123, 2015", "Petras Petraitis", "2024-09-01 grąžinta"},
         {{"number_text", "P-1"},
          {"antrastes_id", "AUDI", 10},
          {"nedarbingumo_numeris", "ABC 123"},
          {"rengejo_id", "2015"},
          {"prasymo_data", "2024-09-01"},
          {"laisvas_irasas", "Petraitis  Petras"},
          {"tik_vardas", "Petraitis  Petras"},
          {"number_flags", "4"}}},
        {registration::kNedarbingumo_isakymai,
         {"5", kMarch5, "NP-9", "Niekas Nežinomas", "2024-03-01", "", "Kitas Žmogus", "Pastaba"},
         {{"number_text", "005"},
          {"nedarbingumo_numeris", "NP-9"},
          {"antrastes_id", "0"},
          {"data_nuo", "2024-03-01"},
          {"data_iki", ""},
          {"laisvas_irasas", "Niekas Nežinomas"},
          {"laisvas_irasas2", "Kitas Žmogus"},
          {"pastabos_id", "Pastaba", 5}}},
    };
    frm_reg_Registras& w = open();
    for (const KindCase& k : cases) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        switch_to(k.kind);
        const std::int32_t before = entries(k.kind);
        import(workbook({k.cells}, {1, 1}, "kind" + std::to_string(k.kind) + ".xlsx"));
        EXPECT_EQ(entries(k.kind), before + 1);
        EXPECT_EQ(closing_header(), kSuccess);
        for (const Expect& e : k.expect) {
            const std::string stored = newest(k.kind, e.column).to_string();
            EXPECT_EQ(e.list ? item_texts(e.list, stored) : stored, e.value) << e.column;
        }
        // The window is back: enabled, out of new mode, on the same register, events flowing.
        EXPECT_TRUE(w.Enabled());
        EXPECT_FALSE(record_values(w).Naujas_irasas_tf);
        EXPECT_FALSE(module_values().mBlokuoti_ivykius);
        EXPECT_EQ(module_values().mRegistro_tipas, k.kind);
    }
}

TEST_F(Import, RecordNumbersLoseTheirRegisterPrefix) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1-15/2-01.02", "015/2-01.02"},
        {"1-7", "007"},
        {"Nr.12", "012"},
        {"8-021-1.5", "021-1.5"},
        {"0021", "021"},
        {"1-A", "A"},
        {"1234", "1234"},
        {"2-5/3", "005/3"},
        {"1-9999999999", "9999999999"},
        {"1-000000015", "015"},          // nine digits are read as a number
        {"1-0000000015", "0000000015"},  // ten stay as they were typed
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(import::normalised_number(in), out) << in;
}

// ---- A row lands under the workbook's number or not at all ----

struct NumberCase {
    const char* what;
    std::int32_t kind;
    std::vector<Row> earlier;          // a workbook the clerk imported before
    std::vector<Row> rows;             // the workbook imported now, from A1
    std::vector<Answer> date_answers;  // to its date prompts, in turn
    // "number|main|date|title" of each entry it adds: main is the number the
    // entry holds in the register's numbering (0 outside it).
    std::vector<std::string> landed;
    std::string message;
};

Row order(Variant date, const std::string& number, const std::string& title) {
    return {std::move(date), number, title, "Nėra", "", "", ""};
}
// A supply contract: running number, supplier, registration number, date.
Row contract(const std::string& running, const std::string& registration, const std::string& date) {
    return {running, "UAB Tiekėjas", registration, date, "", "", ""};
}

std::string closing(const std::string& header, int stored, int skipped, int refused,
                    const std::string& refused_rows = "") {
    return header + "\n\nĮrašyta eilučių: " + std::to_string(stored) +
           "\nPraleista eilučių (jau yra registre): " + std::to_string(skipped) +
           "\nAtmesta eilučių: " + std::to_string(refused) +
           (refused_rows.empty() ? "" : "\n\n" + refused_rows);
}

const std::string kNotAll = "Ne visos eilutės importuotos";
const std::string kNbsp = "\u00a0";

TEST_F(Import, RowsLandUnderTheirOwnNumbersOnceAndTheClosingMessageCountsThem) {
    const std::string not_all = kNotAll;
    const std::vector<NumberCase> cases = {
        {"a number repeated in the workbook",
         registration::kVeiklos_isakymai,
         {},
         {order(kMarch5, "1-040", "Pirmas"), order(kMarch5, "1-040", "Antras"),
          order(kMarch5, "1-041", "Trečias")},
         {},
         {"040|40|2024-03-05|Pirmas", "041|41|2024-03-05|Trečias"},
         closing(not_all, 2, 0, 1, "Eilutė 2, Nr. 1-040: numeris byloje kartojasi")},
        {"a number another document of the register holds",
         registration::kVeiklos_isakymai,
         {order("2024-03-01", "1-050", "Senas")},
         {order(kMarch5, "1-050", "Naujas"), order(kMarch5, "1-051", "Kitas")},
         {},
         {"051|51|2024-03-05|Kitas"},
         closing(not_all, 1, 0, 1, "Eilutė 1, Nr. 1-050: numeris registre jau užimtas")},
        {"the same workbook again",
         registration::kVeiklos_isakymai,
         {order(kMarch5, "1-060", "Pirmas"), order(kMarch5, "1-061", "Antras")},
         {order(kMarch5, "1-060", "Pirmas"), order(kMarch5, "1-061", "Antras")},
         {},
         {},
         closing(kSuccess, 0, 2, 0)},
        {"a repeated row and a repeated number in a workbook imported again",
         registration::kVeiklos_isakymai,
         {order(kMarch5, "1-065", "Pirmas")},
         {order(kMarch5, "1-065", "Pirmas"), order(kMarch5, "1-065", "Pirmas"),
          order(kMarch5, "1-066", "Antras")},
         {},
         {"066|66|2024-03-05|Antras"},
         closing(not_all, 1, 1, 1, "Eilutė 2, Nr. 1-065: numeris byloje kartojasi")},
        {"a bad date, the import ended there",
         registration::kVeiklos_isakymai,
         {},
         {order(kMarch5, "1-070", "Pirmas"), order("2024-13-45", "1-071", "Antras"),
          order(kMarch5, "1-072", "Trečias")},
         {Answer::Cancel},
         {"070|70|2024-03-05|Pirmas"},
         closing("Importas nutrauktas", 1, 0, 0)},
        {"the workbook again with its date corrected",
         registration::kVeiklos_isakymai,
         {order(kMarch5, "1-075", "Pirmas")},
         {order(kMarch5, "1-075", "Pirmas"), order("2024-03-06", "1-076", "Antras")},
         {},
         {"076|76|2024-03-06|Antras"},
         closing(kSuccess, 1, 1, 0)},
        {"an empty row in the middle ends the data",
         registration::kVeiklos_isakymai,
         {},
         {order(kMarch5, "1-080", "Pirmas"), Row{}, order(kMarch5, "1-081", "Antras")},
         {},
         {"080|80|2024-03-05|Pirmas"},
         closing(kSuccess, 1, 0, 0)},
        {"a number kept as written, imported again",
         registration::kAutomobiliu_naudojimas,
         {{kMarch5, "P-9", "audi", "", ""}},
         {{kMarch5, "P-9", "audi", "", ""}, {kMarch5, "P-10", "bmw", "", ""}},
         {},
         {"P-10|0|2024-03-05|"},
         closing(kSuccess, 1, 1, 0)},
        // Numbers padded by blanks and no-break spaces are the numbers they pad.
        {"numbers with blanks and no-break spaces around them",
         1,
         {order(kMarch5, "1-100", "Pirmas")},
         {order(kMarch5, "1-100 ", "Pirmas"), order(kMarch5, " 1-101" + kNbsp, "Antras"),
          order(kMarch5, "1-101", "Antras"), order(kMarch5, kNbsp + "1-102\t", "Trečias")},
         {},
         {"101|101|2024-03-05|Antras", "102|102|2024-03-05|Trečias"},
         closing(not_all, 2, 1, 1, "Eilutė 3, Nr. 1-101: numeris byloje kartojasi")},
        {"a number kept as written, padded",
         registration::kSiunciami_dokumentai,
         {{"S-21-3", kMarch5, "Alfa", "Laiškas", "", ""}},
         {{"S-21-3" + kNbsp, kMarch5, "Alfa", "Laiškas", "", ""}},
         {},
         {},
         closing(kSuccess, 0, 1, 0)},
        // A number without a digit is no number.
        {"numbers without a digit",
         1,
         {},
         {order(kMarch5, "b/n", "Be numerio"), order(kMarch5, "1-A", "Raidė"),
          order(kMarch5, "1-140", "Su numeriu")},
         {},
         {"140|140|2024-03-05|Su numeriu"},
         closing(not_all, 1, 0, 2,
                 "Eilutė 1, Nr. b/n: eilutėje nėra numerio\nEilutė 2, Nr. 1-A: eilutėje nėra numerio")},
        // A number keeps its register's prefix: another register's (or any
        // other text) refuses the row; "Nr." before it is no prefix.
        {"numbers of another register",
         1,
         {},
         {order(kMarch5, "2-081", "Personalo"), order(kMarch5, "ABC-082", "Raidės"),
          order(kMarch5, "13-083", "Trylika"), order(kMarch5, "Nr. 01-084", "Su Nr."),
          order(kMarch5, "1-085", "Savas")},
         {},
         {"084|84|2024-03-05|Su Nr.", "085|85|2024-03-05|Savas"},
         closing(not_all, 2, 0, 3,
                 "Eilutė 1, Nr. 2-081: numeris ne šio registro (šio registro numeriai „1-…“)\n"
                 "Eilutė 2, Nr. ABC-082: numeris ne šio registro (šio registro numeriai „1-…“)\n"
                 "Eilutė 3, Nr. 13-083: numeris ne šio registro (šio registro numeriai „1-…“)")},
        // Rows without a number are refused, whenever the workbook comes.
        {"rows without a number",
         1,
         {},
         {order(kMarch5, "1-", "Be numerio"), order(kMarch5, "", "Tuščias"), order(kMarch5, " ", "Tarpas"),
          order(kMarch5, "1-110", "Su numeriu")},
         {},
         {"110|110|2024-03-05|Su numeriu"},
         closing(not_all, 1, 0, 3,
                 "Eilutė 1, Nr. 1-: eilutėje nėra numerio\nEilutė 2: eilutėje nėra numerio\n"
                 "Eilutė 3: eilutėje nėra numerio")},
        {"rows without a number, the workbook again",
         registration::kVeiklos_isakymai,
         {order(kMarch5, "1-", "Be numerio"), order(kMarch5, "1-115", "Su numeriu")},
         {order(kMarch5, "1-", "Be numerio"), order(kMarch5, "1-115", "Su numeriu")},
         {},
         {},
         closing(not_all, 0, 1, 1, "Eilutė 1, Nr. 1-: eilutėje nėra numerio")},
        // A stored number and date with other content is another document.
        {"the number and date of a registered document with another title",
         1,
         {order(kMarch5, "1-120", "Pirmas")},
         {order(kMarch5, "1-120", "Visai kitas"), order(kMarch5, "1-121", "Antras")},
         {},
         {"121|121|2024-03-05|Antras"},
         closing(not_all, 1, 0, 1,
                 "Eilutė 1, Nr. 1-120: šiuo numeriu ir data registre yra kitas dokumentas")},
        {"an incoming letter's number and date with another title",
         registration::kGaunami_dokumentai,
         {{"130", kMarch5, "VMI", "", "", "Dėl deklaracijų"}},
         {{"130 ", kMarch5, "VMI", "", "", "Dėl deklaracijų"}, {"130", kMarch5, "VMI", "", "", "Dėl baudos"}},
         {},
         {},
         closing(not_all, 0, 1, 1, "Eilutė 2, Nr. 130: numeris byloje kartojasi")},
        {"an incoming letter's number and date with another title, alone",
         registration::kGaunami_dokumentai,
         {},
         {{"130", kMarch5, "VMI", "", "", "Dėl baudos"}},
         {},
         {},
         closing(not_all, 0, 0, 1, "Eilutė 1, Nr. 130: šiuo numeriu ir data registre yra kitas dokumentas")},
        // Supply contracts are numbered by their running numbers.
        {"supply contracts",
         32,
         {},
         {contract("1.", "S-1", "2024-04-01"), contract(" 2. ", "", "2024-04-02"),
          contract("3" + kNbsp, "S-3 ", "2024-04-03")},
         {},
         {"S-1|1|2024-04-01|", "|2|2024-04-02|", "S-3|3|2024-04-03|"},
         closing(kSuccess, 3, 0, 0)},
        {"supply contracts again, one without a registration number",
         registration::kTiekimo_sutartys,
         {},
         {contract("1.", "S-1", "2024-04-01"), contract("2.", "", "2024-04-02"),
          contract("4.", "S-4", "2024-04-04")},
         {},
         {"S-4|4|2024-04-04|"},
         closing(kSuccess, 1, 2, 0)},
        {"a running number another contract holds",
         registration::kTiekimo_sutartys,
         {},
         {contract("3.", "S-33", "2024-04-03"), contract("1.", "S-1", "2024-05-01"),
          contract("x", "S-9", "2024-04-09")},
         {},
         {},
         closing(not_all, 0, 0, 3,
                 "Eilutė 1, Nr. 3.: šiuo numeriu ir data registre yra kitas dokumentas\n"
                 "Eilutė 2, Nr. 1.: numeris registre jau užimtas\nEilutė 3, Nr. x: eilutėje nėra numerio")},
    };
    open();
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        switch_to(c.kind);
        if (!c.earlier.empty()) import(workbook(c.earlier, {1, 1}, "earlier.xlsx"));
        const std::vector<std::string> before = all_entries();
        const Variant last_id = sql("SELECT MAX(id) FROM entries");
        opening();
        for (Answer a : c.date_answers) user.answer(a);
        import(workbook(c.rows, {1, 1}, "now.xlsx"));
        EXPECT_EQ(user.boxes().back().request.text, c.message);

        std::vector<std::string> after = all_entries();
        ASSERT_GE(after.size(), before.size());
        EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + static_cast<long>(before.size())),
                  before)
            << "an entry that was there changed";
        std::vector<std::string> landed;
        store::Database db = open_store();
        for (const auto& row :
             db.query("SELECT number_text, number_main, registration_date, antraste, register_id"
                      " FROM entries WHERE id > $1 ORDER BY id",
                      {last_id})
                 .rows) {
            EXPECT_EQ(row[4].to_long(), register_id(c.kind));
            landed.push_back(row[0].to_string() + "|" + row[1].to_string() + "|" + row[2].to_string() + "|" +
                             row[3].to_string());
        }
        EXPECT_EQ(landed, c.landed);
    }
}

// The imported rows are found by a fragment of their titles, as every other
// record is, and the title index goes on following the records saved after.
TEST_F(Import, TheTitleSearchFindsTheImportedRows) {
    frm_reg_Registras& w = open_kind(registration::kVeiklos_isakymai);
    import(workbook({order(kMarch5, "1-070", "Dėl žuvininkystės plėtros"),
                     order(kMarch5, "1-071", "Dėl ŽUVININKYSTĖS ūkio"), order(kMarch5, "1-072", "Kitas")}));
    ASSERT_EQ(closing_header(), kSuccess);
    expect_titles_indexed();
    ASSERT_TRUE(user.click(w.v_Filtras));
    ASSERT_TRUE(user.click(w.v_Viskas(3)));
    ASSERT_TRUE(user.type(w.t_Antraste, "žuvininkystės"));
    ASSERT_TRUE(user.click(w.m_Paieska));
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 2);
}

// Imported numbers take part in the numbering: the next record typed in the
// window follows them.
TEST_F(Import, TheNextRecordTypedFollowsTheImportedNumbers) {
    open_kind(registration::kVeiklos_isakymai);
    import(workbook({order(kMarch5, "1-020" + kNbsp, "Pirmas"), order(kMarch5, "1-021 ", "Antras")}, {1, 1},
                    "orders.xlsx"));
    ASSERT_EQ(closing_header(), kSuccess);
    switch_to(registration::kTiekimo_sutartys);
    import(workbook({contract("7.", "S-7", "2024-04-01"), contract("8 ", "S-8", "2024-04-02")}, {1, 1},
                    "contracts.xlsx"));
    ASSERT_EQ(closing_header(), kSuccess);

    // The window shows the next number and the store holds it for the record.
    const auto held_main = [&] {
        return sql("SELECT number_main FROM entries WHERE id = $1 AND state = 0",
                   {registration_values().mRezervuotas_ID})
            .to_long();
    };
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "022");
    EXPECT_EQ(held_main(), 22);
    ASSERT_TRUE(user.click(w.m_Atsaukti)) << user.refusal();
    new_record(registration::kTiekimo_sutartys);
    EXPECT_EQ(w.t_Laisvas_indeksas.Text(), "9.");
    EXPECT_EQ(held_main(), 9);
}

// Sheet XML as generators write it: a cell holding a text, a row of a date,
// a number and a title cell (the number a text in column B).
std::string inline_text(const std::string& ref, const std::string& t) {
    return R"(<c r=")" + ref + R"(" t="inlineStr"><is><t>)" + t + "</t></is></c>";
}
std::string sheet_row(int r, const std::string& date, const std::string& number, const std::string& title) {
    const std::string n = std::to_string(r);
    return R"(<row r=")" + n + R"(">)" + date + inline_text("B" + n, number) + title + "</row>";
}

// Titles as generators write them: a formula whose value the file does not
// hold, a shared text past the table's end (a damaged file), a formula with
// its value, a plain shared text. A row is never stored with an empty title
// in place of one it could not read; a key cell it could not read refuses its
// row too, without asking for a date, and the rows after it are read.
TEST_F(Import, ACellThatCannotBeReadRefusesItsRowByName) {
    open_kind(registration::kVeiklos_isakymai);
    const std::int32_t before = entries(registration::kVeiklos_isakymai);
    const auto row = sheet_row;
    const std::string data =
        row(3, inline_text("A3", "2024-03-05"), "1-090",
            R"(<c r="C3"><f>CONCATENATE("Dėl ","tvarkos")</f></c>)") +
        row(4, inline_text("A4", "2024-03-05"), "1-091", R"(<c r="C4" t="s"><v>7</v></c>)") +
        row(5, R"(<c r="A5"><f>TODAY()</f></c>)", "1-092", inline_text("C5", "Be datos")) +
        row(6, inline_text("A6", "2024-03-05"), "1-093",
            R"(<c r="C6" t="str"><f>CONCATENATE("Dėl ","tvarkos")</f><v>Dėl tvarkos</v></c>)") +
        row(7, inline_text("A7", "2024-03-05"), "1-094", R"(<c r="C7" t="s"><v>0</v></c>)");
    const auto file = files / "generated.xlsx";
    testing::write_workbook_file(file, {{"Lapas1", data, ""}}, false, {}, "<si><t>Dėl atostogų</t></si>");
    import(file);  // saved without a selection: the data begin at A3

    const std::string formula =
        " formulė be apskaičiuotos reikšmės (atverkite bylą skaičiuoklėje ir išsaugokite)";
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kNotAll, 2, 0, 3,
                      "Eilutė 3, Nr. 1-090: langelyje C3" + formula +
                          "\nEilutė 4, Nr. 1-091: langelio C4 perskaityti nepavyko (byla sugadinta)"
                          "\nEilutė 5, Nr. 1-092: langelyje A5" +
                          formula));
    EXPECT_FALSE(std::any_of(user.boxes().begin(), user.boxes().end(),
                             [](const auto& b) { return b.request.text.starts_with("Aptiktas"); }));
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before + 2);
    EXPECT_EQ(newest(registration::kVeiklos_isakymai, "number_text", 1).to_string() + "|" +
                  newest(registration::kVeiklos_isakymai, "antraste", 1).to_string(),
              "093|Dėl tvarkos");
    EXPECT_EQ(newest(registration::kVeiklos_isakymai, "number_text").to_string() + "|" +
                  newest(registration::kVeiklos_isakymai, "antraste").to_string(),
              "094|Dėl atostogų");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1 AND "
                  "COALESCE(antraste, '') = ''",
                  {register_id(registration::kVeiklos_isakymai)})
                  .to_long(),
              0);
}

// Error values as the spreadsheet keeps them: a broken formula's result, or
// one typed. No slot takes one for its text, number or date, and a date cell
// holding one asks for no correction: the row is refused by the cell and its
// value, and the rows after it are read.
TEST_F(ImportOnStore, AnErrorValueRefusesItsRowByName) {
    open_kind(registration::kVeiklos_isakymai);
    const std::int32_t before = entries(registration::kVeiklos_isakymai);
    const auto error = [](const std::string& ref, const std::string& formula, const std::string& value) {
        return R"(<c r=")" + ref + R"(" t="e">)" + (formula.empty() ? "" : "<f>" + formula + "</f>") + "<v>" +
               value + "</v></c>";
    };
    const std::string date = "2024-03-05";
    const std::string data =
        sheet_row(3, inline_text("A3", date), "1-150", error("C3", "VLOOKUP(1,E1:F2,2,FALSE)", "#N/A")) +
        R"(<row r="4">)" + inline_text("A4", date) + error("B4", "#REF!+1", "#REF!") +
        inline_text("C4", "Nuoroda") + "</row>" +
        sheet_row(5, error("A5", "DATE(2024,1,\"x\")", "#VALUE!"), "1-151", inline_text("C5", "Data")) +
        sheet_row(6, inline_text("A6", date), "1-152", error("C6", "", "#DIV/0!")) +
        sheet_row(7, inline_text("A7", date), "1-153", inline_text("C7", "Gera"));
    const auto file = files / "errors.xlsx";
    testing::write_workbook_file(file, {{"Lapas1", data, ""}}, false);
    import(file);

    const auto refused = [](const std::string& cell, const std::string& value) {
        return ": langelyje " + cell + " klaida „" + value +
               "“ (ištaisykite langelį skaičiuoklėje ir išsaugokite)";
    };
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kNotAll, 1, 0, 4,
                      "Eilutė 3, Nr. 1-150" + refused("C3", "#N/A") + "\nEilutė 4" + refused("B4", "#REF!") +
                          "\nEilutė 5, Nr. 1-151" + refused("A5", "#VALUE!") + "\nEilutė 6, Nr. 1-152" +
                          refused("C6", "#DIV/0!")));
    EXPECT_FALSE(std::any_of(user.boxes().begin(), user.boxes().end(),
                             [](const auto& b) { return b.request.text.starts_with("Aptiktas"); }));
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before + 1);
    EXPECT_EQ(newest(registration::kVeiklos_isakymai, "number_text").to_string() + "|" +
                  newest(registration::kVeiklos_isakymai, "antraste").to_string(),
              "153|Gera");
}

// Rows dated after today (the window shows 2024-06-15) are stored and
// counted apart: the clerk may have mistyped a year. Rows already in the
// register are not counted again.
TEST_F(Import, TheClosingMessageCountsTheRowsDatedAfterToday) {
    open_kind(registration::kVeiklos_isakymai);
    const auto file =
        workbook({order("2024-06-15", "1-200", "Šiandien"), order("2024-06-16", "1-201", "Rytoj"),
                  order("2042-06-14", "1-202", "Klaidingi metai")});
    import(file);
    const auto& box = user.boxes().back().request;
    EXPECT_EQ(box.text,
              "Duomenys gauti sėkmingai\n\nĮrašyta eilučių: 3\n"
              "Iš jų su vėlesne nei šiandien data: 2 (patikrinkite metus)\n"
              "Praleista eilučių (jau yra registre): 0\nAtmesta eilučių: 0");
    EXPECT_EQ(box.icon, ui::Icon::Exclamation);
    const std::vector<std::string> dates = {"2042-06-14", "2024-06-16", "2024-06-15"};  // newest first
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(newest(registration::kVeiklos_isakymai, "registration_date", n).to_string(),
                  dates[static_cast<std::size_t>(n)]);

    import(file);
    EXPECT_EQ(user.boxes().back().request.text, closing(kSuccess, 0, 3, 0));
    EXPECT_EQ(user.boxes().back().request.icon, ui::Icon::Information);
}

// An import on a disk that fills: the closing box says the disk is full and
// that nothing was stored, where it named every row as not written; the
// register is as it was. With room made, the same workbook is stored whole.
struct ImportOnASmallDisk : Import {
    testing::SmallDisk disk{dir / "disk", "64m"};
    // The store moved onto a small disk of its own; the workbook stays on the user's.
    ImportOnASmallDisk() {
        data_values().mJungtis->close();
        const std::string demo = path;
        path = (disk / "demo.db").string();
        std::filesystem::copy_file(demo, path);
        data_values().mJungtis = std::make_shared<ado::Connection>(store::sqlite_connection_string(path));
        data_values().mJungtis->open();
    }
};

TEST_F(ImportOnASmallDisk, AnImportOnAFullDiskSaysSoAndStoresNothing) {
    open_kind(registration::kVeiklos_isakymai);
    const std::int32_t before = entries(registration::kVeiklos_isakymai);
    const auto file = workbook({order(kMarch5, "1-040", "Pirmas"), order(kMarch5, "1-041", "Antras"),
                                order(kMarch5, "1-042", "Trečias")});
    // Full before the import notes itself: it says so at once and asks nothing.
    disk.fill();
    ASSERT_TRUE(user.click(window().m_Importas_is_xls)) << user.refusal();
    disk.free_room();
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_EQ(user.boxes().back().request.text, savi_pranesimai::kDuomenu_baze_pilna);
    EXPECT_TRUE(user.file_dialogs().empty());

    // The disk fills while the clerk picks the sheet.
    user.on_box = [&](const ui::BoxRecord& b) {
        if (b.request.text == kSheetQuestion) disk.fill();
    };
    import(file);
    user.on_box = nullptr;
    const ui::BoxRecord closing_box = user.boxes().back();
    disk.free_room();
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before);
    EXPECT_EQ(
        closing_box.request.text,
        closing(kNotAll, 0, 0, 3,
                "Diske, kuriame laikoma duomenų bazė, nebėra vietos, todėl neįrašyta nė viena eilutė: "
                "registras liko toks, koks buvo. Atlaisvinkite vietos diske ir importuokite dar kartą."));
    const auto texts = box_texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), closing_box.request.text), 1);
    expect_titles_indexed();

    import(file);
    EXPECT_EQ(closing_header(), kSuccess);
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before + 3);
    expect_titles_indexed();
}

// The disk fills as the closing box shows, after the rows' commit: the box
// is the only one (no second box saying nothing was stored), and no note of
// the import is left to refuse switching the register off as if an import
// ran. A run that stored rows ends its note with them; one that stored none
// ends it at the next chance, here switching the register off.
TEST_F(ImportOnASmallDisk, ADiskThatFillsAfterTheRowsLeavesOneBoxAndNoNote) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::string header;
    };
    const std::vector<Case> cases = {
        {"rows stored", {order(kMarch5, "1-040", "Pirmas"), order(kMarch5, "1-041", "Antras")}, kSuccess},
        {"every row refused", {order(kMarch5, "", "Be numerio")}, kNotAll},
    };
    open_kind(registration::kVeiklos_isakymai);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = workbook(c.rows, {1, 1}, "data" + std::to_string(++n) + ".xlsx");
        const std::size_t before = user.boxes().size();
        user.on_box = [&](const ui::BoxRecord& b) {
            if (b.request.text.starts_with(c.header + "\n")) disk.fill();
        };
        import(file);
        user.on_box = nullptr;
        disk.free_room();
        // The clearing question, the warning, the sheet question, the closing box.
        ASSERT_EQ(user.boxes().size(), before + 4) << user.boxes().back().request.text;
        EXPECT_EQ(closing_header(), c.header);
    }
    EXPECT_EQ(sql("SELECT COUNT(*) FROM running_imports").to_long(), 1) << "the refused run's note";

    // The administrator switches the register off: the note left is no import that runs.
    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    list.Show();
    ASSERT_TRUE(user.click(list.v_Darbas_su_metais));
    const std::string number =
        sql("SELECT number FROM registers WHERE id = $1", {register_id(registration::kVeiklos_isakymai)})
            .to_string();
    ASSERT_TRUE(user.choose_row(list.lv_Sarasas, list.Numerio_eilute(number)));
    const std::size_t before = user.boxes().size();
    ASSERT_TRUE(user.click(list.m_Pasalinti)) << user.refusal();
    for (std::size_t b = before; b < user.boxes().size(); ++b)
        EXPECT_EQ(user.boxes()[b].request.text.find("Šiuo metu vyksta duomenų importas"), std::string::npos);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM running_imports").to_long(), 0);
}

// The same on the server: its tables live on a small disk of their own that
// the rows fill part-way (room for a few rows beside the demo's). The server
// refuses a row that does not fit, not the transaction: the rows before it
// fit, and none after it will. The import stops at that row and stores
// nothing, not the rows that fitted, and a clearing asked for is not stored
// either; the closing box says why. With room made, it stores whole.
struct ImportOnAFullServerDisk : Import {
    // The disk under a folder the server's system user may reach.
    static std::filesystem::path reachable(const testing::TempDir& folder) {
        std::filesystem::permissions(folder.path(),
                                     std::filesystem::perms::group_exec | std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
        return folder.path();
    }
    testing::TempDir space_root;
    testing::SmallDisk disk{reachable(space_root) / "disk", "32m"};
    // Started after the disk is mounted, so that the server sees it.
    std::unique_ptr<testing::PgCluster> cluster = testing::PgCluster::start_private();
    store::ServerAddress server = cluster->create_demo_database(kYear);

    ImportOnAFullServerDisk() {
        const auto space = disk / "space";
        std::filesystem::create_directory(space);
        const passwd* owner = getpwnam("postgres");
        if (!owner || ::chown(space.c_str(), owner->pw_uid, owner->pw_gid) != 0)
            throw std::runtime_error("cannot hand " + space.string() + " to the server's user");
        store::Database db = store::open_server_database(server);
        db.execute_script("CREATE TABLESPACE small_disk LOCATION '" + space.string() + "'");
        db.execute_script(
            "ALTER TABLE ALL IN TABLESPACE pg_default SET TABLESPACE small_disk;"
            " ALTER INDEX ALL IN TABLESPACE pg_default SET TABLESPACE small_disk");
        store::register_postgres_provider();
        data_values().mJungtis->close();
        data_values().mJungtis = std::make_shared<ado::Connection>(store::postgres_connection_string(server));
        data_values().mJungtis->open();
    }
    // The windows let go while their server runs.
    ~ImportOnAFullServerDisk() override {
        release_windows();
        data_values().mJungtis->close();
    }

    long stored(const std::string& statement) {
        return store::open_server_database(server).scalar(statement).to_long();
    }
    long orders() {
        return stored(
            "SELECT COUNT(*) FROM entries e JOIN registers r ON r.id = e.register_id WHERE r.kind = 1"
            " AND e.state = 1");
    }
};

TEST_F(ImportOnAFullServerDisk, ARowWithoutRoomEndsTheImportAndItStoresNothing) {
    open_kind(registration::kVeiklos_isakymai);
    const long before = orders();
    ASSERT_GT(before, 0);
    std::vector<Row> rows;
    for (int i = 0; i < 2000; ++i)
        rows.push_back(
            order(kMarch5, "1-" + std::to_string(100 + i), "Įsakymas dėl tvarkos Nr. " + std::to_string(i)));
    const auto file = workbook(rows);
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "with the register cleared" : "without clearing");
        disk.fill(256);
        opening(clear);
        import(file);
        const std::string closing_box = user.boxes().back().request.text;
        disk.free_room();
        EXPECT_EQ(orders(), before);
        EXPECT_NE(closing_box.find("\nĮrašyta eilučių: 0\n"), std::string::npos) << closing_box;
        EXPECT_NE(closing_box.find(savi_pranesimai::kImportui_nera_vietos), std::string::npos) << closing_box;
        EXPECT_EQ(closing_box.find("eilutės įrašyti nepavyko"), std::string::npos) << closing_box;
        EXPECT_EQ(closing_box.find("Ištrinta"), std::string::npos) << closing_box;
    }

    opening();
    import(file);
    EXPECT_EQ(closing_header(), kSuccess);
    EXPECT_EQ(orders(), before + 2000);
}

// ---- Kind 8: number form, recipients and sending methods ----

TEST_F(Import, OutgoingDocumentsTellEmployeesFromCompanies) {
    frm_reg_Registras& w = open_kind(registration::kSiunciami_dokumentai);
    const std::int32_t jonas = employee("Jonas");
    opening();
    user.answer(Answer::Yes);  // "Jonas Jonaitis" is the employee
    import(workbook({
        {"6-021-1.5", kMarch5, "Jonas Jonaitis", "Pirmas", "", "paštu (registruotas laiškas, el. paštas)"},
        {"S-21-1", kMarch5, "UAB \"Alfa\"", "Antras", "", "rankiniu būdu"},
        {"S-21-2", kMarch5, "UAB Alfa, UAB Beta", "Trečias", "", ""},
    }));
    ASSERT_EQ(closing_header(), kSuccess);
    (void)w;

    // Newest first: several companies, one company (a quote), an employee.
    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "number_text", 2).to_string(), "021-1.5");
    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "number_flags", 2).to_long(), 0);
    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "gavejo_id", 2).to_long(), jonas);
    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "gavejas_darbuotojas", 2).to_long(), 1);
    EXPECT_EQ(
        item_texts(8, newest(registration::kSiunciami_dokumentai, "nedarbingumo_numeris", 2).to_string()),
        "Registruotas laiškas,el. paštas");
    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "laisvas_irasas2", 2).to_string(), ":paštu");

    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "number_text", 1).to_string(), "S-21-1");
    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "number_flags", 1).to_long(), 4);
    EXPECT_EQ(item_texts(26, newest(registration::kSiunciami_dokumentai, "gavejo_id", 1).to_string()),
              "UAB \"Alfa\"");
    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "gavejas_darbuotojas", 1).to_long(), 0);
    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "nedarbingumo_numeris", 1).to_string(), "");

    EXPECT_EQ(newest(registration::kSiunciami_dokumentai, "gavejo_id").to_long(), 0);
    const std::string both = newest(registration::kSiunciami_dokumentai, "laisvas_irasas2").to_string();
    EXPECT_EQ(item_texts(26, both.substr(0, both.find(':'))), "UAB Alfa,UAB Beta");
}

// An outgoing letter's number with the register's prefix takes its place in
// the numbering, with a case index or without, so that the next letter typed
// follows it; another register's is refused; one without a register's prefix
// is kept as written, and one without a digit is no number.
TEST_F(ImportOnStore, AnOutgoingLettersNumberTakesItsPlaceInTheNumbering) {
    open_kind(registration::kSiunciami_dokumentai);
    const Variant last = sql("SELECT MAX(id) FROM entries");
    const auto letter = [](const std::string& number, const std::string& title) {
        return Row{number, kMarch5, "UAB Alfa", title, "", ""};
    };
    const auto file = workbook({letter("6-002", "Be indekso"), letter("2-003", "Kito registro"),
                                letter("6-21-1", "Su indeksu"), letter("2-24-1", "Kito registro su indeksu"),
                                letter("Nr. 6-0211-3", "Keturi skaitmenys"), letter("S-15", "Laisvas"),
                                letter("b/n", "Be numerio")});
    const std::string refused =
        "Eilutė 2, Nr. 2-003: numeris ne šio registro (šio registro numeriai „6-…“)\n"
        "Eilutė 4, Nr. 2-24-1: numeris ne šio registro (šio registro numeriai „6-…“)\n"
        "Eilutė 7, Nr. b/n: eilutėje nėra numerio";
    import(file);
    EXPECT_EQ(user.boxes().back().request.text, closing(kNotAll, 4, 0, 3, refused));
    const std::string stored =
        "002:2:0:Be indekso|021-1:21:0:Su indeksu|211-3:211:0:Keturi skaitmenys|S-15:0:4:Laisvas";
    EXPECT_EQ(entries_after(last, "number_text, number_main, number_flags, antraste"), stored);
    // The same workbook again finds its letters registered.
    import(file);
    EXPECT_EQ(user.boxes().back().request.text, closing(kNotAll, 0, 4, 3, refused));
    EXPECT_EQ(entries_after(last, "number_text, number_main, number_flags, antraste"), stored);

    frm_reg_Registras& w = new_record(registration::kSiunciami_dokumentai);
    EXPECT_EQ(w.t_Iraso_numeris.Text(), "212");
    EXPECT_EQ(sql("SELECT number_main FROM entries WHERE id = $1 AND state = 0",
                  {registration_values().mRezervuotas_ID})
                  .to_long(),
              212);
}

// ---- Kind 40: the window's refusals of an incapacity ----

// A row is refused as the window refuses the record it would be: an
// incapacity that begins after its order, one that ends before it begins, a
// substitute who is the person incapacitated. One on the order's date, of a
// day, and one without dates yet are stored.
TEST_F(ImportOnStore, AnIncapacityTheWindowRefusesIsRefusedByName) {
    open_kind(registration::kNedarbingumo_isakymai);
    const Variant last = sql("SELECT MAX(id) FROM entries");
    const auto incapacity = [](const std::string& number, const std::string& person, const std::string& from,
                               const std::string& until, const std::string& substitute) {
        return Row{number, kMarch5, "NP-" + number, person, from, until, substitute, ""};
    };
    opening();
    user.answer(Answer::Yes);  // "Jonas Jonaitis" is the employee
    user.answer(Answer::Yes);  // and so is "Ona Onaitė"
    import(workbook({incapacity("41", "Niekas Nežinomas", "2024-03-06", "2024-03-10", ""),
                     incapacity("42", "Niekas Nežinomas", "2024-03-01", "2024.02.29", ""),
                     incapacity("43", "Jonas Jonaitis", "2024-03-01", "2024-03-10", "Jonas Jonaitis"),
                     incapacity("44", "Jonas Jonaitis", "2024-03-05", "2024-03-05", "Ona Onaitė"),
                     incapacity("45", "Niekas Nežinomas", "", "", "")}));
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kNotAll, 2, 0, 3,
                      "Eilutė 1, Nr. 41: Įsakymo data mažesnė už nedarbingumo pradžios datą\n"
                      "Eilutė 2, Nr. 42: Nedarbingumo pabaigos data ankstesnė už pradžios datą\n"
                      "Eilutė 3, Nr. 43: Nedarbingas ir pavaduojantis tas pats asmuo"));
    EXPECT_EQ(entries_after(last, "number_text"), "044|045");
    // The incapacitated person and the substitute, each the employee named.
    EXPECT_EQ(newest(registration::kNedarbingumo_isakymai, "antrastes_id", 1).to_long(), employee("Jonas"));
    EXPECT_EQ(newest(registration::kNedarbingumo_isakymai, "priedo_id", 1).to_long(), employee("Ona"));
}

// ---- Kind 4: vacation orders over several rows ----

struct VacationImport : Import {
    std::int32_t vacationers(std::int32_t order) {
        return sql("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long();
    }
    Variant line(std::int32_t order, int n, const std::string& column) {
        return sql(
            "SELECT " + column + " FROM vacationers WHERE order_entry_id = $1 ORDER BY id LIMIT 1 OFFSET $2",
            {order, n});
    }
    void check_orders() {
        EXPECT_EQ(closing_header(), kSuccess);
        // Newest first: the second order (one vacationer), then the first (two).
        const std::int32_t second = newest(registration::kAtostogu_isakymai, "id").to_long(),
                           first = newest(registration::kAtostogu_isakymai, "id", 1).to_long();
        EXPECT_EQ(newest(registration::kAtostogu_isakymai, "number_text", 1).to_string(), "011");
        EXPECT_EQ(newest(registration::kAtostogu_isakymai, "registration_date", 1).to_string(), "2024-03-05");
        ASSERT_EQ(vacationers(first), 2);
        EXPECT_EQ(vacationers(second), 1);
        const std::int32_t ona = employee("Ona"), rasa = employee("Rasa");
        ASSERT_GT(rasa, 0);  // registered by the import
        EXPECT_EQ(newest(registration::kAtostogu_isakymai, "nedarbingumo_numeris", 1).to_string(),
                  std::to_string(ona) + ", " + std::to_string(rasa));
        EXPECT_EQ(line(first, 0, "employee_id").to_long(), ona);
        EXPECT_EQ(line(first, 0, "date_from").to_string(), "2024-07-01");
        EXPECT_EQ(line(first, 0, "calendar_days").to_long(), 14);
        EXPECT_EQ(line(first, 0, "working_days").to_long(), 10);
        EXPECT_EQ(line(first, 1, "employee_id").to_long(), rasa);
        // The last row's type decides the order's: a new type is added to
        // its list and given to the order, never another type in its place.
        EXPECT_EQ(item_texts(18, newest(registration::kAtostogu_isakymai, "rengejo_id", 1).to_string()),
                  "Mokymosi atostogos");
        EXPECT_EQ(item_texts(18, newest(registration::kAtostogu_isakymai, "rengejo_id").to_string()),
                  "Kasmetinės atostogos");
        EXPECT_EQ(newest(registration::kAtostogu_isakymai, "number_text").to_string(), "012");
    }
    // The staff as it stands: everyone's name, and the positions.
    std::string staff() {
        return sql("SELECT group_concat(first_name || ' ' || surname, '|') FROM"
                   " (SELECT first_name, surname FROM employees ORDER BY id)")
                   .to_string() +
               " / " +
               sql("SELECT group_concat(text, '|') FROM (SELECT text FROM positions ORDER BY id)")
                   .to_string();
    }
    // The orders imported as the clerk imports them: Rasa Naujokė, whom the
    // staff lacks, is added to it once the clerk agrees.
    void import_orders(const std::filesystem::path& file) {
        opening();
        user.answer(Answer::Yes);
        import(file);
    }
    std::vector<Row> orders(bool date_first) {
        const Variant a = date_first ? Variant(kMarch5) : Variant("11");
        const Variant b = date_first ? Variant("11") : Variant(kMarch5);
        const Variant c = date_first ? Variant(kMarch5) : Variant("12");
        const Variant d = date_first ? Variant("12") : Variant(kMarch5);
        return {
            {a, b, "Ona Onaitė", "Buhalterė", "Kasmetinės atostogos", "2024-06-01", "2024-07-01",
             "2024-07-14", 14.0, 10.0},
            {"", "", "Rasa Naujokė", "Vadybininkė", "mokymosi atostogos", "", "2024-07-01", "2024-07-05", 5.0,
             5.0},
            {c, d, "Ona Onaitė", "Buhalterė", "kasmetinės atostogos", "", "2024-08-01", "2024-08-02", 2.0,
             2.0},
        };
    }
};

TEST_F(VacationImport, AnOrderTakesTheRowsOfItsVacationers) {
    frm_reg_Registras& w = open_kind(registration::kAtostogu_isakymai);
    import_orders(workbook(orders(false)));
    check_orders();
    EXPECT_EQ(last_box("Rasa Naujokė").request.text,
              "Rasa Naujokė\n\nTokio asmens darbuotojų sąraše nėra. Įtraukti jį į darbuotojų sąrašą"
              " (pareigos „Vadybininkė“)?\n\nNe: atostogų įsakymai su šiuo asmeniu neimportuojami.");
    // The new employee keeps the workbook's position.
    EXPECT_EQ(sql("SELECT p.text FROM employees e JOIN positions p ON p.id = e.position_id WHERE e.id = $1",
                  {employee("Rasa")})
                  .to_string(),
              "Vadybininkė");
    // The listing shows the imported vacationers at once, the new one too,
    // and the order's document names them without a leading blank.
    auto& items = w.lv_Sarasas.ListItems();
    ASSERT_GE(items.Count(), 2);
    std::string texts;
    for (int i = 1; i <= items.Count(); ++i) texts += items(i).SubItems(2) + "|";
    EXPECT_EQ(texts,
              "Vyriausioji buhalterė Ona Onaitė|Ona Onaitė, Rasa Naujokė|Vyriausioji buhalterė Ona Onaitė|");
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 2)) << user.refusal();
    w.Iraso_rodymas(false);
    EXPECT_EQ(w.z_Atostogaujantis.Caption(), "Vyriausioji buhalterė Ona Onaitė");
    ASSERT_GE(entry_values(w).Asmenys_1.size(), 2u);
    EXPECT_EQ(entry_values(w).Asmenys_1[0].Vardas, "Ona Onaitė");
    EXPECT_EQ(entry_values(w).Asmenys_1[1].Vardas, "Rasa Naujokė");
}

TEST_F(VacationImport, CompaniesSetUpForDateFirstWorkbooksReadTheSameOrders) {
    const auto previous = settings::set_config_folder(files.path() / "config");
    module_values().mREG_AppName = "velmora_test";
    settings::save_setting("velmora_test", "PARAMETRAI", "Atostogu_importo_data_pirma",
                           "2, " + std::to_string(store::kDemoCompanyId));
    open_kind(registration::kAtostogu_isakymai);
    import_orders(workbook(orders(true)));
    check_orders();
    settings::set_config_folder(previous);
}

Row vacation(const std::string& number, const std::string& name, const std::string& position,
             const std::string& from = "2024-07-01", const std::string& until = "2024-07-05") {
    return {number, kMarch5, name, position, "Kasmetinės atostogos", "", from, until, 5.0, 5.0};
}

// A vacationer written surname first is the staff's person once the clerk
// confirms it, as the other kinds' names are. A person the staff lacks joins
// it only with the clerk's word, asked once a run, and with the order's
// write: an order refused for another reason adds nobody.
TEST_F(VacationImport, NobodyJoinsTheStaffWithoutTheClerksWord) {
    open_kind(registration::kAtostogu_isakymai);
    const std::int32_t ona = employee("Ona");
    const std::string staff_before = staff();
    opening();
    user.answer(Answer::Yes);  // "Onaitė Ona" is Ona Onaitė
    user.answer(Answer::No);   // Petras Nežinomas is not added
    user.answer(Answer::Yes);  // Rasa Naujokė would be, were her order stored
    import(workbook({vacation("21", "Onaitė Ona", "Buhalterė"), vacation("22", "Petras Nežinomas", "Sargas"),
                     vacation("23", "petras  nežinomas", "Sargas"),
                     vacation("1-24", "Rasa Naujokė", "Vadybininkė")}));
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kNotAll, 1, 0, 3,
                      "Eilutė 2, Nr. 22: „Petras Nežinomas“ darbuotojų sąraše nėra\n"
                      "Eilutė 3, Nr. 23: „petras nežinomas“ darbuotojų sąraše nėra\n"
                      "Eilutė 4, Nr. 1-24: numeris ne šio registro (šio registro numeriai „4-…“)"));
    const auto asked = [&](const std::string& text) {
        return std::count_if(user.boxes().begin(), user.boxes().end(),
                             [&](const auto& b) { return b.request.text.find(text) != std::string::npos; });
    };
    EXPECT_EQ(asked("Tokio asmens darbuotojų sąraše nėra"), 2);
    EXPECT_EQ(asked("Onaitė Ona?"), 0);
    EXPECT_EQ(asked("tas pats asmuo iš programos sąrašo \nOna Onaitė?"), 1);

    EXPECT_EQ(staff(), staff_before);
    const std::int32_t order = newest(registration::kAtostogu_isakymai, "id").to_long();
    EXPECT_EQ(newest(registration::kAtostogu_isakymai, "number_text").to_string(), "021");
    EXPECT_EQ(newest(registration::kAtostogu_isakymai, "nedarbingumo_numeris").to_string(),
              std::to_string(ona));
    ASSERT_EQ(vacationers(order), 1);
    EXPECT_EQ(line(order, 0, "employee_id").to_long(), ona);
    EXPECT_EQ(
        sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND number_text IN ('022', '023', '024')",
            {register_id(registration::kAtostogu_isakymai)})
            .to_long(),
        0);
}

// A vacation that ends before it begins is refused with its whole order, as
// the window never stores one; a one-day vacation and one without its end
// yet are stored.
TEST_F(VacationImport, AVacationEndingBeforeItBeginsIsRefused) {
    open_kind(registration::kAtostogu_isakymai);
    const std::int32_t last = sql("SELECT MAX(id) FROM entries").to_long();
    Row continued = vacation("", "Jonas Jonaitis", "Direktorius", "2024-06-10", "2024.06.09");
    continued[1] = "";
    import(workbook({vacation("31", "Ona Onaitė", "Buhalterė", "2024-05-20", "2024-05-10"),
                     vacation("32", "Ona Onaitė", "Buhalterė", "2024-06-01", "2024-06-05"), continued,
                     vacation("33", "Ona Onaitė", "Buhalterė", "2024-07-01", "2024-07-01"),
                     vacation("34", "Ona Onaitė", "Buhalterė", "2024-08-01", "")}));
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kNotAll, 2, 0, 2,
                      "Eilutė 1, Nr. 31: „Ona Onaitė“ atostogos baigiasi anksčiau, nei prasideda "
                      "(2024-05-20 – 2024-05-10)\n"
                      "Eilutė 2, Nr. 32: „Jonas Jonaitis“ atostogos baigiasi anksčiau, nei prasideda "
                      "(2024-06-10 – 2024.06.09)"));
    EXPECT_EQ(sql("SELECT group_concat(number_text, '|') FROM (SELECT number_text FROM entries WHERE id > $1"
                  " ORDER BY id)",
                  {last})
                  .to_string(),
              "033|034");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM vacationers WHERE date_to <> '' AND date_to < date_from").to_long(),
              0);
}

// January of the next year: a clearing takes the documents of the year the
// window shows, with their vacationer lines and file registrations, and its
// question says which year and how many documents go.
TEST_F(VacationImport, AClearingTakesTheYearShownAndWhatBelongsToItsEntries) {
    settings::set_fixed_clock(DateTime{2025, 1, 10, 9, 0, 0});
    frm_reg_Registras& w = open_kind(registration::kAtostogu_isakymai);
    const auto order_of = [](const std::string& number, const std::string& date) {
        return Row{number, date,         "Ona Onaitė", "Buhalterė", "Kasmetinės atostogos",
                   "",     "2025-02-01", "2025-02-05", 5.0,         4.0};
    };
    import_orders(workbook(orders(false), {1, 1}, "2024.xlsx"));
    import(workbook({order_of("1", "2025-01-08")}, {1, 1}, "2025.xlsx"));
    const std::int32_t orders_2024 = sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1"
                                         " AND registration_date LIKE '2024-%'",
                                         {register_id(registration::kAtostogu_isakymai)})
                                         .to_long();
    ASSERT_EQ(orders_2024, 3);  // the demo's and the two imported
    const std::int32_t old_2025 = newest(registration::kAtostogu_isakymai, "id").to_long(),
                       old_2024 = newest(registration::kAtostogu_isakymai, "id", 1).to_long();
    for (const std::int32_t order : {old_2024, old_2025})
        execute("INSERT INTO file_registrations (stored_name, entry_id) VALUES ($1, $2)",
                {"byla" + std::to_string(order) + ".pdf", order});
    const auto year_entries = [&](const std::string& year) {
        return sql("SELECT COUNT(*) FROM entries WHERE register_id = $1 AND state = 1"
                   " AND registration_date LIKE $2",
                   {register_id(registration::kAtostogu_isakymai), year + "-%"})
            .to_long();
    };
    const auto lines_of = [&](std::int32_t order) {
        return sql("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long();
    };
    const auto files_of = [&](std::int32_t order) {
        return sql("SELECT COUNT(*) FROM file_registrations WHERE entry_id = $1", {order}).to_long();
    };
    const auto orphans = [&] {
        return sql("SELECT (SELECT COUNT(*) FROM vacationers WHERE order_entry_id NOT IN (SELECT id FROM "
                   "entries))"
                   " + (SELECT COUNT(*) FROM file_registrations WHERE entry_id NOT IN (SELECT id FROM "
                   "entries))")
            .to_long();
    };
    const std::int32_t lines_2024 = lines_of(old_2024);
    ASSERT_GT(lines_2024, 0);

    // The window shows 2025: the 2024 orders stay.
    ASSERT_EQ(w.b_Metai.Text(), "2025");
    opening(true);
    import(workbook({order_of("2", "2025-01-09")}, {1, 1}, "2025b.xlsx"));
    EXPECT_EQ(last_box("Išvalyti registrą?").request.text,
              "Išvalyti registrą?\n\n2025 m. dokumentai bus ištrinti: 1");
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kSuccess, 1, 0, 0) + "\nIštrinta 2025 m. dokumentų: 1");
    EXPECT_EQ(year_entries("2025"), 1);
    EXPECT_EQ(newest(registration::kAtostogu_isakymai, "number_text").to_string(), "002");
    EXPECT_EQ(year_entries("2024"), orders_2024);
    EXPECT_EQ(lines_of(old_2024), lines_2024);
    EXPECT_EQ(files_of(old_2024), 1);
    EXPECT_EQ(lines_of(old_2025), 0);
    EXPECT_EQ(files_of(old_2025), 0);
    EXPECT_EQ(orphans(), 0);

    // 2024 chosen as a person chooses it: its orders go, 2025's stay.
    int row_2024 = -1;
    for (int i = 0; i < w.b_Metai.ListCount(); ++i)
        if (w.b_Metai.List(i) == "2024") row_2024 = i;
    ASSERT_TRUE(user.choose(w.b_Metai, row_2024)) << user.refusal();
    opening(true);
    import(workbook({order_of("13", "2024-12-30")}, {1, 1}, "2024b.xlsx"));
    EXPECT_EQ(last_box("Išvalyti registrą?").request.text,
              "Išvalyti registrą?\n\n2024 m. dokumentai bus ištrinti: 3");
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kSuccess, 1, 0, 0) + "\nIštrinta 2024 m. dokumentų: 3");
    EXPECT_EQ(year_entries("2024"), 1);
    EXPECT_EQ(newest(registration::kAtostogu_isakymai, "number_text").to_string(), "013");
    EXPECT_EQ(year_entries("2025"), 1);
    EXPECT_EQ(files_of(old_2024), 0);
    EXPECT_EQ(orphans(), 0);
}

// ---- Name matching ----

TEST_F(Import, NamesAreMatchedOnceConfirmed) {
    frm_reg_Registras& w = open_kind(registration::kVeiklos_isakymai);
    ui::ComboBox& combo = w.b_Darbuotojas(0);
    const std::string jonas = std::to_string(employee("Jonas")), ona = std::to_string(employee("Ona"));
    document_values(w).Importo_vardai.assign(1, {});

    EXPECT_EQ(w.ID_pagal_vardus(combo, "", 2, true, true), "0");
    EXPECT_EQ(w.ID_pagal_vardus(combo, "Niekas Nežinomas, Kitas", 2, true, true), "");
    EXPECT_TRUE(user.boxes().empty());

    // The question names the swapped form; a No is asked again next time.
    user.answer(Answer::No);
    EXPECT_EQ(w.ID_pagal_vardus(combo, "Jonas Jonaitis", 2, true, true), "");
    ASSERT_EQ(user.boxes().size(), 1u);
    const auto& box = user.boxes().back().request;
    EXPECT_EQ(box.text,
              "Jonaitis  Jonas\n asmuo iš imporotuojamo sąrašo yra tas pats asmuo iš programos sąrašo "
              "\nJonas Jonaitis?");
    EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(box.default_button, 2);
    EXPECT_EQ(box.title, std::optional<std::string>(""));

    // Yes is remembered: the same name later needs no question.
    user.answer(Answer::Yes);
    user.answer(Answer::Yes);
    EXPECT_EQ(w.ID_pagal_vardus(combo, "Jonas Jonaitis, Onaitė", 2, true, true), jonas + ", " + ona);
    EXPECT_EQ(user.boxes().size(), 3u);
    EXPECT_EQ(w.ID_pagal_vardus(combo, "jonas jonaitis", 2, true, true), jonas);
    EXPECT_EQ(user.boxes().size(), 3u);
    ASSERT_EQ(document_values(w).Importo_vardai.size(), 3u);
    EXPECT_EQ(document_values(w).Importo_vardai[1][0], "Jonaitis  Jonas");
    EXPECT_EQ(document_values(w).Importo_vardai[1][1], jonas);

    // An initial and a surname, in either order.
    user.answer(Answer::Yes);
    EXPECT_EQ(w.ID_pagal_vardus(combo, "O. Onaitė", 2, true, true), ona);
    EXPECT_EQ(user.boxes().size(), 4u);
    EXPECT_EQ(w.ID_pagal_vardus(combo, "J. Onaitė", 2, true, true), "");
    EXPECT_EQ(user.boxes().size(), 4u);

    // A full name written surname first, as staff lists often are.
    const std::string ruta = std::to_string(employee("Rūta"));
    user.answer(Answer::Yes);
    EXPECT_EQ(w.ID_pagal_vardus(combo, "Petraitienė  Rūta", 2, true, true), ruta);
    ASSERT_EQ(user.boxes().size(), 5u);
    EXPECT_TRUE(user.boxes().back().request.text.ends_with("\nRūta Petraitienė?"));
}

TEST_F(Import, AWordMatchingSeveralEmployeesIsAskedAboutEachInTurn) {
    frm_reg_Registras& w = open_kind(registration::kVeiklos_isakymai);
    ui::ComboBox& combo = w.b_Darbuotojas(1);
    combo.Clear();
    for (const auto& [name, id] :
         {std::pair{"Jonas Jonaitis", 1}, {"Petras Petraitis", 6}, {"Jonas Kazlauskas", 7}}) {
        combo.AddItem(name);
        combo.ItemData(combo.ListCount() - 1, id);
    }
    document_values(w).Importo_vardai.assign(1, {});
    user.answer(Answer::No);
    user.answer(Answer::Yes);
    EXPECT_EQ(w.ID_pagal_vardus(combo, "Jonas", 2, true, true), "7");
    ASSERT_EQ(user.boxes().size(), 2u);
    EXPECT_TRUE(user.boxes()[0].request.text.ends_with("\nJonas Jonaitis?"));
    EXPECT_TRUE(user.boxes()[1].request.text.ends_with("\nJonas Kazlauskas?"));
}

TEST_F(Import, AConfirmedNameServesTheWholeRunAndTheNextRunAsksAgain) {
    open_kind(registration::kVeiklos_isakymai);
    const std::string jonas = std::to_string(employee("Jonas"));
    const auto file = workbook({
        {kMarch5, "101", "Pirmas", "Nėra", "Jonas Jonaitis", "", ""},
        {kMarch5, "102", "Antras", "Nėra", "Jonas Jonaitis", "", ""},
    });
    opening();
    user.answer(Answer::Yes);
    import(file);
    EXPECT_EQ(newest(registration::kVeiklos_isakymai, "laisvas_irasas2").to_string(), jonas);
    EXPECT_EQ(newest(registration::kVeiklos_isakymai, "laisvas_irasas2", 1).to_string(), jonas);
    EXPECT_EQ(newest(registration::kVeiklos_isakymai, "tik_vardas").to_string(), "$$");
    const auto questions = std::count_if(user.boxes().begin(), user.boxes().end(), [](const auto& b) {
        return b.request.text.ends_with("Jonas Jonaitis?");
    });
    EXPECT_EQ(questions, 1);

    // A new run: the cache starts empty, the question defaults to No.
    import(workbook({{ kMarch5, "103", "Trečias", "Nėra", "Jonas Jonaitis", "", "" }}, {1, 1}, "next.xlsx"));
    EXPECT_EQ(newest(registration::kVeiklos_isakymai, "laisvas_irasas2").to_string(), "");
    EXPECT_EQ(newest(registration::kVeiklos_isakymai, "tik_vardas").to_string(), "$$Jonas Jonaitis");
}

// ---- The date prompt ----

TEST_F(Import, AWrongDateIsCorrectedOrEndsTheImport) {
    frm_reg_Registras& w = open_kind(registration::kGaunami_dokumentai);
    const std::vector<Row> rows = {
        {"101", kMarch5, "VMI", "", "a", "Pirmas"},
        {"102", kMarch5, "VMI", "2024-02-01", "b", "Antras"},
        {"103", kMarch5, "VMI", "24-02-01", "c", "Trečias"},
        {"104", kMarch5, "VMI", "", "d", "Ketvirtas"},
    };
    const std::int32_t before = entries(registration::kGaunami_dokumentai);

    // Cancel on the third row: two rows stay, no success message.
    auto file = workbook(rows, {4, 3});
    opening();
    user.answer(Answer::Cancel);
    import(file);
    EXPECT_EQ(entries(registration::kGaunami_dokumentai), before + 2);
    const auto& prompt = user.boxes()[user.boxes().size() - 2].request;
    EXPECT_EQ(prompt.text,
              "Aptiktas klaidingas datos ilgis!!!\n\nEilute: 6.   Stulpelis:  F\n\n"
              "Pataisykite ir spauskite OK pratęsimu arba nutraukite importą.");
    EXPECT_EQ(prompt.buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(closing_header(), "Importas nutrauktas");
    EXPECT_FALSE(shown(kSuccess));
    EXPECT_TRUE(w.Enabled());
    EXPECT_FALSE(module_values().mBlokuoti_ivykius);

    // OK after the user corrected and saved the cell: the cell is read again.
    user.on_box = [&](const ui::BoxRecord& b) {
        if (b.request.text.starts_with("Aptiktas")) {
            office::Workbook book = office::Workbook::open(file);
            book.set_text(1, {6, 6}, "2024-02-03");
            book.save(file);
        }
    };
    opening();
    user.answer(Answer::Ok);
    import(file);  // the two rows stored before are there already
    EXPECT_EQ(entries(registration::kGaunami_dokumentai), before + 4);
    EXPECT_EQ(newest(registration::kGaunami_dokumentai, "prasymo_data", 1).to_string(), "2024-02-03");
    EXPECT_EQ(closing_header(), kSuccess);
}

TEST_F(Import, DatePromptNamesTheSheetColumn) {
    frm_reg_Registras& w = open_kind(registration::kVeiklos_isakymai);
    user.answer(Answer::Ok);
    EXPECT_TRUE(w.Importo_datos_klaida(7, 25));
    EXPECT_NE(user.boxes().back().request.text.find("Eilute: 7.   Stulpelis:  Z\n"), std::string::npos);
    user.answer(Answer::Cancel);
    EXPECT_FALSE(w.Importo_datos_klaida(12, 26));
    EXPECT_NE(user.boxes().back().request.text.find("Stulpelis:  AA\n"), std::string::npos);
}

TEST_F(Import, DatesOfTheWrongFormAreRefused) {
    open_kind(registration::kAutomobiliu_naudojimas);
    const std::int32_t before = entries(registration::kAutomobiliu_naudojimas);
    // A date with a time, a date that does not exist, a loan end that is no date.
    opening();
    user.answer(Answer::Cancel);
    import(workbook({{ DateTime{2024, 3, 5, 10, 30, 0}, "P-1", "audi", "", "" }}));
    EXPECT_EQ(entries(registration::kAutomobiliu_naudojimas), before);
    opening();
    user.answer(Answer::Cancel);
    import(workbook({{ "2024-02-30", "P-1", "audi", "", "" }}));
    EXPECT_EQ(entries(registration::kAutomobiliu_naudojimas), before);
    opening();
    user.answer(Answer::Cancel);
    import(workbook({{ kMarch5, "P-1", "audi", "", "grąžinta vėliau" }}));
    EXPECT_EQ(entries(registration::kAutomobiliu_naudojimas), before);
    EXPECT_TRUE(last_box("Aptiktas").request.text.find("Stulpelis:  E") != std::string::npos);
    // A short loan-end text is no date and is left out.
    import(workbook({{ kMarch5, "P-1", "audi", "", "taip" }}));
    EXPECT_EQ(entries(registration::kAutomobiliu_naudojimas), before + 1);
    EXPECT_EQ(newest(registration::kAutomobiliu_naudojimas, "prasymo_data").to_string(), "");
}

// ---- Clearing, the file and the start cell ----

TEST_F(Import, TheRegisterIsClearedOnlyWhenRowsAreThere) {
    frm_reg_Registras& w = open_kind(registration::kVeiklos_isakymai);
    const std::int32_t before = entries(registration::kVeiklos_isakymai);
    ASSERT_GT(before, 0);

    // Yes, then No to "TĘSTI": nothing happens.
    user.answer(Answer::Yes);
    user.answer(Answer::No);
    user.click(w.m_Importas_is_xls);
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before);
    EXPECT_TRUE(user.file_dialogs().empty());

    // Yes, Yes, then Cancel in the sheet question: the register keeps its entries.
    const auto file = workbook({{kMarch5, "1", "Naujas", "Nėra", "", "", ""}});
    user.answer(Answer::Yes);
    user.answer(Answer::Yes);
    user.answer(Answer::Ok);      // the warning
    user.answer(Answer::Cancel);  // the sheet question
    import(file);
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before);
    EXPECT_FALSE(shown(kSuccess));

    // An empty start cell: nothing cleared, nothing written, the success message.
    user.answer(Answer::Yes);
    user.answer(Answer::Yes);
    import(workbook({{ Variant(), "Be datos" }}, {3, 1}, "empty.xlsx"));
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before);
    EXPECT_EQ(closing_header(), kSuccess);

    // Every row refused: the clearing is not stored without rows, and the
    // closing message says the documents stay.
    const std::string year = w.b_Metai.Text();
    user.answer(Answer::Yes);
    user.answer(Answer::Yes);
    import(workbook({{kMarch5, "", "Be numerio"},
                     { kMarch5,
                       "",
                       "Antras be numerio" }},
                    {1, 1}, "none.xlsx"));
    EXPECT_EQ(entries(1), before);
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kNotAll, 0, 0, 2) + "\n\n" + year +
                  " m. dokumentai neištrinti, nes neįrašyta nė viena eilutė.\n\n"
                  "Eilutė 1: eilutėje nėra numerio\nEilutė 2: eilutėje nėra numerio");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), before);

    // With a row stored, the clearing goes with it, and the closing message
    // says how many documents it deleted.
    user.answer(Answer::Yes);
    user.answer(Answer::Yes);
    import(file);
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), 1);
    EXPECT_EQ(newest(registration::kVeiklos_isakymai, "antraste").to_string(), "Naujas");
    EXPECT_EQ(w.lv_Sarasas.ListItems().Count(), 1);
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kSuccess, 1, 0, 0) + "\nIštrinta " + year + " m. dokumentų: " + std::to_string(before));

    // Another clerk changes the counted document while the sheet is picked:
    // it stays, and the closing message says why fewer went than counted.
    user.on_box = [&](const ui::BoxRecord& b) {
        if (b.request.text != kSheetQuestion) return;
        execute("UPDATE row_versions SET last_version = last_version + 1 WHERE id = 1");
        execute(
            "UPDATE entries SET antraste = 'Pakeistas', row_version = (SELECT last_version FROM row_versions"
            " WHERE id = 1) WHERE register_id = $1 AND state = 1",
            {register_id(registration::kVeiklos_isakymai)});
    };
    user.answer(Answer::Yes);
    user.answer(Answer::Yes);
    import(workbook({{ kMarch5, "2", "Antras", "Nėra", "", "", "" }}, {1, 1}, "second.xlsx"));
    user.on_box = nullptr;
    EXPECT_EQ(entries(1), 2);
    EXPECT_EQ(user.boxes().back().request.text,
              closing(kSuccess, 1, 0, 0) + "\nIštrinta " + year +
                  " m. dokumentų: 0 iš 1 (kitus, kol buvo skaitoma byla, pakeitė ar ištrynė kitas naudotojas;"
                  " pakeisti liko registre)");
}

// ---- The listing after an import ----

struct ImportedListing : Import {
    static constexpr int kTitleColumn = 3;  // list column of the title
    // Titles that recur, so that rows tie under the title column.
    static std::string title(int i) {
        static const char* titles[] = {"Dėl tvarkos", "Apie darbą", "Dėl atostogų", "Ėjimas"};
        return titles[i % 4];
    }
    // Day (1 to 59) of 2024 of row i: the new rows fall between and on the old rows' days.
    static DateTime day(int i) {
        const int d = i * 7 % 59 + 1;
        return {2024, d > 31 ? 2 : 1, d > 31 ? d - 31 : d, 0, 0, 0};
    }
    // The register of kind 1 holding 70 more entries, in the window sorted by title.
    frm_reg_Registras& sorted_by_title() {
        for (int i = 0; i < 70; ++i) {
            const DateTime d = day(i);
            execute(
                "INSERT INTO entries (company_id, register_id, state, registration_date, number_text,"
                " number_year, number_main, antraste) VALUES (1, $1, 1, $2, $3, 2024, $4, $5)",
                {register_id(registration::kVeiklos_isakymai), store::date_text(d), std::to_string(500 + i),
                 500 + i, title(i)});
        }
        frm_reg_Registras& w = open_kind(registration::kVeiklos_isakymai);
        EXPECT_TRUE(user.click_column(w.lv_Sarasas, kTitleColumn));
        return w;
    }
    // A workbook of `rows` new rows numbered from `first`.
    std::filesystem::path new_rows(int first, int rows) {
        std::vector<Row> cells;
        for (int i = 0; i < rows; ++i)
            cells.push_back(
                {day(first + 3 * i), "1-" + std::to_string(first + i), title(i), "Nėra", "", "", ""});
        return workbook(cells, {1, 1}, "rows" + std::to_string(first) + ".xlsx");
    }
    // Everything the listing shows: the counts, the pager, the record shown,
    // then each page as "Pirmyn" turns them (in the order of the column last
    // sorted) and the first page in that order, every item's texts.
    std::vector<std::string> shown(frm_reg_Registras& w) {
        const auto& r = registration_values();
        std::vector<std::string> out{
            "rows " + std::to_string(listing_values(w).Eiluciu_kiekis_l),
            "pages " + std::to_string(r.mPuslapiu_kiekis) + " " + w.z_Lapu_skaicius.Caption(),
            "page " + w.t_Lapo_numeris.Text() + (w.m_Pirmyn.Visible() ? " >" : ""),
            "record " + w.t_Iraso_numeris.Text() + " " + w.t_Antraste.Text()};
        const auto page = [&] {
            auto& items = w.lv_Sarasas.ListItems();
            for (int i = 1; i <= items.Count(); ++i) {
                std::string line = std::to_string(r.mPuslapis) + ": " + items(i).Text();
                for (int c = 1; c < w.lv_Sarasas.ColumnHeaders().Count(); ++c)
                    line += " | " + items(i).SubItems(c);
                out.push_back(line);
            }
        };
        page();
        while (r.mPuslapis < r.mPuslapiu_kiekis && user.click(w.m_Pirmyn)) page();
        // The first page again, now in the sorted order.
        while (r.mPuslapis > 1 && user.click(w.m_Atgal)) {
        }
        page();
        return out;
    }
    // The year listed again by the clerk: another register chosen, then this one.
    void list_again() {
        ASSERT_TRUE(pick_register(registration::kAtsakingu_asmenu_isakymai));
        ASSERT_TRUE(pick_register(registration::kVeiklos_isakymai));
    }
};

// The rows an import adds join the listing as a fresh listing would list
// them: the same rows, counts and pages, each page in the order of the
// column sorted, equal titles in the year's order. A clerk who wrote since
// the year was listed, and a clearing import, have the year read again.
TEST_F(ImportedListing, TheImportedRowsShowAsTheYearListedAgain) {
    frm_reg_Registras& w = sorted_by_title();
    ASSERT_GT(registration_values().mPuslapiu_kiekis, 1);

    // Rows added to the year as it was read: the store's row-version mark
    // the year was read under stands (the year was not read again).
    const std::int32_t mark = record_values(w).Skaitymo_versijos_.Zyma_l;
    opening();
    import(new_rows(600, 30));
    ASSERT_EQ(closing_header(), kSuccess) << user.boxes().back().request.text;
    EXPECT_EQ(record_values(w).Skaitymo_versijos_.Zyma_l, mark);
    const auto imported = shown(w);
    list_again();
    EXPECT_EQ(shown(w), imported);
    EXPECT_NE(record_values(w).Skaitymo_versijos_.Zyma_l, mark);

    // Another clerk saved a record of the register after it was listed.
    execute(
        "INSERT INTO entries (company_id, register_id, state, registration_date, number_text, number_year,"
        " number_main, antraste, row_version) VALUES (1, $1, 1, '2024-01-20', '700', 2024, 700, 'Apie darbą',"
        " (SELECT last_version + 1 FROM row_versions WHERE id = 1))",
        {register_id(registration::kVeiklos_isakymai)});
    execute("UPDATE row_versions SET last_version = last_version + 1 WHERE id = 1");
    opening();
    import(new_rows(650, 5));
    const auto with_others = shown(w);
    EXPECT_NE(std::find_if(with_others.begin(), with_others.end(),
                           [](const std::string& line) { return line.find("1-700") != std::string::npos; }),
              with_others.end());
    list_again();
    EXPECT_EQ(shown(w), with_others);

    // A clearing import: the year holds the workbook's rows alone.
    opening(true);
    import(new_rows(800, 45));
    const auto cleared = shown(w);
    EXPECT_EQ(cleared[0], "rows 45");
    list_again();
    EXPECT_EQ(shown(w), cleared);
}

// The rows an import adds take their places in the order a column click
// built as a fresh sort of the listed year puts them, in both directions:
// equal titles, old and new alike, in the year's order.
TEST_F(ImportedListing, TheImportedRowsJoinAClickedColumnsOrderAsAFreshSortPutsThem) {
    frm_reg_Registras& w = sorted_by_title();
    for (const bool descending : {false, true}) {
        SCOPED_TRACE(descending ? "descending" : "ascending");
        // The clicks turn the order ascending, descending and back in turn.
        for (int click = 0;
             descending && click < 3 && w.lv_Sarasas_rusiavimui.SortOrder() != ui::lvwDescending; ++click)
            ASSERT_TRUE(user.click_column(w.lv_Sarasas, kTitleColumn));
        ASSERT_EQ(w.lv_Sarasas_rusiavimui.SortOrder(), descending ? ui::lvwDescending : ui::lvwAscending);
        opening();
        import(new_rows(descending ? 700 : 600, 45));
        ASSERT_EQ(closing_header(), kSuccess) << user.boxes().back().request.text;
        const auto imported = shown(w);
        list_again();
        EXPECT_EQ(shown(w), imported);
    }
}

// The store behind a provider that ends the process, as a crash does, right
// after its nth call returned.
class CrashingProvider : public ado::Provider {
  public:
    static constexpr int kCrashed = 9;
    CrashingProvider(std::shared_ptr<ado::Provider> inner, int calls)
        : inner_(std::move(inner)), calls_(calls) {}
    std::unique_ptr<ado::Session> open(const ado::ConnectionString& settings) override {
        return std::make_unique<Crashing>(inner_->open(settings), calls_);
    }

  private:
    struct Crashing : ado::Session {
        Crashing(std::unique_ptr<ado::Session> s, int& calls) : inner(std::move(s)), calls(calls) {}
        std::optional<ado::Rowset> call_procedure(const std::string& name,
                                                  const std::vector<ado::Parameter>& parameters) override {
            auto result = inner->call_procedure(name, parameters);
            if (--calls == 0) _exit(kCrashed);
            return result;
        }
        void begin_transaction() override { inner->begin_transaction(); }
        void commit_transaction() override { inner->commit_transaction(); }
        void rollback_transaction() override { inner->rollback_transaction(); }
        std::unique_ptr<ado::Session> inner;
        int& calls;
    };
    std::shared_ptr<ado::Provider> inner_;
    int calls_;
};

// An import that clears the register, ended at random calls as a crash ends
// it: the register is the old one, or the workbook's whole, never a mix.
TEST_F(Import, ACrashDuringAClearingImportLeavesTheOldRegisterOrTheNew) {
    frm_reg_Registras& w = open_kind(registration::kVeiklos_isakymai);
    const auto register_titles = [&] {
        return sql("SELECT group_concat(antraste, '|') FROM (SELECT antraste FROM entries"
                   " WHERE register_id = $1 AND state = 1 ORDER BY antraste)",
                   {register_id(registration::kVeiklos_isakymai)})
            .to_string();
    };
    const std::string old_register = register_titles();
    ASSERT_FALSE(old_register.empty());
    std::vector<Row> rows;
    std::string new_register;
    for (int i = 1; i <= 5; ++i) {
        rows.push_back({kMarch5, std::to_string(i), "Naujas " + std::to_string(i), "Nėra", "", "", ""});
        new_register += (i > 1 ? "|" : "") + ("Naujas " + std::to_string(i));
    }
    const auto file = workbook(rows);

    // Each run in a process of its own, on a connection of its own; the
    // crash comes after call 1, 2, 3... of the run, or never.
    data_values().mJungtis->close();
    int crashes_before_commit = 0;
    for (int calls = 1; calls <= 40; calls += 1 + calls / 8) {
        SCOPED_TRACE("crash after call " + std::to_string(calls));
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            test_support::RegisteredProvider crashing(
                std::make_shared<CrashingProvider>(std::make_shared<store::SqliteProvider>(), calls),
                "Data Source=\"" + path + "\"");
            data_values().mJungtis = std::make_shared<ado::Connection>(crashing.connection_string());
            data_values().mJungtis->open();
            opening(true);
            user.answer_file({file.string()});
            user.click(w.m_Importas_is_xls);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(sql("PRAGMA integrity_check").to_string(), "ok");
        expect_titles_indexed();
        const std::string now = register_titles();
        if (WEXITSTATUS(status) == CrashingProvider::kCrashed) {
            EXPECT_TRUE(now == old_register || now == new_register) << now;
            crashes_before_commit += now == old_register;
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(now, new_register);
            break;
        }
    }
    EXPECT_GE(crashes_before_commit, 10) << "the import committed too early to be crashed";
    EXPECT_EQ(register_titles(), new_register) << "a run that was not ended replaced the register";
}

TEST_F(Import, OnlyWorkbooksThatCanBeReadAreTaken) {
    frm_reg_Registras& w = open_kind(registration::kVeiklos_isakymai);
    const std::int32_t before = entries(registration::kVeiklos_isakymai);
    const auto good = workbook({{kMarch5, "101", "Didžiosios", "Nėra", "", "", ""}});
    const auto upper = files / "DATA.XLSX";
    std::filesystem::copy_file(good, upper);
    const auto binary = files / "old.xls";
    std::ofstream(binary) << "not a workbook";
    const auto damaged = files / "damaged.xlsx";
    std::ofstream(damaged) << "not a zip";

    // Refused files ask to retry; No ends without a change.
    for (const auto& file : {binary, damaged, files / "notes.txt"}) {
        SCOPED_TRACE(file.string());
        user.answer(Answer::No);
        user.answer(Answer::No);
        import(file);
        const auto& box = user.boxes().back().request;
        EXPECT_EQ(box.text, "Pasirinkta netinkamo formato byla. Kartoti?");
        EXPECT_EQ(box.title, std::optional<std::string>("Atidarymo klaida"));
        EXPECT_EQ(entries(registration::kVeiklos_isakymai), before);
    }
    EXPECT_EQ(user.file_dialogs().back().request.filter, "(*.xls)|*.xls|(*.xlsx)|*.xlsx|All files(*.*)|*.*");

    // Yes asks again; an upper-case extension is taken.
    user.answer(Answer::No);
    user.answer(Answer::Yes);
    user.answer_file({damaged.string()});
    import(upper);
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before + 1);

    // A cancelled dialog ends at once.
    const auto boxes = user.boxes().size();
    user.answer_file({});
    user.click(w.m_Importas_is_xls);
    EXPECT_EQ(user.boxes().size(), boxes + 2);  // the clearing question and the warning
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before + 1);
}

// A workbook that unpacks far beyond its size is refused by its name.
TEST_F(Import, AWorkbookTooLargeToReadIsRefusedByName) {
    open_kind(registration::kVeiklos_isakymai);
    const std::int32_t before = entries(registration::kVeiklos_isakymai);
    const auto bomb = files / "bomba.xlsx";
    std::string cells = "<row r=\"1\">";
    for (int i = 0; i < 4'000'000; ++i) cells += "<c/>";
    testing::write_workbook_file(bomb, {{"Lapas", cells + "</row>", ""}}, false);
    user.answer(Answer::No);  // no clearing
    user.answer(Answer::Ok);  // the warning
    user.answer(Answer::No);  // no retry
    import(bomb);
    const auto& box = user.boxes().back().request;
    EXPECT_EQ(box.text, "Byla „bomba.xlsx“ per didelė importui. Kartoti?");
    EXPECT_EQ(box.title, std::optional<std::string>("Atidarymo klaida"));
    EXPECT_EQ(entries(registration::kVeiklos_isakymai), before);
}

TEST_F(Import, DataBeginAtTheSavedActiveCellOfTheShownSheet) {
    open_kind(registration::kKadru_isakymai);
    const std::int32_t before = entries(registration::kKadru_isakymai);
    import(workbook({{kMarch5, "1", "Pirmas", "Nėra", "", ""},
                     { kMarch5,
                       "2",
                       "Antras",
                       "Nėra",
                       "",
                       "" }},
                    {5, 2}, "second.xlsx", 2, 3));
    EXPECT_EQ(entries(registration::kKadru_isakymai), before + 2);
    EXPECT_EQ(newest(registration::kKadru_isakymai, "antraste").to_string(), "Antras");
    EXPECT_EQ(box_texts()[2], kSheetQuestion);
}

TEST_F(Import, RowsThatCannotBeWrittenAreReported) {
    open_kind(registration::kTiekimo_sutartys);
    const std::int32_t before = entries(registration::kTiekimo_sutartys);
    import(workbook(
        {
            {"1.", "UAB Tiekėjas", "S-1", "2024-04-01"},
            {"2.", "UAB Tiekėjas", "S-2", ""},  // no date: the write refuses it
            {"3.", "UAB Tiekėjas", "S-3", "2024-04-03"},
        },
        {2, 1}));
    EXPECT_EQ(entries(registration::kTiekimo_sutartys), before + 2);
    EXPECT_EQ(user.boxes().back().request.text,
              "Ne visos eilutės importuotos\n\nĮrašyta eilučių: 2\nPraleista eilučių (jau yra registre): 0\n"
              "Atmesta eilučių: 1\n\nEilutė 3, Nr. 2.: eilutės įrašyti nepavyko");
    EXPECT_EQ(user.boxes().back().request.icon, ui::Icon::Exclamation);
}

TEST_F(Import, RegistersWithoutALayoutAreRefused) {
    frm_reg_Registras& w = open_kind(registration::kDarbo_sutartys);
    const std::int32_t before = entries(registration::kDarbo_sutartys);
    w.m_Importas_is_xls_Click();
    EXPECT_EQ(entries(registration::kDarbo_sutartys), before);
    ASSERT_EQ(user.boxes().size(), 1u);
    EXPECT_TRUE(user.file_dialogs().empty());
}

// A workbook so large that its rows outgrow the store's cache before the
// commit: the disk fills while they are written, and SQLite gives the whole
// transaction up. The rows after it are never stored one by one: the
// register stays as it was and the closing box says why.
TEST_F(ImportOnASmallDisk, ALargeImportThatFillsTheDiskStoresNoRowOnItsOwn) {
    open_kind(registration::kVeiklos_isakymai);
    const std::int32_t before = entries(registration::kVeiklos_isakymai);
    std::vector<Row> rows;
    for (int i = 0; i < 6000; ++i)
        rows.push_back(
            order(kMarch5, "1-" + std::to_string(100 + i), "Įsakymas dėl tvarkos Nr. " + std::to_string(i)));
    const auto file = workbook(rows);
    // Room for a row written alone once the transaction's pages are let go.
    for (const std::uintmax_t left : {64, 128}) {
        SCOPED_TRACE(std::to_string(left) + " KiB left");
        disk.fill(left);
        import(file);
        const std::string closing_box = user.boxes().back().request.text;
        disk.free_room();
        EXPECT_EQ(entries(registration::kVeiklos_isakymai), before);
        EXPECT_NE(closing_box.find("\nĮrašyta eilučių: 0\n"), std::string::npos) << closing_box;
        EXPECT_NE(closing_box.find(savi_pranesimai::kImportui_nera_vietos), std::string::npos) << closing_box;
        EXPECT_EQ(closing_box.find("eilutės įrašyti nepavyko"), std::string::npos) << closing_box;
        expect_titles_indexed();
    }
}

}  // namespace
}  // namespace velmora
