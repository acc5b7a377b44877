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
#include "store/demo/demo_database.h"
#include "store/numbering.h"
#include "store/sql/postgres_driver.h"
#include "store/values.h"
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
    std::shared_ptr<test_support::FaultyProvider> provider =
        std::make_shared<test_support::FaultyProvider>(engine.provider());
    test_support::RegisteredProvider registered{provider, engine.settings()};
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

    // Entries titled as the workbook titles the row numbered `number`.
    long titled(int number) {
        char title[40];
        std::snprintf(title, sizeof title, "Importuotas 1-%03d", number);
        return engine.open().scalar("SELECT COUNT(*) FROM entries WHERE antraste = $1", {title}).to_long();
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

// Another clerk's reservation, live as the import begins, that expires by
// the wall clock while the import runs: the server's reservations' clock is
// the import's start, the same at every row, so the import's rule and the
// write both hold it live, and the register's expired reservations, swept
// once, find none new. Its row is refused, never written under another
// number; the rows around it land under their own.
TEST_F(ImportRoundTrips, AReservationExpiringWhileTheImportRunsStillHoldsItsNumber) {
    open();
    switch_to(registration::kVeiklos_isakymai);
    const long long lifetime = store::reservation_lifetime();
    const long long left = 2;  // seconds of its lifetime left when it is made
    std::string reserved_at;
    // Number 701 reserved by the store's clock: on a server once the import
    // began (its clock is the transaction's start); a file's clock is the
    // test's fixed one, which stands still.
    const auto reserve = [&] {
        store::Database db = engine.open();
        reserved_at = engine.on_server()
                          ? db.scalar(
                                  "SELECT to_char(LOCALTIMESTAMP(0) - make_interval(secs => $1),"
                                  " 'YYYY-MM-DD HH24:MI:SS')",
                                  {static_cast<double>(lifetime - left)})
                                .to_string()
                          : store::moment_text(store::add_seconds(store::local_now(), left - lifetime));
        db.execute(
            "INSERT INTO entries (company_id, register_id, state, number_text, number_year, number_main,"
            " number_sub, reserved_by, reserved_at, created_by, created_at)"
            " SELECT $1, id, 0, '701', 2024, 701, 0, 1, $2, 1, $2 FROM registers WHERE kind = 1",
            {store::kDemoCompanyId, reserved_at});
    };
    // Rows 700, 701, 702: the second row is checked once the reservation has
    // expired by the server's clock.
    const auto expired = [&] {
        store::Database other = engine.open();
        const char* sql = "SELECT LOCALTIMESTAMP > CAST($1 AS TIMESTAMP) + make_interval(secs => $2)";
        while (other.scalar(sql, {reserved_at, static_cast<double>(lifetime)}).to_long() != 1)
            other.scalar("SELECT pg_sleep(0.1)");
    };
    if (engine.on_server())
        provider->before_next_call("prdok_Registro_numerio_irasai", [&] {
            reserve();
            provider->before_next_call("prdok_Registro_numerio_irasai", expired);
        });
    else
        reserve();
    import(700, 3);
    EXPECT_FALSE(reserved_at.empty());
    EXPECT_EQ(stored(700, 700), 1);
    EXPECT_EQ(stored(702, 702), 1);
    EXPECT_EQ(stored(701, 701), 0);
    EXPECT_EQ(titled(701), 0) << "the reserved number's row is written under no other number";
}

}  // namespace
}  // namespace velmora
