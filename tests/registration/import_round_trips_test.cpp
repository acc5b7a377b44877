// What an import's rows cost on a server: the round trips of each workbook
// row, counted by the driver, stay few, and the rows still land under their
// own numbers (pg.ImportRoundTrips). On a file the calls are function calls
// and nothing is counted: the rows are checked alike.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/office/workbook.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "store/sql/postgres_driver.h"
#include "support/office_fixtures.h"
#include "support/temp_dir.h"
#include "support/test_providers.h"
#include "support/test_store.h"

namespace velmora {
namespace {

using ui::Answer;

// A workbook row of the server's import, past its first: the register's
// kind and the number's holders by the import's rule, the appendix's item,
// and the write's register, number holder and INSERT. The three calls'
// savepoints go with their first statements, the register's lock is taken
// and its expired reservations swept once per import, and the INSERT reads
// the row version itself.
constexpr long long kMostRoundTripsPerRow = 6;

struct ImportRoundTrips : RegistrationWindow {
    testing::TestStore engine{kYear};
    test_support::RegisteredProvider registered{engine.provider(), engine.settings()};
    testing::TempFolder files;

    ImportRoundTrips() {
        module_values().mDerinimas = 1;  // "Importas" is shown
        data_values().mJungtis = std::make_shared<ado::Connection>(registered.connection_string());
        data_values().mJungtis->open();
    }

    // Kind-1 rows numbered from `first`: date, number, title, appendix.
    std::filesystem::path workbook(int first, int rows) {
        const auto file = files / ("rows" + std::to_string(first) + ".xlsx");
        testing::write_workbook_file(file, {{"Lapas1", "", ""}}, false);
        office::Workbook book = office::Workbook::open(file);
        for (int r = 1; r <= rows; ++r) {
            char number[24];
            std::snprintf(number, sizeof number, "1-%03d", first + r - 1);
            book.set_text(1, {r, 1}, "2024-06-15");
            book.set_text(1, {r, 2}, number);
            book.set_text(1, {r, 3}, "Importuotas " + std::string(number));
            book.set_text(1, {r, 4}, "Nėra");
        }
        book.set_active_sheet(1);
        book.set_active_cell(1, {1, 1});
        book.save(file);
        return file;
    }

    // The round trips of an import of `rows` rows numbered from `first`.
    long long import(int first, int rows) {
        const auto file = workbook(first, rows);
        user.answer_file({file.string()});
        for (const Answer a : {Answer::No, Answer::Ok, Answer::Ok}) user.answer(a);
        const long long before = store::server_round_trips();
        EXPECT_TRUE(user.click(window().m_Importas_is_xls)) << user.refusal();
        return store::server_round_trips() - before;
    }

    // The register's written entries numbered `first` to `last` in 2024.
    long stored(int first, int last) {
        return engine.open()
            .scalar(
                "SELECT COUNT(*) FROM entries e JOIN registers r ON r.id = e.register_id WHERE r.kind = 1"
                " AND e.state = 1 AND e.number_year = 2024 AND e.number_main BETWEEN $1 AND $2",
                {first, last})
            .to_long();
    }
};

TEST_F(ImportRoundTrips, EachRowCostsAFewRoundTripsAndLandsUnderItsOwnNumber) {
    open();
    switch_to(registration::kVeiklos_isakymai);
    const long long ten = import(500, 10);
    const long long thirty = import(600, 30);
    EXPECT_EQ(stored(500, 509), 10);
    EXPECT_EQ(stored(600, 629), 30);
    const long long per_row = (thirty - ten) / 20;
    std::printf("round trips: 10 rows %lld, 30 rows %lld, %lld a row\n", ten, thirty, per_row);
    if (engine.on_server()) EXPECT_LE(per_row, kMostRoundTripsPerRow);
    // Imported again, every row is found registered and skipped: nothing twice.
    import(600, 30);
    EXPECT_EQ(stored(600, 629), 30);
}

}  // namespace
}  // namespace velmora
