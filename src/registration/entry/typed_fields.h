#pragma once
// What the typed entry fields keep of a person's keys.

#include <string_view>

namespace velmora::registration {

// Whether typing letters into the field named so keeps them: false for the
// dates, numbers and durations, whose keys are filtered.
bool keeps_letters(std::string_view field_name);

}  // namespace velmora::registration
