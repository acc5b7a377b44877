// The attachments of a record.

#include "platform/log/not_built_yet.h"
#include "registration/registration_window.h"

namespace velmora {

std::string frm_reg_Registras::Priedu_ikelimas_is_saraso(std::int32_t, std::int32_t, std::int32_t, bool) {
    return not_built_yet<std::string>("Priedu_ikelimas_is_saraso");
}

}  // namespace velmora
