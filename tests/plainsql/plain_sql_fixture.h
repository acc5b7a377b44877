/*
 * Shared fixture that gives each plain-SQL test an isolated environment. The constructor resets
 * the module-wide values, points the application folder at a temporary directory and fixes the
 * clock and date format. It then swaps in a recording message box service and a warning-collecting
 * log sink. After that it builds the store file with tables t and tempuzklausos, and finally wraps
 * the SQLite provider in a fault injector and opens connection 0 through it. The destructor resets
 * the values and puts the previous service, sink, date format and system clock back.
 */
#pragma once
// The plain-SQL facility on a real store file: the provider wrapped so that
// tests can drop connections or make calls fail, the executor's connection 0
// open on it, settings and the working folders in fresh temporary folders,
// the clock fixed, message boxes and log lines recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/data_fixture.h"
#include "data/module_values.h"
#include "data/plain_sql/plain_sql_values.h"
#include "data/plain_sql/working_folders.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"
#include "platform/settings/store.h"
#include "platform/ui/toolkit.h"
#include "store/provider/sqlite_provider.h"
#include "store/schema/migrations.h"
#include "support/temp_dir.h"
#include "support/test_providers.h"

namespace velmora {

// Application name under which settings are saved. The set() helper and mREG_AppName both use it,
// so settings written by a test are the ones the code reads.
inline constexpr const char* kApp = "VelmoraPlainSqlTest";

struct PlainSqlTest : ::testing::Test {
    testing::TempDir dir;
    testing::ScopedConfigFolder config;
    std::string db_path = dir.file("store.db");
    std::shared_ptr<test_support::FaultyProvider> faults;
    std::unique_ptr<test_support::RegisteredProvider> registered;
    // Every message box the code under test requests is stored here instead of being shown.
    std::shared_ptr<BoxRecorder> recorder = std::make_shared<BoxRecorder>();
    std::shared_ptr<ui::MessageBoxService> previous_service;
    // Only messages at Warning level or above are collected, as the lambda in the constructor
    // filters them.
    std::vector<std::string> warnings;
    log::Sink previous_sink;

    PlainSqlTest() {
        reset_plain_sql_values();
        reset_module_values();
        auto& m = module_values();
        m.mREG_AppName = kApp;
        m.mAppPath_Dir = (dir / "base").string();
        // The Debug folder is where trace.log is written, and a test that removes it sees the
        // entry lost.
        std::filesystem::create_directories(dir / "base/Ataskaitos/_WorkingFiles/Debug");
        // The fixed clock gives every trace line and table row the timestamp 2024-03-05 14:07:09.
        settings::set_fixed_clock(DateTime{2024, 3, 5, 14, 7, 9}, 1000);
        settings::set_short_date_format("yyyy-MM-dd");
        previous_service = ui::set_message_box_service(recorder);
        previous_sink = log::set_sink([this](log::Level level, std::string_view message) {
            if (level >= log::Level::Warning) warnings.emplace_back(message);
        });

        store::register_sqlite_provider();
        store::create_database(db_path);
        // These statements run before the provider is wrapped, so injected faults cannot break the
        // setup.
        execute_directly("create table t (id integer primary key, name varchar(50), a integer)");
        execute_directly(
            "insert into t (id, name, a) values (1, 'Jonas', 0), (2, 'O''Brien', 0), (3, 'Ąžuolas', 0)");
        execute_directly("create table tempuzklausos (uzklausa text, tipas varchar(50), dat varchar(19))");
        faults = std::make_shared<test_support::FaultyProvider>(std::make_shared<store::SqliteProvider>());
        registered = std::make_unique<test_support::RegisteredProvider>(faults, "Data Source=" + db_path);
        // Connection 0 goes through the faulty provider, so a test can make its reopening fail.
        plain_sql_values().mSQL_jungtis0 = std::make_shared<ado::Connection>(registered->connection_string());
        plain_sql_values().mSQL_jungtis0->open();
    }

    ~PlainSqlTest() override {
        // The stored connections are reset before the registered provider is released.
        reset_plain_sql_values();
        reset_module_values();
        ui::reset_toolkit();
        registered.reset();
        ui::set_message_box_service(previous_service);
        log::set_sink(previous_sink);
        settings::set_short_date_format(std::nullopt);
        settings::use_system_clock();
    }

    // Saves a value in the PARAMETRAI section under kApp.
    static void set(std::string_view key, std::string_view value) {
        settings::save_setting(kApp, "PARAMETRAI", key, value);
    }

    std::string trace_path() const {
        return (dir / "base/Ataskaitos/_WorkingFiles/Debug/trace.log").string();
    }
    std::string trace() const {
        // When no trace file exists, the stream stays closed and the method returns an empty
        // string, which tests compare against "".
        std::ifstream file(trace_path(), std::ios::binary);
        std::stringstream s;
        s << file.rdbuf();
        return s.str();
    }

    // A query straight on the store file, past the facility.
    ado::Rowset query(const std::string& sql) const {
        // Opens its own connection with a plain SQLite connection string, so reads bypass fault
        // injection and connection 0.
        ado::Connection c(store::sqlite_connection_string(db_path));
        c.open();
        return c.execute(sql).value();
    }
    // A statement straight on the store file, as its administrator runs it
    // (the facility may change no table).
    void execute_directly(const std::string& sql) const { store::open_database(db_path).execute(sql); }

    const std::vector<ui::MessageBoxRequest>& boxes() const { return recorder->boxes; }
    // Matches any collected warning that contains the given part.
    bool warned(std::string_view part) const {
        for (const auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace velmora
