// Vacationer lines written and read through the wrappers on the demo store,
// and the employees of the vacation import.

#include <thread>

#include "data/auxiliary_lists.h"
#include "data/vacationers.h"
#include "entry_store_fixture.h"

namespace velmora {
namespace {

// `order` is the ID of the entry found in the register of kind 4. The date separator is set to "."
// before any wrapper runs.
struct Vacationers : EntryStoreTest {
    std::int32_t order = 0;
    Vacationers() {
        // scalar takes the first row, so this relies on that register holding the demo's one
        // order.
        order = scalar("SELECT id FROM entries WHERE register_id = $1", {register_of(4)}).to_long();
        module_values().mDatos_skirtukas = ".";
    }
    // Turns each row of the order's lines into its field texts. When the read reports false, the
    // result is empty. `print` asks for the print variant of the read.
    std::vector<std::vector<std::string>> lines(bool print = false) {
        std::vector<std::vector<std::string>> out;
        if (!Atostogaujanciu_skaitymas(order, store::kDemoCompanyId, print)) return out;
        // Walks from wherever the read left the recordset, without move_first.
        for (auto& rs = *data_values().mRinkinys; !rs.eof(); rs.move_next()) {
            std::vector<std::string> row;
            for (int c = 0; c < rs.field_count(); ++c) row.push_back(rs.field(c).to_string());
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(Vacationers, ALineIsWrittenReadAndRewritten) {
    const std::string tomas = std::to_string(employee("Tomas"));
    const std::string y = std::to_string(year);
    // The three dates are given in mixed forms ("-" and "/"), and the day count is -14. Read back,
    // the dates compare equal to day(3, 1), day(3, 2) and day(3, 15), and the -14 is kept.
    const std::int32_t line =
        Atostogaujancio_irasymas(0, order, employee("Tomas"), "", y + "-03-01", y + "/03/02", y + "-03-15",
                                 -14, 10, 0, 3, store::kDemoCompanyId);
    ASSERT_GT(line, 0);
    auto read = lines();
    ASSERT_EQ(read.size(), 2u) << "the demo's line of Ona and the new one";
    EXPECT_EQ(read[1], (std::vector<std::string>{std::to_string(line), tomas, day(3, 1), day(3, 2),
                                                 day(3, 15), "-14", "10"}))
        << "days typed by hand come back negative";

    // Passing an existing line ID returns that same ID. The line count stays at two, so the line
    // was updated and not added.
    EXPECT_EQ(Atostogaujancio_irasymas(line, order, employee("Giedrius"), "", "", "", "", 3, 3, 0, 3,
                                       store::kDemoCompanyId),
              line)
        << "a line ID is rewritten in place";
    read = lines();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1][1], std::to_string(employee("Giedrius")));

    // An order ID the store lacks gives 0, and no line is written.
    EXPECT_EQ(Atostogaujancio_irasymas(0, 99999, employee("Tomas"), "", "", "", "", 1, 1, 0, 3,
                                       store::kDemoCompanyId),
              0)
        << "no order, no line";
    EXPECT_FALSE(Atostogaujanciu_skaitymas(order, 2)) << "another company";
}

TEST_F(Vacationers, ThePrintVariantGivesEightTexts) {
    Atostogaujancio_irasymas(0, order, employee("Tomas"), "Vairuotojas", day(3, 1), day(3, 2), day(3, 15),
                             -14, 10, 0, 3, store::kDemoCompanyId);
    const auto read = lines(true);
    ASSERT_EQ(read.size(), 2u);
    // In the print variant the first row is the demo's line for Ona, with the employee name and
    // position as texts and the days shown positive. Tomas's -14 therefore appears as "14" at
    // read[1][5].
    EXPECT_EQ(read[0], (std::vector<std::string>{"Ona Onaitė", "Vyriausioji buhalterė", day(1, 5), day(2, 2),
                                                 day(2, 15), "14", "10", "Kasmetinės atostogos"}));
    EXPECT_EQ(read[1][0], "Tomas Žukauskas");
    EXPECT_EQ(read[1][1], "Vairuotojas");
    EXPECT_EQ(read[1][5], "14");
}

TEST_F(Vacationers, TheImportFindsOrRegistersAnEmployee) {
    const std::int32_t tomas = employee("Tomas");
    EXPECT_EQ(Atostogaujancio_darbuotojo_irasymas("Žukauskas", "Tomas", "", store::kDemoCompanyId), tomas);
    // The lookup ignores surrounding spaces and letter case, so " ŽUKAUSKAS " with "tomas" finds
    // the same ID.
    EXPECT_EQ(Atostogaujancio_darbuotojo_irasymas(" ŽUKAUSKAS ", "tomas", "", store::kDemoCompanyId), tomas);

    // An unknown name registers a new employee with a higher ID. Its lowercase position text is
    // matched to the list's "Vadybininkas".
    const std::int32_t fresh =
        Atostogaujancio_darbuotojo_irasymas("Kazlauskas", "Petras", "vadybininkas", store::kDemoCompanyId);
    EXPECT_GT(fresh, tomas);
    EXPECT_EQ(scalar("SELECT position_id FROM employees WHERE id = $1", {fresh}),
              scalar("SELECT id FROM positions WHERE text = 'Vadybininkas'"))
        << "the position text of list 19";
    // A position the list lacks is kept: it joins the list, once.
    const std::int32_t single =
        Atostogaujancio_darbuotojo_irasymas("", "Marija", " Nauja pareigybė ", store::kDemoCompanyId);
    const std::int32_t other =
        Atostogaujancio_darbuotojo_irasymas("Jonaitė", "Asta", "nauja PAREIGYBĖ", store::kDemoCompanyId);
    // The two spellings of the new position resolve to one row, stored trimmed in the first
    // spelling's case.
    EXPECT_EQ(
        scalar("SELECT text FROM positions WHERE id = (SELECT position_id FROM employees WHERE id = $1)",
               {single})
            .to_string(),
        "Nauja pareigybė");
    EXPECT_EQ(scalar("SELECT position_id FROM employees WHERE id = $1", {other}),
              scalar("SELECT position_id FROM employees WHERE id = $1", {single}));
    // A blank position gives position_id 0. All-blank names register nobody and return 0.
    const std::int32_t none =
        Atostogaujancio_darbuotojo_irasymas("Be", "Pareigų", " ", store::kDemoCompanyId);
    EXPECT_EQ(scalar("SELECT position_id FROM employees WHERE id = $1", {none}).to_long(), 0);
    EXPECT_EQ(Atostogaujancio_darbuotojo_irasymas("", "", "", store::kDemoCompanyId), 0);

    // The employee list shows the name as first name then last name.
    ASSERT_TRUE(Importo_skaitymas(17, ""));
    bool listed = false;
    for (auto& rs = *data_values().mRinkinys; !rs.eof(); rs.move_next())
        listed = listed || (rs.field(0).to_long() == fresh && rs.field(1).to_string() == "Petras Kazlauskas");
    EXPECT_TRUE(listed) << "the new employee is on the employee list under the name the lists show";
}

// Two threads register the same 30 names at once. Both must get identical IDs, the store must end
// with exactly 30 such rows, and the counts as_user returns for both threads must be zero.
TEST_F(Vacationers, TwoImportsOfTheSamePeopleAtOnceRegisterEachOnce) {
    std::vector<std::int32_t> got[2];
    std::size_t shown[2] = {};
    auto import = [&](int who) {
        shown[who] = as_user([&] {
            for (int i = 0; i < 30; ++i)
                got[who].push_back(Atostogaujancio_darbuotojo_irasymas("Pavardenis" + std::to_string(i),
                                                                       "Vardas", "", store::kDemoCompanyId));
        });
    };
    std::thread a(import, 0), b(import, 1);
    a.join();
    b.join();
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM employees WHERE first_name = 'Vardas'").to_long(), 30);
    EXPECT_EQ(shown[0] + shown[1], 0u);
}

}  // namespace
}  // namespace velmora
