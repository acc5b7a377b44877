/*
 * Holds the per-thread DataValues and helpers over its connection and plan flag.
 */
#include "data/data_values.h"

namespace velmora {

namespace {
thread_local DataValues values;
}

DataValues& data_values() {
    return values;
}

void reset_data_values() {
    values = DataValues{};
}

std::shared_ptr<ado::Connection> ensure_mJungtis() {
    // The connection is made only when missing, so later calls share one connection.
    if (!values.mJungtis) values.mJungtis = std::make_shared<ado::Connection>();
    return values.mJungtis;
}

bool Tik_skaitymas() {
    return values.mJungtis && values.mJungtis->read_only();
}

void clear_mPakeista() {
    values.mPakeista = false;
}

}  // namespace velmora
