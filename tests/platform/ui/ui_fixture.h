#pragma once
// What the toolkit's tests share: a fresh toolkit state, the user driver, and
// a log of events that the test windows write.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/ui/driver.h"
#include "platform/ui/ui.h"

namespace velmora::ui::testing {

// Puts the window's own controls one under another, so that the mouse reaches
// each of them (overlaps are the stacking tests' business).
inline void one_under_another(Form& f) {
    int top = 120;
    for (Control* c : f.Controls()) {
        if (&c->container() != &f) continue;
        c->Top(top);
        top += c->Height() + 60;
    }
}

// Events in the order they were raised, as "control.Event" texts.
struct EventLog {
    std::vector<std::string> lines;
    void operator()(std::string line) { lines.push_back(std::move(line)); }
    std::string take() {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        lines.clear();
        return out;
    }
};

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        reset_toolkit();
        previous_sink_ = log::set_sink([this](log::Level level, std::string_view m) {
            if (level >= log::Level::Error) errors.emplace_back(m);
        });
    }
    ~UiTest() override {
        log::set_sink(std::move(previous_sink_));
        reset_toolkit();
    }
    Driver user;
    std::vector<std::string> errors;

  private:
    log::Sink previous_sink_;
};

}  // namespace velmora::ui::testing
