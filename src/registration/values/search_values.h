#pragma once
// The search part's values of the registration window.

#include <string>

namespace velmora::registration {

struct Search_values {
    bool Paieskos_rezultatas_tf = false;  // the listing shows a search result
    std::string Datos_antraste_t;         // f_Data_nuo(0)'s caption before filter mode
    bool Paieska_vyksta_tf = false;       // a search runs (it yields to window events)
};

}  // namespace velmora::registration
