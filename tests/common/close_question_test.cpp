// The close box's "Taip" over a field still being typed: the field is left
// for the save button before the save, and a field that refuses what was
// typed keeps the focus and the window.

#include <string>
#include <vector>

#include "common/close_question.h"
#include "window_fixture.h"

namespace velmora {
namespace {

// A window whose date field completes a year to its first day when left,
// and keeps the focus over anything else that is not a whole date.
class frm_Uzdaromas : public ui::Form {
  public:
    ui::TextBox t_Data{this, "t_Data"};
    ui::CommandButton m_Issaugoti{this, "m_Issaugoti"};
    std::vector<std::string> saved;

    frm_Uzdaromas() : Form("frm_Uzdaromas") {
        t_Data.Move(120, 120, 1500, 315);
        m_Issaugoti.Move(120, 600, 1200, 375);
        m_Issaugoti.Caption("Išsaugoti");
        t_Data.LostFocus = [this] {
            if (t_Data.Text().size() == 4)
                t_Data.Text(t_Data.Text() + "-01-01");
            else if (t_Data.Text().size() != 10)
                t_Data.SetFocus();
        };
    }

  protected:
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        if (UnloadMode != ui::vbFormControlMenu) return;
        const auto save = [this] {
            saved.push_back(t_Data.Text());
            return true;
        };
        if (!Uzdarymo_klausimas(m_Issaugoti, save, [] {})) Cancel = 1;
    }
};

TEST_F(WindowServices, TaipLeavesTheFieldBeingTypedBeforeItSaves) {
    struct Case {
        const char* typed;
        std::vector<std::string> saved;
        bool closed;
    };
    const Case cases[] = {{"2024", {"2024-01-01"}, true}, {"2024-03", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frm_Uzdaromas w;
        w.Show();
        ASSERT_TRUE(user.type(w.t_Data, c.typed)) << user.refusal();
        user.answer(ui::Answer::Yes);
        ASSERT_TRUE(user.close(w)) << user.refusal();
        EXPECT_EQ(w.saved, c.saved);
        EXPECT_EQ(w.Loaded(), !c.closed);
        if (!c.closed) EXPECT_TRUE(w.t_Data.has_focus()) << "the field that refused keeps the focus";
    }
}

}  // namespace
}  // namespace velmora
