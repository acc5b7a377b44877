#include "data/registration_values.h"

namespace velmora {

namespace {
thread_local RegistrationValues values;
}

RegistrationValues& registration_values() {
    return values;
}

void reset_registration_values() {
    values = RegistrationValues{};
}

}  // namespace velmora
