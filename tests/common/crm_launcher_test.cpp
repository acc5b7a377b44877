/*
 * Tests frm_reg_CRM_pasirinkimas, the window that creates a CRM component by class name and hands
 * it the session's values before showing one of its views. RecordingCrm logs each property write
 * or method call as a line of text, so a test compares the whole sequence at once. The fixture
 * registers RecordingCrm under NorqCrm.CRM, fills module_values() and shows a registration window.
 * Tests check that window's Enabled state before, during and after the launcher's work.
 */
#include "common/crm_launcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/window_registry.h"
#include "data/data_values.h"
#include "platform/ado/recordset.h"
#include "platform/com/dispatch.h"
#include "platform/com/registry.h"
#include "window_fixture.h"

namespace velmora {
namespace {

constexpr const char* kLauncher = "frm_reg_CRM_pasirinkimas";
constexpr const char* kRegistration = "frm_reg_Registras";

// The registration window, as far as the launcher knows it: a window by name.
class RegistrationStandIn : public ui::Form {
  public:
    RegistrationStandIn() : Form(kRegistration) {}
};

// Objects print as "<object>" so that the expected lines do not depend on which object was passed.
std::string text_of(const Variant& v) {
    return v.type() == Variant::Type::Object ? "<object>" : v.to_string();
}

// A CRM component that records what it is given, in order. Set_Kalba writes
// a language of its own back into its arguments.
class RecordingCrm : public com::Dispatch {
  public:
    std::vector<std::string> calls;
    std::vector<ObjectRef> objects;            // what came as objects, in order
    std::optional<bool> registration_enabled;  // while a view was shown
    std::shared_ptr<ado::Recordset> language_set = std::make_shared<ado::Recordset>();

    Variant invoke(std::string_view member, Call call, std::vector<Variant>& args) override {
        std::string line(member);
        // A property write logs as name=value using the last argument; a call logs as
        // name(arguments).
        if (call == Call::Let || call == Call::Set) {
            line += "=" + text_of(args.back());
        } else {
            line += "(";
            for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + text_of(args[i]);
            line += ")";
        }
        for (const Variant& a : args)
            if (a.type() == Variant::Type::Object) objects.push_back(a.to_object());
        calls.push_back(line);
        // Set_Kalba's arguments come back to the caller: these values must reach module_values(),
        // as the first test checks.
        if (member == "Set_Kalba") {
            args[0] = std::int32_t{3};
            args[1] = std::int32_t{2};
            args[2] = "/crm/kalbos";
            args[3] = ObjectRef(language_set);
        }
        // Notes whether the registration window was enabled at the moment a view was shown.
        if (member.starts_with("Show")) registration_enabled = existing_window(kRegistration)->Enabled();
        return {};
    }
};

struct CrmLauncher : WindowServices {
    std::vector<std::shared_ptr<RecordingCrm>> made;  // every component created, in order

    CrmLauncher() {
        register_window(kRegistration, [] { return std::make_unique<RegistrationStandIn>(); });
        install("NorqCrm.CRM");
        auto& m = module_values();
        m.mmydarid = 17;
        m.mMYDARID_USERNAME = "jonas";
        m.mUsers_Global = "visi";
        m.mCNTVAL = 4;
        m.mREG_AppName = "VelmoraCrmTest";
        m.mDD_FTP_SERV = "ftp.example.lt";
        m.mDD_FTP_PAR = {"vart", "slapt"};
        m.mDD_FTP_IMG_DIR = "/img";
        m.mDD_FTP_IMG_ADR = "https://img.example.lt";
        m.mHTTP1 = "https://example.lt";
        m.mAppPath_Dir = "/opt/velmora";
        m.mKalba = 1;
        m.mKalbu_katalogas = "/kalbos";
        m.mUzklausos_ID = 42;
        registration().Show();
    }
    ~CrmLauncher() override {
        release_windows();
        unregister_window(kRegistration);
        com::unregister_class("NorqCrm.CRM");
        com::unregister_class("VelmoraCrm.CRM");
        reset_data_values();
    }

    void install(const std::string& prog_id) {
        // Each creation through the registered class makes a new RecordingCrm, whose first log
        // line names the class.
        com::register_class(prog_id, [this, prog_id] {
            made.push_back(std::make_shared<RecordingCrm>());
            made.back()->calls.push_back("created " + prog_id);
            return made.back();
        });
    }
    static ui::Form& registration() { return *window_instance(kRegistration); }
    static frm_reg_CRM_pasirinkimas& launcher() {
        return dynamic_cast<frm_reg_CRM_pasirinkimas&>(*window_instance(kLauncher));
    }
    // Shows the launcher as the registration window's CRM command does.
    frm_reg_CRM_pasirinkimas& open() {
        launcher().Show();
        return launcher();
    }
};

TEST_F(CrmLauncher, PresetChoiceHandsEverythingOverInOrderAndShowsReactions) {
    auto& w = open();
    EXPECT_EQ(w.Caption(), "CRM pasirinkimo meniu");
    EXPECT_FALSE(w.fr_CRM.Visible());
    EXPECT_TRUE(registration().Enabled());  // not disabled while the launcher is open
    ASSERT_TRUE(user.click(w.m_Pasirinkti));

    ASSERT_EQ(made.size(), 1u);
    const RecordingCrm& crm = *made[0];
    const std::vector<std::string> expected = {
        "created NorqCrm.CRM",
        "CUzsakovas=0",
        "cnSujungimas=<object>",
        "CDarbuotojas=17",
        "CDarbuotojasLogin=jonas",
        "CUsers_Global=visi",
        "CCntVal=4",
        "CREG_AppName=VelmoraCrmTest",
        "Set_Papildomi_Kintamieji(ftp.example.lt,vart,slapt,/img,https://img.example.lt,https://example.lt,"
        "/opt/velmora,)",
        "Set_Kalba(1,0,/kalbos,<object>)",
        "UzsakID=42",
        "ShowMain(True)",
    };
    EXPECT_EQ(crm.calls, expected);
    ASSERT_EQ(crm.objects.size(), 2u);
    EXPECT_EQ(crm.objects[0], data_values().mJungtis);  // an unopened connection made for it
    EXPECT_NE(data_values().mJungtis, nullptr);
    // The registration window was disabled while the view was being shown, and is checked enabled
    // again below.
    EXPECT_EQ(crm.registration_enabled, false);

    // What the component left in the language arguments stays.
    const auto& m = module_values();
    // mKalba 1 and mKalbu_katalogas "/kalbos" went in; 3, 2, "/crm/kalbos" and the recordset came
    // back from Set_Kalba.
    EXPECT_EQ(m.mKalba, 3);
    EXPECT_EQ(m.mKalbos_pozymis, 2);
    EXPECT_EQ(m.mKalbu_katalogas, "/crm/kalbos");
    EXPECT_EQ(m.mKalbos_rinkinys, crm.language_set);
    EXPECT_EQ(m.mCRM, made[0]);

    EXPECT_TRUE(w.Loaded());
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(registration().Enabled());
}

TEST_F(CrmLauncher, TheViewOptionChoosesTheShowCall) {
    const char* shows[] = {"ShowPlanas(True)", "ShowKalendorius(True)", "ShowMain(True)"};
    // Views 0, 1 and 2 of j_CRM_forma lead to ShowPlanas, ShowKalendorius and ShowMain.
    for (int view = 0; view < 3; ++view) {
        auto& w = open();
        ASSERT_TRUE(user.click(w.j_CRM_forma(view)));
        ASSERT_TRUE(user.click(w.m_Pasirinkti));
        EXPECT_EQ(made.back()->calls.back(), shows[view]) << view;
    }
    // Hidden, not unloaded: the next showing keeps the last choice.
    open();
    // Option 2 is still set from the loop's last pass.
    EXPECT_TRUE(launcher().j_CRM_forma(2).Value());
    ASSERT_TRUE(user.click(launcher().j_CRM_forma(0)));
    launcher().Hide();
    EXPECT_TRUE(open().j_CRM_forma(0).Value());
    // The close box unloads it: Load chooses again.
    ASSERT_TRUE(user.close(launcher()));
    EXPECT_TRUE(open().j_CRM_forma(2).Value());
}

TEST_F(CrmLauncher, TheComponentOptionChoosesTheClass) {
    install("VelmoraCrm.CRM");
    auto& w = open();
    // j_CRM(0) picks VelmoraCrm.CRM, where the default led to NorqCrm.CRM in the first test.
    w.j_CRM(0).Value(true);
    ASSERT_TRUE(user.click(w.m_Pasirinkti));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->calls.front(), "created VelmoraCrm.CRM");
}

TEST_F(CrmLauncher, WithoutTheComponentNothingHappensAndRegistrationIsUsable) {
    com::unregister_class("NorqCrm.CRM");
    auto& w = open();
    ASSERT_TRUE(user.click(w.m_Pasirinkti));
    EXPECT_EQ(module_values().mCRM, nullptr);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(registration().Enabled());
    // The missing class brings up no message box.
    EXPECT_TRUE(user.boxes().empty());
}

TEST_F(CrmLauncher, AFailedCreationKeepsTheLastComponent) {
    ASSERT_TRUE(user.click(open().m_Pasirinkti));
    com::unregister_class("NorqCrm.CRM");
    ASSERT_TRUE(user.click(open().m_Pasirinkti));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(module_values().mCRM, made[0]);
    EXPECT_EQ(made[0]->calls.back(), "ShowMain(True)");
    // 23 lines: the creation plus the 11 steps, with the second click's 11 steps going to the same
    // component because its creation failed.
    EXPECT_EQ(made[0]->calls.size(), 23u);  // the creation, then every step twice
}

TEST_F(CrmLauncher, CancelAndReleaseGiveTheRegistrationWindowBack) {
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        auto& w = open();
        // Disabled by hand, so that both ways out are seen to enable it again.
        registration().Enabled(false);
        if (cancel)
            ASSERT_TRUE(user.click(w.m_Atsaukti));
        else
            w.Terminate();
        EXPECT_FALSE(w.Visible());
        EXPECT_TRUE(registration().Enabled());
    }
    // Neither way out creates a component.
    EXPECT_TRUE(made.empty());
}

TEST_F(CrmLauncher, AClosedRegistrationWindowIsLeftAlone) {
    // With the registration window unloaded, the component is still created, but the launcher does
    // not load that window again.
    registration().Unload();
    ASSERT_TRUE(user.click(open().m_Pasirinkti));
    EXPECT_FALSE(registration().Loaded());
    EXPECT_EQ(made.size(), 1u);
}

}  // namespace
}  // namespace velmora
