#pragma once
// Small helpers of the registration window's routines.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/resume_next.h"
#include "data/procedure_call.h"
#include "data/text_helpers.h"

namespace velmora {

// The window's error resumption where its routines rely on it: a step that
// fails is logged with its name and the routine goes on with the next one.
template <class Step>
void run_step(std::string_view what, Step&& step) {
    resume_next("frm_reg_Registras", what, std::forward<Step>(step));
}

// A cell of a read row as its text; "" for an empty or Null cell.
inline std::string cell_text(const Variant& v) {
    return v.is_empty() || v.is_null() ? std::string() : v.to_string();
}

// A text read as a number: the number it begins with, 0 when none.
inline std::int32_t leading_number(const std::string& text) {
    return whole_number_of(text);
}

}  // namespace velmora
