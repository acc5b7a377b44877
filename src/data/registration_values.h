#pragma once
// Module values of the registration window's subsystems (the listing, the
// record, the search) that the data layer reads or sets, one set per thread.
// They live here, below the windows, because the wrappers of the register
// entries read them at each call. Tests reset them in their fixture.

#include <cstdint>

namespace velmora {

struct RegistrationValues {
    // The register kind of the registration window (0 none chosen); the
    // search's kind rules follow it.
    std::int32_t mRegistro_tipas = 0;
    // Reservations are made only for new entries; set at connect, never cleared.
    bool mRezervuoti_tik_naujus = false;
    // A reservation is held: set by the reservation, cleared by the release.
    bool mRezervacija_galioja = false;
};

RegistrationValues& registration_values();
void reset_registration_values();

}  // namespace velmora
