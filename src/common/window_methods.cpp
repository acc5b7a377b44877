#include "common/window_methods.h"

#include <utility>

namespace velmora {

namespace {

// Set once while the libraries load, read by every thread after.
ContractFieldLoaders& loaders() {
    static ContractFieldLoaders set;
    return set;
}

}  // namespace

bool set_contract_field_loaders(ContractFieldLoaders set) {
    loaders() = std::move(set);
    return true;
}

const ContractFieldLoaders& contract_field_loaders() {
    return loaders();
}

}  // namespace velmora
