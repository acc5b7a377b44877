#pragma once
// Small helpers of the plan window's routines.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/resume_next.h"
#include "data/procedure_call.h"
#include "data/text_helpers.h"
#include "platform/com/variant.h"

namespace velmora::plan {

inline constexpr const char* kLangas = "frm_reg_bylos";
inline constexpr const char* kRegistracija = "frm_reg_Registras";

// The case-file list's column of the case file's ID.
inline constexpr int kID_stulpelis = 5;

// The auxiliary lists of the three list fields.
inline constexpr std::int32_t kTerminai = 22;
inline constexpr std::int32_t kTeises_aktai = 9;
inline constexpr std::int32_t kAtsakingi = 23;

// The window's error resumption: a failing step is logged with its name and
// the routine goes on with the next one.
template <class Step>
void step(std::string_view what, Step&& body) {
    resume_next(kLangas, what, std::forward<Step>(body));
}

// The group number at the head of a group-combo row: the number before its
// first "."; 0 for "Visos".
inline std::int32_t group_number_of_row(const std::string& row) {
    const auto dot = row.find('.');
    return dot == std::string::npos ? 0 : whole_number_of(row.substr(0, dot));
}

}  // namespace velmora::plan
