// A person's close of a window that holds typed work, on a real X display:
// the window manager's close button and Alt+F4 ask "Išsaugoti pakeitimus?",
// and the answer decides what is stored and whether the window goes.

#include <QTreeView>

#include "on_x.h"
#include "plan/plan_window.h"
#include "registers/register_list_window.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct Closing : OnX {
    // The window manager's close: the close button at the title bar's right end.
    void close_button(const ui::Form& f) {
        QWidget* win = renderer->widget(f);
        ASSERT_TRUE(win && win->isVisible()) << f.Name();
        const QRect frame = win->frameGeometry();
        const int bar = win->geometry().top() - frame.top();
        ASSERT_GT(bar, 8) << "the window manager gave the window no title bar";
        click(QPoint(frame.right() - bar / 2 - 2, frame.top() + bar / 2));
    }
    void alt_f4(const ui::Form& f) {
        QWidget* win = renderer->widget(f);
        ASSERT_TRUE(win && win->isActiveWindow()) << f.Name() << " is not the active window";
        key("alt+F4");
    }
    void close_as(const std::string& how, const ui::Form& f) {
        if (how == "alt+F4")
            alt_f4(f);
        else
            close_button(f);
    }
    // The question with its three answers, in the order the desktop puts them.
    static bool question(const std::string& box) {
        return box.starts_with("Išsaugoti pakeitimus? [") && box.find(" Taip") != std::string::npos &&
               box.find(" Ne") != std::string::npos && box.find(" Atšaukti") != std::string::npos &&
               std::count(box.begin(), box.end(), ' ') == 6;
    }
    bool asked(std::size_t times) {
        return std::count_if(boxes.begin(), boxes.end(), question) == static_cast<long>(times);
    }
    long held() { return sql("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(); }
    bool window_gone(const ui::Form& f) { return !f.Loaded() || !f.Visible(); }
    // The window shown and given the keys again once a box over it went.
    bool back_in(const ui::Form& f) {
        QWidget* win = renderer->widget(f);
        return !QApplication::activeModalWidget() && win && win->isVisible() && win->isActiveWindow();
    }
    // A question answered: the window keeps the keys, or it is gone.
    bool answered_close(const ui::Form& f, bool stays) {
        return stays ? back_in(f) : window_gone(f) && !QApplication::activeModalWidget();
    }
};

TEST_F(Closing, TheRegistrationWindowAsksBeforeATypedRecordIsLost) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    const std::string title = "Dėl uždaromo lango";

    // New mode, a title typed: Atšaukti keeps the window, the title and the number.
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    click(w.t_Antraste);
    type(title);
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == title; })) << w.t_Antraste.Text();
    replies = {"Atšaukti"};
    close_button(w);
    ASSERT_TRUE(wait_until([&] { return asked(1) && !QApplication::activeModalWidget(); }))
        << ::testing::PrintToString(boxes);
    ASSERT_TRUE(wait_until([&] { return back_in(w); })) << "the window stays and takes the keys again";
    EXPECT_TRUE(w.Loaded() && w.Visible() && record_values(w).Naujas_irasas_tf);
    EXPECT_EQ(w.t_Antraste.Text(), title);
    EXPECT_EQ(held(), 1) << "the number stays reserved";
    EXPECT_EQ(title_of(id), "");
    picture("registration-close-cancelled");

    // Taip saves the record, then the window goes and gives its next number back.
    replies = {"Taip"};
    alt_f4(w);
    ASSERT_TRUE(wait_until([&] { return !w.Loaded(); })) << ::testing::PrintToString(boxes);
    EXPECT_TRUE(asked(2));
    EXPECT_EQ(title_of(id), title);
    EXPECT_EQ(held(), 0);

    // An edit, then Ne: the store keeps the record as it was.
    open();
    ASSERT_NE(shown(w), nullptr);
    ASSERT_TRUE(click_row_showing(w.lv_Sarasas, title));
    ASSERT_TRUE(wait_until([&] { return registration_values().mRegistro_ID == id; }));
    click(w.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Redagavimas_tf; }));
    click(w.t_Antraste);
    key("ctrl+a");
    type("Pakeista, bet neišsaugota");
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == "Pakeista, bet neišsaugota"; }));
    replies = {"Ne"};
    close_button(w);
    ASSERT_TRUE(wait_until([&] { return !w.Loaded(); })) << ::testing::PrintToString(boxes);
    EXPECT_TRUE(asked(3));
    EXPECT_EQ(title_of(id), title);
    EXPECT_EQ(held(), 0);
}

// Taip on a record the checks refuse (a note typed, no title): the window
// stays with what was typed.
TEST_F(Closing, ARefusedSaveKeepsTheWindow) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    const long saved = sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long();
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    click(w.b_Pastabos);
    type("Skubu");
    ASSERT_TRUE(wait_until([&] { return w.b_Pastabos.Text() == "Skubu"; })) << w.b_Pastabos.Text();
    replies = {"Taip"};  // then the refusal's "Gerai"
    close_button(w);
    ASSERT_TRUE(wait_until([&] { return boxes.size() >= 2 && !QApplication::activeModalWidget(); }))
        << ::testing::PrintToString(boxes);
    ASSERT_TRUE(wait_until([&] { return back_in(w); })) << "the window stays and takes the keys again";
    EXPECT_TRUE(question(boxes.front())) << boxes.front();
    EXPECT_TRUE(w.Loaded() && w.Visible() && record_values(w).Naujas_irasas_tf);
    EXPECT_EQ(w.b_Pastabos.Text(), "Skubu");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 1").to_long(), saved);
    EXPECT_EQ(held(), 1);
    // "Baigti" asks too; Ne drops the note. Browse mode holds nothing typed:
    // the close does not ask.
    replies = {"Ne"};
    click(w.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] { return !record_values(w).Naujas_irasas_tf; }));
    const std::size_t before = boxes.size();
    close_button(w);
    ASSERT_TRUE(wait_until([&] { return !w.Loaded(); }));
    EXPECT_EQ(boxes.size(), before);
    EXPECT_EQ(held(), 0);
}

// The registration window closed while its list editor stays open over it:
// the editor's item is saved, and closing the editor leaves the closed window
// closed rather than bringing it back.
TEST_F(Closing, AWindowClosedUnderItsListEditorStaysClosed) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    click(w.t_Antraste);
    type("Dėl budėjimo grafiko");
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == "Dėl budėjimo grafiko"; }));
    click_caption(w.f_Pastabos);
    ui::Form* editor = nullptr;
    ASSERT_TRUE(wait_until([&] {
        editor = ui::find_window("frm_reg_Pagalbines");
        return editor && editor->Visible() && seen(*editor->control("m_Nauja"));
    }));
    // Aimed once the window manager has put the editor where it stays.
    ASSERT_TRUE(placed(renderer->widget(*editor)));
    click(*editor->control("m_Nauja"));
    auto& text = static_cast<ui::TextBox&>(*editor->control("t_Tekstas"));
    ASSERT_TRUE(wait_until([&] { return editor->ActiveControl() == &text; }));
    type("Svarbu");
    ASSERT_TRUE(wait_until([&] { return text.Text() == "Svarbu"; })) << text.Text();

    replies = {"Ne"};
    close_button(w);
    ASSERT_TRUE(wait_until([&] { return window_gone(w) && !QApplication::activeModalWidget(); }))
        << ::testing::PrintToString(boxes);
    EXPECT_TRUE(editor->Visible()) << "the editor keeps its typing";
    EXPECT_EQ(held(), 0) << "the dropped record gives its number back";

    click(*editor->control("m_Issaugoti"));
    ASSERT_TRUE(wait_until([&] {
        return sql("SELECT COUNT(*) FROM aux_items WHERE text = $1", {std::string("Svarbu")}).to_long() == 1;
    }));
    ASSERT_TRUE(wait_until([&] { return seen(*editor->control("m_Uzdaryti")); }));
    click(*editor->control("m_Uzdaryti"));
    ASSERT_TRUE(wait_until([&] { return !editor->Visible() && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(window_gone(w)) << "the closed window came back"
                                << picture("closed-window-after-list-editor");
}

// "Baigti" and "Naujas" pressed again over a typed record ask as the close
// does: Atšaukti stays with the typing, Taip saves, Ne drops; with nothing
// typed they leave at once.
TEST_F(Closing, BaigtiAndNaujasPressedAgainAskBeforeATypedRecordIsLost) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    const std::string title = "Dėl budėjimo per šventes";
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::int32_t id = registration_values().mRezervuotas_ID;
    click(w.t_Antraste);
    type(title);
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == title; })) << w.t_Antraste.Text();
    replies = {"Atšaukti"};
    click(w.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] { return asked(1) && !QApplication::activeModalWidget(); }))
        << ::testing::PrintToString(boxes);
    ASSERT_TRUE(wait_until([&] { return back_in(w); })) << "the window takes the keys again";
    EXPECT_TRUE(record_values(w).Naujas_irasas_tf);
    EXPECT_EQ(w.t_Antraste.Text(), title);
    EXPECT_EQ(held(), 1);
    replies = {"Taip", "Gerai"};
    click(w.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] {
        return !record_values(w).Naujas_irasas_tf && !QApplication::activeModalWidget();
    })) << ::testing::PrintToString(boxes);
    EXPECT_TRUE(asked(2));
    EXPECT_EQ(title_of(id), title);
    EXPECT_EQ(held(), 0);

    // "Naujas" pressed again: Ne drops what was typed.
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::int32_t dropped = registration_values().mRezervuotas_ID;
    click(w.t_Antraste);
    type("Dėl nieko");
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == "Dėl nieko"; }));
    replies = {"Ne"};
    click(w.v_Nauja);
    ASSERT_TRUE(
        wait_until([&] { return !record_values(w).Naujas_irasas_tf && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(asked(3));
    EXPECT_EQ(title_of(dropped), "");
    EXPECT_EQ(held(), 0);

    // Nothing typed: "Baigti" leaves at once.
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const std::size_t before = boxes.size();
    click(w.m_Atsaukti);
    ASSERT_TRUE(wait_until([&] { return !record_values(w).Naujas_irasas_tf; }));
    EXPECT_EQ(boxes.size(), before);

    // An edit's change: Taip saves it.
    ASSERT_TRUE(click_row_showing(w.lv_Sarasas, title));
    ASSERT_TRUE(wait_until([&] { return registration_values().mRegistro_ID == id; }));
    click(w.m_Redaguoti);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Redagavimas_tf; }));
    const std::string changed = "Dėl budėjimo per Kalėdas";
    click(w.t_Antraste);
    key("ctrl+a");
    type(changed);
    ASSERT_TRUE(wait_until([&] { return w.t_Antraste.Text() == changed; }));
    replies = {"Taip"};
    click(w.m_Atsaukti);
    ASSERT_TRUE(
        wait_until([&] { return !record_values(w).Redagavimas_tf && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(asked(4));
    EXPECT_EQ(title_of(id), changed);
}

// The list editor's close button and Alt+F4 over a typed item ask as every
// window does: Atšaukti keeps the editor and the item, Taip saves it and
// closes, Ne drops it and closes.
TEST_F(Closing, TheListEditorAsksBeforeATypedItemIsLost) {
    frm_reg_Registras& w = open();
    ASSERT_NE(shown(w), nullptr);
    click(w.v_Nauja);
    ASSERT_TRUE(wait_until([&] { return record_values(w).Naujas_irasas_tf; }));
    const auto items = [&](const std::string& text) {
        return sql("SELECT COUNT(*) FROM aux_items WHERE text = $1", {text}).to_long();
    };
    struct Case {
        const char* how;
        std::vector<std::string> replies;  // and "Gerai" to "changes show ..." once the editor closes
        const char* text;
        bool stored, shown;
    };
    const Case cases[] = {{"close button", {"Atšaukti"}, "Grąžinti iki pirmadienio", false, true},
                          {"alt+F4", {"Taip", "Gerai"}, "Grąžinti iki pirmadienio", true, false},
                          {"close button", {"Ne", "Gerai"}, "Neišsaugota pastaba", false, false}};
    ui::Form* editor = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + ", " + c.replies.front());
        if (!editor || !editor->Visible()) {
            click_caption(w.f_Pastabos);
            ASSERT_TRUE(wait_until([&] {
                editor = ui::find_window("frm_reg_Pagalbines");
                return editor && editor->Visible() && seen(*editor->control("m_Nauja"));
            }));
            ASSERT_TRUE(placed(shown(*editor)));
            click(*editor->control("m_Nauja"));
            auto& text = static_cast<ui::TextBox&>(*editor->control("t_Tekstas"));
            ASSERT_TRUE(wait_until([&] { return editor->ActiveControl() == &text; }));
            type(c.text);
            ASSERT_TRUE(wait_until([&] { return text.Text() == c.text; })) << text.Text();
        }
        replies.assign(c.replies.begin(), c.replies.end());
        const std::size_t before = boxes.size();
        close_as(c.how, *editor);
        ASSERT_TRUE(wait_until([&] { return boxes.size() > before && !QApplication::activeModalWidget(); }))
            << ::testing::PrintToString(boxes);
        // The registration window, given back once the editor goes, takes the next click.
        EXPECT_TRUE(wait_until(
            [&] { return answered_close(*editor, c.shown) && (c.shown || (back_in(w) && w.Enabled())); }));
        EXPECT_TRUE(question(boxes[before])) << boxes[before];
        EXPECT_EQ(items(c.text), c.stored ? 1 : 0);
        EXPECT_EQ(editor->Visible(), c.shown);
        if (c.shown) picture("list-editor-close-cancelled");
        replies.clear();
    }
}

TEST_F(Closing, TheRegisterListAndThePlanAskBeforeTheirEntryIsLost) {
    struct Case {
        const char* how;
        std::vector<std::string> replies;
        bool stored, shown;
    };
    const std::vector<Case> cases = {{"close button", {"Atšaukti"}, false, true},
                                     {"alt+F4", {"Ne"}, false, false},
                                     {"close button", {"Taip"}, true, false}};

    auto& list = window_named<frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas");
    const auto registers = [&](const std::string& name) {
        return sql("SELECT COUNT(*) FROM registers WHERE name = $1", {name}).to_long();
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string("register list, ") + c.how + ", " + c.replies.front());
        list.Show();
        ASSERT_NE(shown(list), nullptr);
        if (!list.Naujas_tf) {
            click(list.v_Nauja);
            ASSERT_TRUE(wait_until([&] { return list.Naujas_tf; }));
        }
        const std::string name = "Naujas registras " + std::to_string(i + 1);
        click(list.t_Pavadinimas);
        key("ctrl+a");
        type(name);
        click(list.t_Identifikatorius);
        key("ctrl+a");
        type("R" + std::to_string(i + 1));
        ASSERT_TRUE(wait_until([&] { return list.t_Pavadinimas.Text() == name; }));
        replies.assign(c.replies.begin(), c.replies.end());
        replies.push_back("Gerai");  // "registered" after a save
        const std::size_t before = boxes.size();
        close_as(c.how, list);
        ASSERT_TRUE(wait_until([&] { return boxes.size() > before && !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(wait_until([&] { return answered_close(list, c.shown); }));
        EXPECT_TRUE(question(boxes[before])) << boxes[before];
        EXPECT_EQ(registers(name), c.stored ? 1 : 0);
        EXPECT_EQ(list.Visible(), c.shown);
        EXPECT_EQ(list.Naujas_tf, c.shown) << "a saved or dropped entry ends new mode";
        if (c.shown) picture("register-list-close-cancelled");
        replies.clear();
    }

    auto& plan = window_named<frm_reg_bylos>("frm_reg_bylos");
    const auto files = [&](const std::string& title) {
        return sql("SELECT COUNT(*) FROM plan_nodes WHERE title = $1", {title}).to_long();
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string("plan, ") + c.how + ", " + c.replies.front());
        plan.Show();
        ASSERT_NE(shown(plan), nullptr);
        if (!plan.Naujas_tf) {
            click(plan.v_Nauja);
            ASSERT_TRUE(wait_until([&] { return plan.Naujas_tf; }));
        }
        const std::string title = "Byla " + std::to_string(i + 1);
        click(plan.t_Antraste);
        key("ctrl+a");
        type(title);
        ASSERT_TRUE(wait_until([&] { return plan.t_Antraste.Text() == title; }));
        replies.assign(c.replies.begin(), c.replies.end());
        replies.push_back("Gerai");
        const std::size_t before = boxes.size();
        close_as(c.how, plan);
        ASSERT_TRUE(wait_until([&] { return boxes.size() > before && !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(wait_until([&] { return answered_close(plan, c.shown); }));
        EXPECT_TRUE(question(boxes[before])) << boxes[before];
        EXPECT_EQ(files(title), c.stored ? 1 : 0);
        EXPECT_EQ(plan.Visible(), c.shown);
        replies.clear();
    }
}

}  // namespace
}  // namespace velmora
