#include "common/error_box.h"

#include "platform/log/not_built_yet.h"

namespace velmora {

void Klaidos_pranesimas(int, const std::string&) {
    not_built_yet("Klaidos_pranesimas");
}

}  // namespace velmora
