#pragma once
// The texts of the side pick list's rows.

#include <string>

namespace velmora::registration {

// A case index padded with blanks to 8 characters, then the case file's title;
// a longer index is followed directly by the title.
std::string case_index_row(const std::string& index, const std::string& title);

}  // namespace velmora::registration
