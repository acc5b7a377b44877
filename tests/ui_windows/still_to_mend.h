#pragma once
// Faults the layout check still finds on the designs as they stand: texts cut
// or covered by a few pixels at the installed fonts, and controls that the
// designs lay across frames. Each is to be mended in its window's design and
// then taken off this list; a fault not listed here fails the check.

#include <string_view>

namespace velmora {

struct KnownFault {
    std::string_view window, fault;
};

inline constexpr KnownFault kStillToMend[] = {
    {"frmRysysOff", "LabelAct(0) \"Uždaryti\": cut by the edge of its frame or window"},
    {"frmRysysOff", "LabelAct(1) \"Atstatyti\": cut by the edge of its frame or window"},
};

}  // namespace velmora
