/*
 * Checks the message and column-header tables that Pranesimu_inicializacija fills in the module
 * values: exact texts with their blanks, line feeds and Lithuanian letters, which entries stay
 * empty, and the column headers of each registration kind. The fixture fills the tables before
 * each test and resets the module values afterwards, so no table outlives a test. A last test,
 * outside the namespace, checks the store-failure texts for whether they mention the log.
 */
#include "common/message_catalogue.h"

#include <gtest/gtest.h>

#include "data/executors.h"
#include "data/module_values.h"
#include "registration/kind_numbers.h"

namespace velmora {
namespace {

struct Catalogue : ::testing::Test {
    Catalogue() {
        reset_module_values();
        Pranesimu_inicializacija();
    }
    ~Catalogue() override { reset_module_values(); }
    // at() turns an index outside the tables into an exception that fails the test, instead of
    // reading past the end.
    const std::string& text(int n) const { return module_values().mPranesimu_tekstai.at(n); }
    const std::string& header(int kind, int column) const {
        return module_values().mStulpeliu_antrastes.at(kind).at(column);
    }
};

TEST_F(Catalogue, TextsKeepTheirBlanksLineFeedsAndLetters) {
    EXPECT_EQ(text(22), "Klaidingi metai");
    EXPECT_EQ(text(43), "Registrų sąraše nėra elektroninių registrų");
    EXPECT_EQ(text(155), "KLAIDA");
    EXPECT_EQ(text(50), "SPAUSDINTI?\n(NE - palieka atverstą paruoštą dokumentą)");
    EXPECT_EQ(text(70), " METAI");
    EXPECT_EQ(text(114), "Atostogauja darbuotojas  ");
    // Twenty-five blanks separate the two words, so any trimming or collapsing of blanks breaks
    // this.
    EXPECT_EQ(text(77), "Dokumento data" + std::string(25, ' ') + "numeris");
    EXPECT_EQ(text(141).front(), ' ');
    EXPECT_EQ(text(141).back(), ' ');
    EXPECT_NE(text(201).find("Atostogų  pradžios"), std::string::npos);
    for (int n : {26, 29, 50}) EXPECT_EQ(std::count(text(n).begin(), text(n).end(), '\n'), 1) << n;
}

TEST_F(Catalogue, EmptyTexts) {
    EXPECT_EQ(text(12), "");
    EXPECT_EQ(text(187), "");
    for (int n = 283; n <= 300; ++n) EXPECT_EQ(text(n), "") << n;
    int filled = 0;
    for (const auto& t : module_values().mPranesimu_tekstai) filled += t.empty() ? 0 : 1;
    // Besides the listed empty entries, exactly 281 texts in the whole table are filled.
    EXPECT_EQ(filled, 281);
}

TEST_F(Catalogue, ColumnHeadersPerKindFromColumnOne) {
    // Kind 60 has the most: "DS ID" before "ID", "Numeris rusiavimui", "Prirsta byla".
    EXPECT_EQ(header(registration::kDarbo_sutartys, 1), "Data");
    EXPECT_EQ(header(registration::kDarbo_sutartys, 14), "DS ID");
    EXPECT_EQ(header(registration::kDarbo_sutartys, 17), "Prirsta byla");
    EXPECT_EQ(header(registration::kDarbo_sutartys, 18), "");
    EXPECT_EQ(header(registration::kGaunami_dokumentai, 1), "Reg. Nr.");
    EXPECT_EQ(header(registration::kGaunami_dokumentai, 14), "Prirsta byla");
    for (int kind :
         {registration::kVeiklos_isakymai, registration::kAtsakingu_asmenu_isakymai,
          registration::kKomandiruociu_isakymai, registration::kAtostogu_isakymai,
          registration::kGaunami_dokumentai, registration::kSiunciami_dokumentai, registration::kIgaliojimai,
          registration::kTiekimo_sutartys, registration::kAkcininku_protokolai,
          registration::kAutomobiliu_naudojimas, registration::kNedarbingumo_isakymai,
          registration::kKadru_isakymai, registration::kDarbo_sutartys}) {
        // Counts up from column 1 to the last filled header; that header must be "Prirsta byla",
        // with "Numeris rusiavimui" just before it.
        int last = 1;
        while (!header(kind, last + 1).empty()) ++last;
        EXPECT_EQ(header(kind, 0), "") << kind;
        EXPECT_EQ(header(kind, last), "Prirsta byla") << kind;
        EXPECT_EQ(header(kind, last - 1), "Numeris rusiavimui") << kind;
        for (int c = last + 1; c < kStulpeliu_skaicius; ++c) EXPECT_EQ(header(kind, c), "") << kind;
    }
    // Kind 5 gets no headers at all.
    for (int c = 0; c < kStulpeliu_skaicius; ++c) EXPECT_EQ(header(5, c), "");
}

TEST_F(Catalogue, RefillingRestoresTheSameTables) {
    const auto before = module_values().mPranesimu_tekstai;
    module_values().mPranesimu_tekstai[22] = "x";
    module_values().mStulpeliu_antrastes[1][1] = "x";
    // Refilling after both tables were changed must give back the same texts, so initialisation
    // overwrites filled entries rather than skipping them.
    Pranesimu_inicializacija();
    EXPECT_EQ(module_values().mPranesimu_tekstai, before);
    EXPECT_EQ(header(1, 1), "Data");
}

}  // namespace
}  // namespace velmora

// A store's failure whose line the log could not take (its disk full) sends
// nobody to the log; one it took still does, where its text says so.
TEST(StoreFailureTexts, TheLogIsNamedOnlyWhenItTookTheFailure) {
    using velmora::StoreFailure;
    const auto& text = velmora::store_failure_texts();
    // The text source must be set before it can be called.
    ASSERT_TRUE(text);
    for (const StoreFailure kind : {StoreFailure::Full, StoreFailure::Lost, StoreFailure::ReadOnly,
                                    StoreFailure::Damaged, StoreFailure::KeyClash, StoreFailure::Other}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::string logged = text(kind, true), unlogged = text(kind, false);
        EXPECT_EQ(unlogged.find("žurnal"), std::string::npos) << unlogged;
        EXPECT_FALSE(unlogged.empty());
        // A logged text that does not mention the log must be identical to the unlogged one.
        if (logged.find("žurnal") == std::string::npos) EXPECT_EQ(logged, unlogged);
        // Every unlogged text must end with a full stop.
        EXPECT_EQ(unlogged.back(), '.') << unlogged;
    }
    EXPECT_NE(text(StoreFailure::Damaged, true).find("patikros rezultatas įrašytas į programos žurnalą"),
              std::string::npos);
}
