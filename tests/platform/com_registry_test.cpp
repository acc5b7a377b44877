/*
 * Loads the sample component library with dlopen and calls its four exported entry points
 * directly, as a host would, to exercise the class registry. Each test gets its own configuration
 * folder, so it starts with no class registered. CreateObject matches names without regard to case
 * and prefers a class registered in-process over a library entry. The objects it returns are then
 * driven by member name through let, get and call. Failures show up as typed exceptions:
 * ClassNotRegistered, ComponentLoadError, MemberNotFound and NoObject.
 */
#include "platform/com/registry.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <fstream>

#include "platform/com/component.h"
#include "platform/com/dispatch.h"
#include "platform/log/log.h"
#include "platform/settings/store.h"
#include "support/temp_dir.h"

namespace com = velmora::com;
using velmora::ObjectRef;
using velmora::Variant;

namespace {

// Has no named members, so it serves both as an in-process class and as an object that get and let
// cannot drive.
class Plain : public velmora::Object {};

// The sample component loaded as the host would: its four entry points by name.
class SampleComponent : public ::testing::Test {
  protected:
    void SetUp() override {
        // RTLD_NOW resolves every symbol at load time, so a library with a missing dependency
        // fails here rather than partway through a test; RTLD_LOCAL keeps its symbols out of the
        // global namespace.
        handle = ::dlopen(VELMORA_SAMPLE_COMPONENT_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << ::dlerror();
        register_server = entry<com::DllRegisterServerFn>("DllRegisterServer");
        unregister_server = entry<com::DllUnregisterServerFn>("DllUnregisterServer");
        get_class_object = entry<com::DllGetClassObjectFn>("DllGetClassObject");
        can_unload_now = entry<com::DllCanUnloadNowFn>("DllCanUnloadNow");
    }
    // The library stays loaded: objects made by CreateObject may still be alive.
    void TearDown() override {}

    // Looks a symbol up by name and casts it to the entry point's function type; a missing symbol
    // is recorded as a failure without stopping SetUp, and null is stored.
    template <class Fn>
    Fn* entry(const char* name) {
        auto* f = reinterpret_cast<Fn*>(::dlsym(handle, name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    // The test's own configuration folder, where the library's registrations are written and read.
    velmora::testing::ScopedConfigFolder config;
    void* handle = nullptr;
    com::DllRegisterServerFn* register_server = nullptr;
    com::DllUnregisterServerFn* unregister_server = nullptr;
    com::DllGetClassObjectFn* get_class_object = nullptr;
    com::DllCanUnloadNowFn* can_unload_now = nullptr;
};

}  // namespace

TEST_F(SampleComponent, RegisteredClassIsCreatedThroughItsLibrary) {
    EXPECT_THROW(com::CreateObject("VelmoraSample.Counter"), com::ClassNotRegistered);
    ASSERT_EQ(register_server(), com::S_OK);
    // The name is matched without regard to case, and the answer is the path of the library that
    // registered it.
    EXPECT_EQ(com::registered_library("velmorasample.second"),
              std::filesystem::path(VELMORA_SAMPLE_COMPONENT_PATH));

    ObjectRef counter = com::CreateObject("velmorasample.COUNTER");
    ASSERT_NE(counter, nullptr);
    com::let(counter, "Value", 40);
    std::vector<Variant> args{Variant(2)};
    // add returns 40 + 2 = 42 and writes the value it held before, 40, back into args[0].
    EXPECT_EQ(com::call(counter, "add", args), Variant(42));
    EXPECT_EQ(args[0], Variant(40));  // handed back by reference
    EXPECT_EQ(com::get(counter, "VALUE"), Variant(42));
    EXPECT_THROW(com::call(counter, "Missing"), com::MemberNotFound);

    ASSERT_EQ(unregister_server(), com::S_OK);
    EXPECT_THROW(com::CreateObject("VelmoraSample.Counter"), com::ClassNotRegistered);
    EXPECT_FALSE(com::registered_library("VelmoraSample.Second"));
}

TEST_F(SampleComponent, CanUnloadOnlyWhenNoObjectIsAlive) {
    ASSERT_EQ(register_server(), com::S_OK);
    EXPECT_EQ(can_unload_now(), com::S_OK);
    ObjectRef a = com::CreateObject("VelmoraSample.Counter");
    ObjectRef b = com::CreateObject("VelmoraSample.Second");
    // a and a2 share one object, so the live count depends on objects, not on references.
    ObjectRef a2 = a;
    EXPECT_EQ(can_unload_now(), com::S_FALSE);
    a.reset();
    b.reset();
    // a still lives through a2, so the library cannot unload yet.
    EXPECT_EQ(can_unload_now(), com::S_FALSE);
    a2.reset();
    EXPECT_EQ(can_unload_now(), com::S_OK);
}

TEST_F(SampleComponent, GetClassObjectAnswersOnlyItsOwnClasses) {
    const com::ClassFactory* factory = nullptr;
    EXPECT_EQ(get_class_object("VelmoraSample.Counter", &factory), com::S_OK);
    ASSERT_NE(factory, nullptr);
    EXPECT_NE(factory->create(), nullptr);
    // A class the library does not serve also clears the out pointer, which still held the factory
    // from the first call.
    EXPECT_EQ(get_class_object("Velmora.cMain", &factory), com::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(factory, nullptr);
    // A null out pointer is refused with E_POINTER instead of being written through.
    EXPECT_EQ(get_class_object("VelmoraSample.Counter", nullptr), com::E_POINTER);
}

TEST_F(SampleComponent, BrokenRegistrationsFailAsLoadErrors) {
    // One entry names a file that does not exist; the other names the real library for a class it
    // does not serve.
    com::register_library(config.path() / "missing.so", {"Broken.Missing"});
    com::register_library(VELMORA_SAMPLE_COMPONENT_PATH, {"Broken.NotGiven"});
    for (const char* name : {"Broken.Missing", "Broken.NotGiven"}) {
        try {
            com::CreateObject(name);
            ADD_FAILURE() << name;
        } catch (const com::ComponentLoadError& e) {
            // Both load failures carry the same number as ClassNotRegistered, and the message
            // names the class that was asked for.
            EXPECT_EQ(e.number, 429);
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

TEST_F(SampleComponent, RegistrationFailureIsReportedNotThrown) {
    // The configuration "folder" is a file: nothing can be written under it.
    std::ofstream(config.path() / "blocked") << "x";
    // set_config_folder returns the folder it replaces so that it can be restored after the call.
    const auto previous = velmora::settings::set_config_folder(config.path() / "blocked");
    std::string logged;
    const auto sink = velmora::log::set_sink([&](velmora::log::Level, std::string_view m) { logged += m; });
    // The failed write is returned as SELFREG_E_CLASS rather than thrown, and the log line names
    // the entry point.
    EXPECT_EQ(register_server(), com::SELFREG_E_CLASS);
    velmora::log::set_sink(sink);
    velmora::settings::set_config_folder(previous);
    EXPECT_NE(logged.find("DllRegisterServer"), std::string::npos) << logged;
}

TEST(ClassRegistry, InProcessRegistrationComesFirst) {
    velmora::testing::ScopedConfigFolder config;
    com::register_library("/nowhere/lib.so", {"Test.Plain"});
    int made = 0;
    // made counts calls to the factory, to show that CreateObject used the in-process factory
    // exactly once.
    com::register_class("Test.Plain", [&made] {
        ++made;
        return std::make_shared<Plain>();
    });
    EXPECT_NE(com::CreateObject("TEST.PLAIN"), nullptr);
    EXPECT_EQ(made, 1);
    // Unregistering matches case-insensitively and removes only the in-process class; the library
    // entry for the same name remains.
    com::unregister_class("test.plain");
    EXPECT_THROW(com::CreateObject("Test.Plain"), com::ComponentLoadError);  // the file's entry is next
}

TEST(ClassRegistry, UnknownNameFailsWithItsNumber) {
    velmora::testing::ScopedConfigFolder config;
    try {
        com::CreateObject("NorqCrm.CRM");
        FAIL();
    } catch (const com::ClassNotRegistered& e) {
        EXPECT_EQ(e.number, 429);
        // The message keeps the name exactly as it was given.
        EXPECT_STREQ(e.what(), "class not registered: NorqCrm.CRM");
    }
}

TEST(ClassRegistry, ObjectsWithoutMembersCannotBeDrivenByName) {
    EXPECT_THROW(com::get(std::make_shared<Plain>(), "Value"), com::MemberNotFound);
    // A null reference is reported as NoObject, which differs from the missing member reported for
    // a live object.
    EXPECT_THROW(com::let(nullptr, "Value", 1), com::NoObject);
}
