#pragma once
// A demo store: one company with a register of every kind for the current
// year, its documentation plan, employees with positions, projects, document
// types, items of the auxiliary lists and a few documents. The host creates it
// when asked for the demo; tests use it as their fixture.

#include <string>

#include "store/sql/database.h"

namespace velmora::store {

inline constexpr int kDemoCompanyId = 1;
// The name the component gives the suite's own company ("NORQ"), which a
// start without a company name opens as company 1: the windows' captions,
// the employer of the contracts and the stored company say one name.
inline constexpr const char* kDemoCompanyName = "UAB \"Norq\"";
// The register kinds the registration window knows, in the order of the demo's
// register list (its numbers 1..13).
inline constexpr int kRegisterKinds[] = {1, 2, 3, 4, 7, 8, 10, 32, 38, 39, 40, 44, 60};

// Creates a new store file with the demo data for `year`; fails (SqlError)
// when the file exists.
void create_demo_database(const std::string& path, int year);
// Writes the demo data for `year` into an empty store of either engine whose
// schema is up to date.
void fill_demo_data(Database& db, int year);
// The same for the current year of the server's clock.
void create_demo_database(const std::string& path);
// As fill_demo_data, unless the store holds a company already; true when it
// wrote. Clients asking at the same time write it once: the others wait and
// find it.
bool fill_demo_data_when_empty(Database& db, int year);

}  // namespace velmora::store
