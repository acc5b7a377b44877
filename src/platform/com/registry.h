#pragma once
// Creating objects by class name (ProgID such as "Velmora.cMain"), the stand-in
// for the platform's automation object creation. A name is looked up first among
// the factories registered in this process, then in the per-user registry file,
// whose entry names the component library that is loaded to give the object.
// Names match without regard to case.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/error.h"
#include "platform/com/variant.h"

namespace velmora::com {

using Factory = std::function<ObjectRef()>;

// In-process registration (the host's own classes, tests). A later
// registration of the same name replaces the earlier one.
void register_class(std::string_view prog_id, Factory factory);
void unregister_class(std::string_view prog_id);

// An object of the class from that component library, whatever the registry
// file says (a host that carries its component beside it). Throws
// ComponentLoadError when the library cannot be loaded or does not give it.
ObjectRef create_from_library(std::string_view prog_id, const std::filesystem::path& library);

// Loads the library and calls its DllRegisterServer (or DllUnregisterServer),
// as a system's server-registration command does; true when it succeeded. Throws
// ComponentLoadError when the library cannot be loaded or has no such entry.
bool register_server(const std::filesystem::path& library, bool unregister = false);

// Throws ClassNotRegistered for an unknown name, ComponentLoadError when the
// registered library cannot be loaded or does not give the class.
ObjectRef CreateObject(std::string_view prog_id);

// The per-user registry file: "classes.ini" in the configuration folder; one
// section per class name with the key "Library", the library's absolute path.
std::filesystem::path registry_file();
// What a component's DllRegisterServer and DllUnregisterServer write. Throw
// settings::SettingsError when the file cannot be written.
void register_library(const std::filesystem::path& library, const std::vector<std::string>& prog_ids);
void unregister_library(const std::vector<std::string>& prog_ids);
std::optional<std::filesystem::path> registered_library(std::string_view prog_id);

}  // namespace velmora::com
