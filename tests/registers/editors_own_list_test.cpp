// The list editor opened from the registration window, which stays usable
// beside it: an item typed in the editor is stored into the list the editor
// shows, whatever field of the window the clerk goes to meanwhile, and
// opening another list's editor (F2, a double click) over it asks first. On
// a store of the run's engine (pg.EditorsOwnList on the server).

#include <string>
#include <vector>

#include "registers/aux_list_editor.h"
#include "registration/kind_numbers.h"
#include "registration/registration_fixture.h"
#include "support/test_store.h"

namespace velmora {
namespace {

constexpr std::int32_t kPriedai = 2, kPastabos = 5;

struct EditorsOwnList : RegistrationWindow {
    testing::TestStore engine{kYear};

    EditorsOwnList() {
        data_values().mJungtis = std::make_shared<ado::Connection>(engine.connection_string());
        data_values().mJungtis->open();
    }
    // The lists that hold an item of that text, as "list_no/register_id".
    std::vector<std::string> lists_holding(const std::string& text) {
        const ado::Rowset rows = engine.open().query(
            "SELECT list_no, register_id FROM aux_items WHERE text = $1 ORDER BY id", {text});
        std::vector<std::string> out;
        for (const auto& row : rows.rows) out.push_back(row[0].to_string() + "/" + row[1].to_string());
        return out;
    }
    // A new order of kind 1, the editor of its attachments ("PRIEDAI") opened
    // by a double click on the field, and a new item typed into it.
    frm_reg_Pagalbines& item_typed(frm_reg_Registras& w, const std::string& text) {
        auto& editor = window_named<frm_reg_Pagalbines>("frm_reg_Pagalbines");
        EXPECT_TRUE(user.double_click(w.b_Priedas(1))) << user.refusal();
        EXPECT_TRUE(editor.Visible());
        EXPECT_TRUE(user.click(editor.m_Nauja)) << user.refusal();
        EXPECT_TRUE(user.type(editor.t_Tekstas, text)) << user.refusal();
        return editor;
    }
    // List n of the register of kind 1, as lists_holding names it.
    std::string of_orders(std::int32_t n) {
        const Variant id = engine.open().scalar("SELECT id FROM registers WHERE kind = $1",
                                                {registration::kVeiklos_isakymai});
        return std::to_string(n) + "/" + id.to_string();
    }
    std::string attachments() { return of_orders(kPriedai); }
    static bool offers(const ui::ComboBox& field, const std::string& text) {
        for (int i = 0; i < field.ListCount(); ++i)
            if (field.List(i) == text) return true;
        return false;
    }
    std::string notes() { return of_orders(kPastabos); }
};

// The clerk goes to "Pastabos" in the window and back to the editor: the
// item is an attachment, as the editor's title said.
TEST_F(EditorsOwnList, AnItemIsSavedIntoTheListTheEditorShows) {
    frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
    frm_reg_Pagalbines& editor = item_typed(w, "Sutarties kopija");
    ASSERT_TRUE(user.click(w.b_Pastabos)) << user.refusal();
    ASSERT_TRUE(user.click(editor.m_Issaugoti)) << user.refusal();
    EXPECT_EQ(lists_holding("Sutarties kopija"), std::vector<std::string>{attachments()});
    EXPECT_NE(editor.Caption().find("PRIEDAI"), std::string::npos) << editor.Caption();
    // Closed, it hands back to the attachments field, which lists the item.
    ASSERT_TRUE(user.click(editor.m_Uzdaryti)) << user.refusal();
    EXPECT_TRUE(offers(w.b_Priedas(1), "Sutarties kopija"));
}

// F2 in "Pastabos" (or a double click on it) while an attachment is typed
// asks "Išsaugoti pakeitimus?": "Taip" stores the attachment and opens the
// notes, "Ne" drops it and opens the notes, "Atšaukti" keeps the editor on
// the attachments with the text typed, where "Išsaugoti" stores it.
TEST_F(EditorsOwnList, AnotherListOpenedOverATypedItemAsksFirst) {
    struct Case {
        ui::Answer answer;
        bool by_key;
        bool stored;     // the attachment is stored by the answer
        bool notes_now;  // the editor shows the notes afterwards
    };
    for (const Case c : {Case{ui::Answer::Yes, true, true, true}, Case{ui::Answer::No, false, false, true},
                         Case{ui::Answer::Cancel, true, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        frm_reg_Registras& w = new_record(registration::kVeiklos_isakymai);
        const std::string text = "Priedas " + std::to_string(static_cast<int>(c.answer));
        frm_reg_Pagalbines& editor = item_typed(w, text);
        ASSERT_TRUE(user.click(w.b_Pastabos)) << user.refusal();
        const std::string notes_heading = w.lv_Isklotine.ColumnHeaders()(1).Text();
        const std::size_t seen = box_texts().size();
        user.answer(c.answer);
        if (c.by_key) {
            ASSERT_TRUE(user.key(w.b_Pastabos, ui::vbKeyF2)) << user.refusal();
        } else {
            ASSERT_TRUE(user.double_click(w.b_Pastabos)) << user.refusal();
        }
        ASSERT_EQ(box_texts().size(), seen + 1) << "asked once";
        EXPECT_EQ(last_box(), "Išsaugoti pakeitimus?");
        EXPECT_EQ(lists_holding(text),
                  c.stored ? std::vector<std::string>{attachments()} : std::vector<std::string>{});
        // The attachments' field offers what was stored, and shows what it
        // showed; the side list stays on the notes the clerk is in.
        EXPECT_EQ(offers(w.b_Priedas(1), text), c.stored);
        EXPECT_EQ(w.b_Priedas(1).Text(), "");
        EXPECT_EQ(w.lv_Isklotine.ColumnHeaders()(1).Text(), notes_heading);
        EXPECT_TRUE(editor.Visible());
        EXPECT_NE(editor.Caption().find(c.notes_now ? "PASTABOS" : "PRIEDAI"), std::string::npos)
            << editor.Caption();
        EXPECT_EQ(editor.Nauja_tf, !c.notes_now);
        if (!c.notes_now) {
            EXPECT_EQ(editor.t_Tekstas.Text(), text);
            ASSERT_TRUE(user.click(editor.m_Issaugoti)) << user.refusal();
            EXPECT_EQ(lists_holding(text), std::vector<std::string>{attachments()});
        }
        // A note typed now goes into the notes.
        ASSERT_TRUE(user.key(w.b_Pastabos, ui::vbKeyF2)) << user.refusal();
        ASSERT_TRUE(user.click(editor.m_Nauja)) << user.refusal();
        ASSERT_TRUE(user.type(editor.t_Tekstas, "Pastaba " + text)) << user.refusal();
        ASSERT_TRUE(user.click(editor.m_Issaugoti)) << user.refusal();
        EXPECT_EQ(lists_holding("Pastaba " + text), std::vector<std::string>{notes()});
        ASSERT_TRUE(user.click(editor.m_Uzdaryti)) << user.refusal();
        release_windows();
    }
}

}  // namespace
}  // namespace velmora
