#pragma once
// What a loadable component (a shared library) offers: the four entry points,
// found by name with C linkage, as an in-process server's.
//
//   DllRegisterServer()            writes the component's class names and the
//                                  library's path into the per-user registry file
//   DllUnregisterServer()          removes those class names
//   DllGetClassObject(name, &f)    gives the factory of a class name
//   DllCanUnloadNow()              S_OK when no object of the library is alive
//
// A component defines all four in one of its files:
//
//   #include "platform/com/component.h"
//   VELMORA_COMPONENT(velmora::com::component_class<cMain>("Velmora.cMain"))
//
// The classes need a default constructor and derive from velmora::Object.

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/variant.h"

namespace velmora::com {

using HResult = std::int32_t;
inline constexpr HResult S_OK = 0;
inline constexpr HResult S_FALSE = 1;
inline constexpr HResult E_POINTER = static_cast<HResult>(0x80004003u);
inline constexpr HResult E_FAIL = static_cast<HResult>(0x80004005u);
inline constexpr HResult CLASS_E_CLASSNOTAVAILABLE = static_cast<HResult>(0x80040111u);
inline constexpr HResult SELFREG_E_CLASS = static_cast<HResult>(0x80040201u);

class ClassFactory {
  public:
    virtual ~ClassFactory() = default;
    virtual ObjectRef create() const = 0;
};

// The entry points' types, for dlsym.
using DllRegisterServerFn = HResult();
using DllUnregisterServerFn = HResult();
using DllGetClassObjectFn = HResult(const char* prog_id, const ClassFactory** factory);
using DllCanUnloadNowFn = HResult();

// One component library's classes and its count of live objects. The macro
// keeps one instance per library.
class ComponentModule {
  public:
    using Make = ObjectRef (*)(std::atomic<long>& live);
    struct Class {
        std::string prog_id;
        Make make;
    };

    ComponentModule(std::initializer_list<Class> classes);
    ComponentModule(const ComponentModule&) = delete;
    ComponentModule& operator=(const ComponentModule&) = delete;

    // The entry points' bodies; none lets an exception out.
    HResult register_server() const noexcept;
    HResult unregister_server() const noexcept;
    HResult get_class_object(const char* prog_id, const ClassFactory** factory) const noexcept;
    HResult can_unload_now() const noexcept { return live_.load() == 0 ? S_OK : S_FALSE; }

  private:
    class Factory : public ClassFactory {
      public:
        Factory(Class c, std::atomic<long>& live) : class_(std::move(c)), live_(&live) {}
        ObjectRef create() const override { return class_.make(*live_); }
        const std::string& prog_id() const { return class_.prog_id; }

      private:
        Class class_;
        std::atomic<long>* live_;
    };

    std::vector<std::string> prog_ids() const;

    mutable std::atomic<long> live_{0};
    std::vector<Factory> factories_;
};

// A class of the component: each object counts as live until its last
// reference is gone.
template <class T>
ComponentModule::Class component_class(std::string prog_id) {
    return {std::move(prog_id), [](std::atomic<long>& live) -> ObjectRef {
                auto object = std::make_unique<T>();
                live.fetch_add(1);
                // Should the reference fail, the deleter still runs and evens the count.
                return std::shared_ptr<T>(object.release(), [&live](T* p) {
                    delete p;
                    live.fetch_sub(1);
                });
            }};
}

}  // namespace velmora::com

#define VELMORA_COM_EXPORT extern "C" __attribute__((visibility("default")))

#define VELMORA_COMPONENT(...)                                                \
    namespace {                                                               \
    const ::velmora::com::ComponentModule& velmora_component_module() {       \
        static const ::velmora::com::ComponentModule module{__VA_ARGS__};     \
        return module;                                                        \
    }                                                                         \
    }                                                                         \
    VELMORA_COM_EXPORT ::velmora::com::HResult DllRegisterServer() {          \
        return velmora_component_module().register_server();                  \
    }                                                                         \
    VELMORA_COM_EXPORT ::velmora::com::HResult DllUnregisterServer() {        \
        return velmora_component_module().unregister_server();                \
    }                                                                         \
    VELMORA_COM_EXPORT ::velmora::com::HResult DllGetClassObject(             \
        const char* prog_id, const ::velmora::com::ClassFactory** factory) {  \
        return velmora_component_module().get_class_object(prog_id, factory); \
    }                                                                         \
    VELMORA_COM_EXPORT ::velmora::com::HResult DllCanUnloadNow() {            \
        return velmora_component_module().can_unload_now();                   \
    }
