/*
 * Creates objects by class name, from factories registered in this process or from a component
 * library named in an INI registry file. Names are lowered before they key the in-process map,
 * which a mutex guards. CreateObject tries that map first, then the file, and loads the library
 * with dlopen to ask its DllGetClassObject for a factory. register_library writes the file's
 * entries and unregister_library removes them.
 */
#include "platform/com/registry.h"

#include <dlfcn.h>
#include <map>
#include <mutex>

#include "platform/com/component.h"
#include "platform/settings/error.h"
#include "platform/settings/ini_store.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"

namespace velmora::com {

// The exception destructors are defined once here, out of line.
ComError::~ComError() = default;
ClassNotRegistered::~ClassNotRegistered() = default;
ComponentLoadError::~ComponentLoadError() = default;
MemberNotFound::~MemberNotFound() = default;
NoObject::~NoObject() = default;

namespace {

constexpr std::string_view kLibraryKey = "Library";

std::mutex mutex;
std::map<std::string, Factory>& in_process() {
    // A function-local static is built on first use, so a registration from another static
    // initialiser finds it ready.
    static std::map<std::string, Factory> factories;
    return factories;
}

std::optional<Factory> in_process_factory(std::string_view prog_id) {
    std::lock_guard lock(mutex);
    const auto it = in_process().find(text::lower(prog_id));
    if (it == in_process().end()) return std::nullopt;
    // The factory is copied out so the lock is released before it runs; a factory that registers a
    // class would otherwise block on this same mutex.
    return it->second;
}

}  // namespace

// The library stays loaded for the life of the process: the objects it gives
// run its code, and they may outlive any one caller.
ObjectRef create_from_library(std::string_view class_name, const std::filesystem::path& library) {
    const std::string prog_id(class_name);
    // RTLD_NOW resolves every symbol on load, so a library with unresolved symbols fails here
    // rather than in a later call.
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw ComponentLoadError(prog_id, ::dlerror());
    auto* get = reinterpret_cast<DllGetClassObjectFn*>(::dlsym(handle, "DllGetClassObject"));
    const ClassFactory* factory = nullptr;
    const HResult hr = get ? get(prog_id.c_str(), &factory) : E_FAIL;
    // On failure the handle is closed, since no object from this library will run.
    if (hr != S_OK || factory == nullptr) {
        ::dlclose(handle);
        throw ComponentLoadError(prog_id, get ? library.string() + " does not give this class"
                                              : library.string() + " has no DllGetClassObject");
    }
    return factory->create();
}

bool register_server(const std::filesystem::path& library, bool unregister) {
    const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) throw ComponentLoadError(library.string(), ::dlerror());
    auto* call = reinterpret_cast<DllRegisterServerFn*>(::dlsym(handle, entry));
    if (!call) {
        ::dlclose(handle);
        throw ComponentLoadError(library.string(), std::string("has no ") + entry);
    }
    return call() == S_OK;  // the library stays loaded, as after create_from_library
}

void register_class(std::string_view prog_id, Factory factory) {
    std::lock_guard lock(mutex);
    in_process()[text::lower(prog_id)] = std::move(factory);
}

void unregister_class(std::string_view prog_id) {
    std::lock_guard lock(mutex);
    in_process().erase(text::lower(prog_id));
}

ObjectRef CreateObject(std::string_view prog_id) {
    if (auto factory = in_process_factory(prog_id)) return (*factory)();
    const std::string name(prog_id);
    std::optional<std::filesystem::path> library;
    try {
        library = registered_library(prog_id);
    } catch (const settings::SettingsError& e) {
        // A failure to read the registry file is reported as the class not being creatable.
        throw ComponentLoadError(name, e.what());
    }
    if (!library) throw ClassNotRegistered(name);
    return create_from_library(name, *library);
}

std::filesystem::path registry_file() {
    return settings::config_folder() / "classes.ini";
}

void register_library(const std::filesystem::path& library, const std::vector<std::string>& prog_ids) {
    // The path is stored absolute and normalised so it names the same library whatever the current
    // folder is later.
    const std::string path = std::filesystem::absolute(library).lexically_normal().string();
    settings::IniStore(registry_file()).update([&](settings::IniDocument& doc) {
        for (const auto& id : prog_ids) doc.set(id, kLibraryKey, path);
    });
}

void unregister_library(const std::vector<std::string>& prog_ids) {
    settings::IniStore(registry_file()).update([&](settings::IniDocument& doc) {
        for (const auto& id : prog_ids) doc.erase(id);
    });
}

std::optional<std::filesystem::path> registered_library(std::string_view prog_id) {
    auto path = settings::IniStore(registry_file()).get(prog_id, kLibraryKey);
    // An entry with an empty Library value counts as not registered.
    if (!path || path->empty()) return std::nullopt;
    return std::filesystem::path(*path);
}

}  // namespace velmora::com
