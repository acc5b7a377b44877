/*
 * Each test gives the `memory` provider a handler for one stored procedure, calls the wrapper,
 * then checks the parameters recorded by last_call() and what the wrapper left in data_values().
 */
#include "data/start_up.h"

#include "data_fixture.h"

namespace velmora {
namespace {

TEST_F(DataTest, ElectronicRegistersAreReadForTheCompany) {
    memory->define("prdok_Elektroninio_saraso_skaitymas", [](const std::vector<ado::Parameter>& ps) {
        ado::Rowset r{{"pavadinimas", "numeris", "id", "populiarumas", "byla", "tipas"}, {}};
        // Only company 1 gets a row. Any other ID gets the empty rowset, which the wrapper reports
        // as false and after which mKomanda is null.
        if (ps.at(0).value == Variant(std::int32_t{1}))
            r.rows.push_back(
                {"Įsakymai", "1", std::int32_t{10}, std::int32_t{0}, std::int32_t{0}, std::int32_t{1}});
        return r;
    });
    EXPECT_TRUE(Elektroninio_saraso_skaitymas(1));
    ASSERT_EQ(last_call().parameters.size(), 1u);
    EXPECT_EQ(last_call().parameters[0].name, "@Imones_ID_l");
    EXPECT_EQ(last_call().parameters[0].type, ado::DataType::Integer);
    EXPECT_EQ(data_values().mRinkinys->field(0), Variant("Įsakymai"));
    EXPECT_EQ(data_values().mRinkinys->field(5), Variant(std::int32_t{1}));

    EXPECT_FALSE(Elektroninio_saraso_skaitymas(2));
    EXPECT_EQ(data_values().mKomanda, nullptr);
}

TEST_F(DataTest, ImportPopularityIsRaisedWithoutReadingAnAnswer) {
    memory->define("prdok_Importo_populiarinimas", [](const auto&) { return std::optional<ado::Rowset>(); });
    // A recordset is set beforehand, so the null check below shows that the call cleared it rather
    // than that it was never set.
    data_values().mRinkinys = std::make_shared<ado::Recordset>();
    Importo_populiarinimas(21, 3);
    const auto& ps = last_call().parameters;
    ASSERT_EQ(ps.size(), 2u);
    EXPECT_EQ(ps[0].name, "@Pogrupis_l");
    EXPECT_EQ(ps[0].value, Variant(std::int32_t{21}));
    EXPECT_EQ(ps[1].name, "@Pagalbines_ID_l");
    EXPECT_EQ(ps[1].value, Variant(std::int32_t{3}));
    EXPECT_EQ(data_values().mRinkinys, nullptr);
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
}  // namespace velmora
