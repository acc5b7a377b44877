#pragma once
// The component's windows on the demo store, shown by the Qt renderer off
// screen; message boxes that a focus change raises are answered, not shown.

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/contract_fixture.h"
#include "plan/plan_window.h"
#include "platform/ui/message_box_recorder.h"
#include "platform/ui/qt/renderer.h"
#include "registers/register_list_window.h"
#include "store/demo/demo_database.h"

namespace velmora {

// A button, or a check box drawn as one.
inline bool is_command(const ui::Control& c) {
    if (c.kind() == ui::Kind::CommandButton) return true;
    return c.kind() == ui::Kind::CheckBox &&
           static_cast<const ui::CheckBox&>(c).Style() == ui::vbButtonGraphical;
}

struct OnTheQtFace : ContractFixture {
    ui::qt::Renderer renderer;
    // Boxes that a focus change raises are answered, not shown.
    std::shared_ptr<ui::MessageBoxService> qt_boxes =
        ui::set_message_box_service(std::make_shared<ui::MessageBoxRecorder>());
    ~OnTheQtFace() override { ui::set_message_box_service(qt_boxes); }

    // Clicks every visible, enabled command of the window where a person aims
    // and answers how many it clicked.
    int every_command_reaches_itself(ui::Form& f, const std::string& state) {
        SCOPED_TRACE(f.Name() + " " + state);
        renderer.sync();
        QWidget* window = renderer.widget(f);
        EXPECT_TRUE(window && window->isVisible());
        if (!window) return 0;
        std::string hits;
        std::vector<std::pair<ui::Control*, std::function<void()>>> own;
        for (ui::Control* c : f.Controls()) {
            if (!is_command(*c)) continue;
            own.emplace_back(c, c->Click.handler());
            c->Click = [&hits, c] { hits += (hits.empty() ? "" : " ") + c->control_key(); };
        }
        int clicked = 0;
        for (const auto& [c, handler] : own) {
            // What lies behind another control is not seen: the one in front
            // takes the click (checked when that one is clicked).
            if (!c->effective_visible() || !c->effective_enabled() || c->covered_by()) continue;
            auto* box = dynamic_cast<ui::CheckBox*>(c);
            const int value = box ? box->Value() : 0;
            hits.clear();
            const QPoint at(renderer.widget(*c)->mapTo(window, renderer.widget(*c)->rect().center()));
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
            renderer.sync();
            EXPECT_EQ(hits, c->control_key()) << "at " << at.x() << "," << at.y();
            if (box) box->Value(value);
            ++clicked;
        }
        for (auto& [c, handler] : own) c->Click = handler;
        return clicked;
    }
};

}  // namespace velmora
