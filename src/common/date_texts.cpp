#include "common/date_texts.h"

#include "platform/log/not_built_yet.h"

namespace velmora {

std::string Datos_teksto_valymas(const std::string&, bool) {
    return not_built_yet<std::string>("Datos_teksto_valymas");
}

}  // namespace velmora
