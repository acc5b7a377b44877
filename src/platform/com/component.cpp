/*
 * Builds one Factory per declared class, each holding a pointer to the module's single live-object
 * counter, which component_class's deleter raises and lowers. Registration uses dladdr to find the
 * library's own file from the module object, and passes that path with the prog ids to the
 * registry. Lookup compares names without regard to case. Each entry point turns an exception into
 * an HResult instead of letting it out.
 */
#include "platform/com/component.h"

#include <dlfcn.h>
#include <exception>

#include "platform/com/registry.h"
#include "platform/log/log.h"
#include "platform/text/text.h"

namespace velmora::com {

ComponentModule::ComponentModule(std::initializer_list<Class> classes) {
    factories_.reserve(classes.size());
    // factories_ is filled only here, so the factory pointers that get_class_object hands out keep
    // their addresses for the module's lifetime.
    for (const auto& c : classes) factories_.emplace_back(c, live_);
}

std::vector<std::string> ComponentModule::prog_ids() const {
    std::vector<std::string> ids;
    for (const auto& f : factories_) ids.push_back(f.prog_id());
    return ids;
}

HResult ComponentModule::register_server() const noexcept {
    try {
        // This object lives in the component's own storage, so it names the library.
        Dl_info info{};
        // dladdr returns 0 when the address lies in no loaded object.
        if (::dladdr(this, &info) == 0 || info.dli_fname == nullptr) {
            log::error("DllRegisterServer: cannot find the component's file");
            return SELFREG_E_CLASS;
        }
        register_library(info.dli_fname, prog_ids());
        return S_OK;
    } catch (const std::exception& e) {
        log::error(std::string("DllRegisterServer: ") + e.what());
        return SELFREG_E_CLASS;
    }
}

HResult ComponentModule::unregister_server() const noexcept {
    try {
        unregister_library(prog_ids());
        return S_OK;
    } catch (const std::exception& e) {
        log::error(std::string("DllUnregisterServer: ") + e.what());
        return SELFREG_E_CLASS;
    }
}

HResult ComponentModule::get_class_object(const char* prog_id, const ClassFactory** factory) const noexcept {
    if (prog_id == nullptr || factory == nullptr) return E_POINTER;
    *factory = nullptr;
    try {
        for (const auto& f : factories_) {
            if (text::equal_nocase(f.prog_id(), prog_id)) {
                *factory = &f;
                return S_OK;
            }
        }
    } catch (const std::exception&) {
        return E_FAIL;
    }
    // Reached only when no factory's prog id matches; *factory was already set to null above.
    return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace velmora::com
