// The date and personal-code checks report through the error box.

#include "common/date_texts.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"
#include "window_fixture.h"

namespace velmora {
namespace {

// Each test starts with the separator "-" and the clock pinned to 2024-06-14 10:30, so every
// completed date is fixed; the destructor puts the system clock back for later tests.
struct DateErrors : WindowServices {
    DateErrors() {
        module_values().mDatos_skirtukas = "-";
        settings::set_fixed_clock(DateTime{2024, 6, 14, 10, 30, 0});
    }
    ~DateErrors() override { settings::use_system_clock(); }

    // The texts of the boxes shown since the last call.
    std::vector<std::string> shown() {
        std::vector<std::string> texts;
        // Reads from seen_ up to the current box count, then moves seen_ to the end, so a box
        // returned by one call is never returned by the next.
        for (std::size_t i = seen_; i < user.boxes().size(); ++i)
            texts.push_back(user.boxes()[i].request.text);
        seen_ = user.boxes().size();
        return texts;
    }
    std::size_t seen_ = 0;
};

using Texts = std::vector<std::string>;

TEST_F(DateErrors, EachFailureShowsItsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"12345-1-1", "Klaidingi metai !!!"},  {"2024-13-01", "Klaidingas menuo !!!"},
        {"0-5", "Klaidingas menuo !!!"},       {"023-2-29", "Klaidinga diena !!!"},
        {"2024-06-31", "Klaidinga diena !!!"}, {"2024-01-05-1", "Klaidinga diena !!!"},
        {"2100-02-29", "Klaidinga diena !!!"},
    };
    for (const auto& [date, text] : cases) {
        // Asked to report and not in search mode; each case must show exactly one box.
        Datos_tikrinimas(date, true, false, false);
        EXPECT_EQ(shown(), Texts{text}) << date;
        const auto& box = user.boxes().back().request;
        EXPECT_EQ(box.title, "KLAIDA") << date;
        EXPECT_EQ(box.icon, ui::Icon::Critical) << date;
    }
    // Every failure beeps three times, so the seven cases give 21 beeps.
    EXPECT_EQ(user.beeps(), 3 * static_cast<int>(std::size(cases)));
}

// A text wrong in year, month and day shows only the year text; once the year is right, the month
// text comes next, so the checks stop at the first failure.
TEST_F(DateErrors, OnlyTheFirstFailureIsShown) {
    Datos_tikrinimas("12345-13-45", true, false, false);
    EXPECT_EQ(shown(), Texts{"Klaidingi metai !!!"});
    Datos_tikrinimas("2024-13-45", true, false, false);
    EXPECT_EQ(shown(), Texts{"Klaidingas menuo !!!"});
}

TEST_F(DateErrors, NothingWhenNotReportingOrInSearchMode) {
    // Without reporting, the failure is still recorded in mDatos_klaida; only the box is left out.
    Datos_tikrinimas("2024-13-01", false, false, false);
    EXPECT_TRUE(module_values().mDatos_klaida);
    Datos_tikrinimas("2024-13-01", true, true, false);
    Datos_tikrinimas("7-3", true, false, false);
    Asmens_kodo_patikra("385", false);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(user.beeps(), 0);
}

TEST_F(DateErrors, PersonalCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"385", "Klaidingas asmens kodo ilgis !!!"},
        {"78501011234", "Klaidingas pirmas skaitmuo !!!"},
        {"38513011234", "Klaidingi gimimo datos skaitmenys !!!"},
        {"385a1011234", "Klaidingi gimimo datos skaitmenys !!!"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_FALSE(Asmens_kodo_patikra(code, true)) << code;
        EXPECT_EQ(shown(), Texts{text}) << code;
    }
    // A valid code returns true and shows no box.
    EXPECT_TRUE(Asmens_kodo_patikra("38501011234", true));
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace velmora
