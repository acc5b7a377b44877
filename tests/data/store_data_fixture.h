#pragma once
// The data layer on a real store of the run's engine (support/test_store.h):
// a demo store of a fixed year, reached
// through a fault-injecting provider over a recording one over the store's own
// provider, so that tests see every call as the store received it. The clock
// is fixed in the middle of the demo's year; message boxes are recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_values.h"
#include "data/module_values.h"
#include "data_fixture.h"
#include "platform/settings/clock.h"
#include "store/demo/demo_database.h"
#include "support/test_providers.h"
#include "support/test_store.h"

namespace velmora {

struct ReceivedCall {
    std::string procedure;
    std::vector<ado::Parameter> parameters;
};

// Records the calls that reach the provider it wraps.
class RecordingProvider : public ado::Provider {
  public:
    explicit RecordingProvider(std::shared_ptr<ado::Provider> inner) : inner_(std::move(inner)) {}
    std::unique_ptr<ado::Session> open(const ado::ConnectionString& settings) override {
        return std::make_unique<Session>(inner_->open(settings), calls_);
    }
    const std::vector<ReceivedCall>& calls() const { return *calls_; }

  private:
    struct Session : ado::Session {
        Session(std::unique_ptr<ado::Session> inner, std::shared_ptr<std::vector<ReceivedCall>> calls)
            : inner(std::move(inner)), calls(std::move(calls)) {}
        std::optional<ado::Rowset> call_procedure(const std::string& name,
                                                  const std::vector<ado::Parameter>& parameters) override {
            calls->push_back({name, parameters});
            return inner->call_procedure(name, parameters);
        }
        bool procedure_writes(const std::string& name) const override {
            return inner->procedure_writes(name);
        }
        std::unique_ptr<ado::Session> inner;
        std::shared_ptr<std::vector<ReceivedCall>> calls;
    };
    std::shared_ptr<ado::Provider> inner_;
    std::shared_ptr<std::vector<ReceivedCall>> calls_ = std::make_shared<std::vector<ReceivedCall>>();
};

struct StoreDataTest : ::testing::Test {
    static constexpr int kYear = 2024;

    FixedClock clock{DateTime{kYear, 6, 15, 10, 0, 0}};
    testing::TestStore store{kYear};
    std::shared_ptr<RecordingProvider> recording = std::make_shared<RecordingProvider>(store.provider());
    std::shared_ptr<test_support::FaultyProvider> faults =
        std::make_shared<test_support::FaultyProvider>(recording);
    std::unique_ptr<test_support::RegisteredProvider> registered;
    std::shared_ptr<BoxRecorder> recorder = std::make_shared<BoxRecorder>();
    std::shared_ptr<ui::MessageBoxService> previous;

    StoreDataTest() {
        registered = std::make_unique<test_support::RegisteredProvider>(faults, store.settings());
        reset_data_values();
        reset_module_values();
        previous = ui::set_message_box_service(recorder);
        data_values().mJungtis = std::make_shared<ado::Connection>(registered->connection_string());
        data_values().mJungtis->open();
        module_values().mImones_ID = store::kDemoCompanyId;
    }
    ~StoreDataTest() override {
        reset_data_values();
        reset_module_values();
        ui::set_message_box_service(previous);
        settings::use_system_clock();
    }

    const std::vector<ui::MessageBoxRequest>& boxes() const { return recorder->boxes; }
    const ReceivedCall& last_call() const { return recording->calls().back(); }
    ado::Recordset& rows() const { return *data_values().mRinkinys; }
    // Column n of every row of mRinkinys.
    std::vector<Variant> column(int n) const {
        std::vector<Variant> out;
        for (rows().move_first(); !rows().eof(); rows().move_next()) out.push_back(rows().field(n));
        return out;
    }
    // A statement on the store itself, as an administrator would run it.
    Variant sql(const std::string& statement, const std::vector<Variant>& values = {}) {
        return store.open().scalar(statement, values);
    }
};

}  // namespace velmora
