/*
 * Keeps one ContractValues per thread; reset replaces it with defaults.
 */
#include "data/contract_values.h"

namespace velmora {

namespace {
thread_local ContractValues values;
}

ContractValues& contract_values() {
    return values;
}

void reset_contract_values() {
    values = ContractValues{};
}

}  // namespace velmora
