#pragma once
// The parts of bench_clerk_year beside its main road (clerk_year_bench.cpp):
// the varied people and lists of its year, the search by each criterion and
// the first page click through the host.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench_store.h"

namespace velmora {
class frm_reg_Registras;
namespace ui {
class Driver;
}
}  // namespace velmora

namespace velmora::bench {

class PlainClerk;

// The window's search by each of its criteria of kind 1 alone and by none,
// typed or chosen as a person does in filter mode, beside a plain query of
// the same rows on the plain road; prints a line each.
void time_searches(frm_reg_Registras& w, ui::Driver& user, int first_employee, int rounds, PlainClerk& plain);

// The host started on the store with a scenario of page clicks: the first
// page click after opening against the later ones, timed by the host's
// transcript lines as they arrive, read on the machine's other cores unless
// `own_cores`; prints a line.
void time_host_page_clicks(const std::filesystem::path& host, const BenchStore& s, int rounds,
                           bool own_cores);

// The host started on the store, each column of `columns` (its number
// from 1, its header) clicked as the first action after opening, timed by
// the transcript as above (wall time); prints a line per column.
void time_host_column_clicks(const std::filesystem::path& host, const BenchStore& s, int rounds,
                             bool own_cores, const std::vector<std::pair<int, std::string>>& columns);

}  // namespace velmora::bench
