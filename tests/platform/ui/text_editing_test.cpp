// A text field edited as on every desktop: selecting with Shift, the
// clipboard's keys, undo, and the context menu's commands, each reaching the
// window through its events as typing does.

#include "logging_window.h"
#include "platform/text/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/input.h"

namespace velmora::ui::testing {
namespace {

class TextEditing : public UiTest {
  protected:
    TextEditing() {
        w.Show();
        Clipboard::Clear();
    }
    ~TextEditing() override { Clipboard::Clear(); }
    // The text with the selection in brackets and the caret as "|".
    std::string shown(const EditBox& box) {
        std::u32string t = text::decode(box.Text());
        const auto start = static_cast<std::size_t>(box.SelStart());
        const auto end = start + static_cast<std::size_t>(box.SelLength());
        if (start == end) return text::encode(t.insert(start, U"|"));
        t.insert(end, box.caret_at_selection_start() ? U"]" : U"|]");
        t.insert(start, box.caret_at_selection_start() ? U"[|" : U"[");
        return text::encode(t);
    }
    void keys(Control& c, std::initializer_list<std::pair<int, int>> presses) {
        for (auto [code, shift] : presses) ASSERT_TRUE(user.key(c, code, shift));
    }
    EventLog log;
    LoggingWindow w{log};
};

TEST_F(TextEditing, ShiftWithTheArrowsHomeAndEndSelects) {
    constexpr int S = vbShiftMask;
    const struct {
        std::initializer_list<std::pair<int, int>> presses;
        const char* shown;
    } cases[] = {
        {{{vbKeyLeft, S}, {vbKeyLeft, S}}, "Jono[|ną]"},
        {{{vbKeyHome, S}}, "[|Jononą]"},
        {{{vbKeyHome, 0}, {vbKeyEnd, S}}, "[Jononą|]"},
        {{{vbKeyHome, 0}, {vbKeyRight, S}, {vbKeyRight, S}, {vbKeyLeft, S}}, "[J|]ononą"},
        // Back over the place it started: the selection turns round.
        {{{vbKeyLeft, 0}, {vbKeyRight, S}, {vbKeyLeft, S}, {vbKeyLeft, S}}, "Jono[|n]ą"},
        // An arrow without Shift ends the selection at its side.
        {{{vbKeyHome, S}, {vbKeyRight, 0}}, "Jononą|"},
        {{{vbKeyLeft, S}, {vbKeyLeft, S}, {vbKeyLeft, 0}}, "Jono|ną"},
    };
    for (const auto& c : cases) {
        user.type(w.t_Vardas, "Jononą");
        keys(w.t_Vardas, c.presses);
        EXPECT_EQ(shown(w.t_Vardas), c.shown);
    }
}

TEST_F(TextEditing, TheClipboardKeysEditAsTypingDoes) {
    user.type(w.t_Vardas, "Ona Jonaitė");
    keys(w.t_Vardas,
         {{vbKeyHome, 0}, {vbKeyRight, vbShiftMask}, {vbKeyRight, vbShiftMask}, {vbKeyRight, vbShiftMask}});
    log.take();
    keys(w.t_Vardas, {{'X', vbCtrlMask}});
    EXPECT_EQ(Clipboard::GetText(), "Ona");
    EXPECT_EQ(shown(w.t_Vardas), "| Jonaitė");
    EXPECT_EQ(log.take(), "t_Vardas.KeyDown(88) t_Vardas.Change t_Vardas.KeyPress(24) t_Vardas.KeyUp(88)");
    keys(w.t_Vardas, {{vbKeyEnd, 0}, {'V', vbCtrlMask}});
    EXPECT_EQ(shown(w.t_Vardas), " JonaitėOna|");
    // Each pasted character passes KeyPress and raises Change, as typed.
    EXPECT_EQ(log.take(),
              "t_Vardas.KeyDown(35) t_Vardas.KeyUp(35) t_Vardas.KeyDown(86) t_Vardas.KeyPress(79) "
              "t_Vardas.Change t_Vardas.KeyPress(110) t_Vardas.Change t_Vardas.KeyPress(97) t_Vardas.Change "
              "t_Vardas.KeyPress(22) t_Vardas.KeyUp(86)");
    // Undo gives back the text before the paste, and a second undo the paste.
    keys(w.t_Vardas, {{'Z', vbCtrlMask}});
    EXPECT_EQ(w.t_Vardas.Text(), " Jonaitė");
    keys(w.t_Vardas, {{'Z', vbCtrlMask}});
    EXPECT_EQ(w.t_Vardas.Text(), " JonaitėOna");
    keys(w.t_Vardas, {{'A', vbCtrlMask}, {'C', vbCtrlMask}});
    EXPECT_EQ(shown(w.t_Vardas), "[ JonaitėOna|]");
    EXPECT_EQ(Clipboard::GetText(), " JonaitėOna");
}

TEST_F(TextEditing, APasteMeetsTheFieldsKeyPressFilterAndLimit) {
    // A field that takes digits only, at most four.
    w.t_Vardas.KeyPress = [](int& k) {
        if ((k < '0' || k > '9') && k != vbKeyBack) k = 0;
    };
    w.t_Vardas.MaxLength(4);
    int changes = 0;
    w.t_Vardas.Change = [&] { ++changes; };
    Clipboard::SetText("20a2-4 59\r\nx");
    keys(w.t_Vardas, {{vbKeyInsert, vbShiftMask}});
    EXPECT_EQ(w.t_Vardas.Text(), "2024");
    EXPECT_EQ(changes, 4);
    // Typing replaces what the undo then gives back in one step.
    user.type(w.t_Vardas, "19");
    keys(w.t_Vardas, {{'Z', vbCtrlMask}});
    EXPECT_EQ(w.t_Vardas.Text(), "2024");
    // Text set from code cannot be undone.
    w.t_Vardas.Text("7");
    EXPECT_TRUE(input::edit(w.t_Vardas, input::EditCommand::Undo));
    EXPECT_EQ(w.t_Vardas.Text(), "7");
}

TEST_F(TextEditing, TheContextMenusCommandsAndWhenTheyApply) {
    using input::EditCommand;
    user.type(w.t_Vardas, "Vilnius");
    EXPECT_FALSE(input::edit_available(w.t_Vardas, EditCommand::Copy));  // nothing selected after typing
    EXPECT_TRUE(input::edit_available(w.t_Vardas, EditCommand::Undo));
    ASSERT_TRUE(input::edit(w.t_Vardas, EditCommand::SelectAll));
    ASSERT_TRUE(input::edit(w.t_Vardas, EditCommand::Copy));
    EXPECT_EQ(Clipboard::GetText(), "Vilnius");
    ASSERT_TRUE(input::edit(w.t_Vardas, EditCommand::Delete));
    EXPECT_EQ(w.t_Vardas.Text(), "");
    ASSERT_TRUE(input::edit(w.t_Vardas, EditCommand::Paste));
    EXPECT_EQ(w.t_Vardas.Text(), "Vilnius");

    // A locked field copies but is not changed; a password is never copied.
    w.t_Vardas.Locked(true);
    input::edit(w.t_Vardas, EditCommand::SelectAll);
    EXPECT_TRUE(input::edit_available(w.t_Vardas, EditCommand::Copy));
    for (auto command : {EditCommand::Cut, EditCommand::Paste, EditCommand::Delete, EditCommand::Undo})
        EXPECT_FALSE(input::edit_available(w.t_Vardas, command));
    input::edit(w.t_Vardas, EditCommand::Cut);
    EXPECT_EQ(w.t_Vardas.Text(), "Vilnius");
    w.t_Vardas.Locked(false);
    w.t_Vardas.PasswordChar("*");
    Clipboard::Clear();
    input::edit(w.t_Vardas, EditCommand::SelectAll);
    input::edit(w.t_Vardas, EditCommand::Copy);
    EXPECT_EQ(Clipboard::GetText(), "");
    EXPECT_FALSE(input::edit(w.v_Tikras, EditCommand::Paste));
}

}  // namespace
}  // namespace velmora::ui::testing
