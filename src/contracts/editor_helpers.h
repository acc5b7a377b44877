#pragma once
// Small helpers of the contract editor's routines.

#include <string>
#include <string_view>
#include <utility>

#include "common/resume_next.h"
#include "data/registration_values.h"
#include "platform/com/variant.h"

namespace velmora::contracts {

// The editor's error resumption: a step that fails is logged with its name and
// the routine goes on with the next one.
template <class Step>
void step(std::string_view what, Step&& f) {
    resume_next("frm_reg_Darbo_sutartis", what, std::forward<Step>(f));
}

inline Variant& slot(int n) {
    return registration_values().mDS_laukai.at(static_cast<std::size_t>(n));
}

// The auxiliary lists of the editor's combos.
inline constexpr int kIndeksai = 30, kTipai = 31, kPagrindai = 33, kMiestai = 34, kServeriai = 35,
                     kTerminai = 36, kNormos = 37, kDokumentai = 38, kSusitarimai = 39;
inline constexpr int kDarbuotojai = 17, kPareigos = 19;

}  // namespace velmora::contracts
