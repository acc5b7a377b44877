#pragma once
// The texts of the side pick list's rows.

#include <cstdint>
#include <string>

namespace velmora::registration {

// An ID or popularity as the side list shows it: at least three digits, a
// minus sign in front of a negative value ("007", "1234", "-005").
std::string format_00(std::int32_t value);

// A case index padded with blanks to 8 characters, then the case file's title;
// a longer index is followed directly by the title.
std::string case_index_row(const std::string& index, const std::string& title);

}  // namespace velmora::registration
