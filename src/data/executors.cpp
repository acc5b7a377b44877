#include "data/executors.h"

#include <string>

#include "data/data_values.h"
#include "data/plain_sql/connection_loss_window.h"
#include "data/plain_sql/plain_sql_values.h"
#include "platform/ado/errors.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {
constexpr int kReconnects = 5;

// A lost connection is one message, the connection-loss window's "Nėra
// ryšio su DB serveriu", not a box per attempt; it goes once a call gets
// through again.
bool connection_lost(const std::exception& failure) {
    const auto* error = dynamic_cast<const ado::Error*>(&failure);
    return error != nullptr && error->number == ado::kConnectionUnusable;
}

void connection_back() {
    if (plain_sql_values().mRysysOff_busena == 1) RysysOff_valdymas("hide", "");
}

void show_error(const std::string& description) {
    ui::MessageBoxRequest box;
    box.text = description;
    box.buttons = ui::Buttons::Ok;
    box.title = "ERROR";
    ui::message_box(box);
}

const ado::Command& command() {
    const auto& c = data_values().mKomanda;
    if (!c) throw ado::Error(91, "Object variable or With block variable not set");
    return *c;
}

// The retry step. True: the failed step is to run again (after a reconnect,
// on mJungtis itself even when the command had a connection string of its
// own); false: the call gives up.
bool retry_after(const std::exception& failure, bool report_every_failure) {
    auto& m = data_values();
    const std::string description = failure.what();
    const bool lost = connection_lost(failure);
    if (report_every_failure && !lost) show_error(description);
    if (m.mBandymai < kReconnects) {
        Rysio_atnaujinimas();
        if (m.mKomanda) m.mKomanda->set_active_connection(ensure_mJungtis());
        ++m.mBandymai;
        return true;
    }
    if (lost)
        RysysOff_valdymas("show", "");
    else
        show_error(description);
    return false;
}
}  // namespace

// Each executor is a run of steps; a failure resumes at the step that failed,
// so a procedure that ran but gave no result set to read is not run again.

bool Uzklausos_vykdymas() {
    auto& m = data_values();
    m.mBandymai = 0;
    enum class Step { NewResult, Open, Test, CloseEmpty, Done } step = Step::NewResult;
    bool has_rows = false;
    for (;;) {
        try {
            while (step != Step::Done) {
                switch (step) {
                    case Step::NewResult:
                        m.mRinkinys = std::make_shared<ado::Recordset>();
                        step = Step::Open;
                        break;
                    case Step::Open:
                        m.mRinkinys->open(command());
                        step = Step::Test;
                        break;
                    case Step::Test:
                        has_rows = !(m.mRinkinys->bof() && m.mRinkinys->eof());
                        step = Step::CloseEmpty;
                        break;
                    case Step::CloseEmpty:
                        if (!has_rows) m.mRinkinys->close();
                        step = Step::Done;
                        break;
                    case Step::Done:
                        break;
                }
            }
            connection_back();
            return has_rows;
        } catch (const std::exception& failure) {
            if (!retry_after(failure, false)) return false;
        }
    }
}

Variant Reiksmes_gavimas(bool Tik_vykdyti_tf) {
    auto& m = data_values();
    m.mBandymai = 0;
    enum class Step { NewResult, Open, Test, Take, Close, Release, Done } step = Step::NewResult;
    Variant value;
    for (;;) {
        try {
            while (step != Step::Done) {
                switch (step) {
                    case Step::NewResult:
                        m.mRinkinys = std::make_shared<ado::Recordset>();
                        step = Step::Open;
                        break;
                    case Step::Open:
                        m.mRinkinys->open(command());
                        step = Tik_vykdyti_tf ? Step::Release : Step::Test;
                        break;
                    case Step::Test:
                        step = m.mRinkinys->bof() && m.mRinkinys->eof() ? Step::Close : Step::Take;
                        break;
                    case Step::Take:
                        value = m.mRinkinys->field(0);
                        step = Step::Close;
                        break;
                    case Step::Close:
                        m.mRinkinys->close();
                        step = Step::Release;
                        break;
                    case Step::Release:
                        m.mRinkinys.reset();
                        step = Step::Done;
                        break;
                    case Step::Done:
                        break;
                }
            }
            connection_back();
            return value;
        } catch (const std::exception& failure) {
            if (!retry_after(failure, true)) return value;
        }
    }
}

void Rysio_atnaujinimas() {
    const auto connection = ensure_mJungtis();
    try {
        connection->close();
    } catch (const std::exception&) {
    }
    try {
        connection->open();
    } catch (const std::exception&) {
    }
}

}  // namespace velmora
