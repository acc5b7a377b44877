#include "data/module_values.h"

#include "platform/com/library_folder.h"

namespace velmora {

namespace {
thread_local ModuleValues values;
// Anything in the library's own storage names the library's file.
const int kSistemos_inkaras = 0;
}  // namespace

ModuleValues& module_values() {
    return values;
}

std::filesystem::path Komponento_katalogas() {
    const auto& own = values.Komponento_katalogas;
    return own.empty() ? com::library_folder(&kSistemos_inkaras) : own;
}

void reset_module_values() {
    values = ModuleValues{};
}

}  // namespace velmora
