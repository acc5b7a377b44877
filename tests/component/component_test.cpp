// The component as a host sees it: created by class name from its library,
// given a connection to a demo store, and asked to open each window.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "common/window_registry.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "platform/ado/connection.h"
#include "platform/com/component.h"
#include "platform/com/dispatch.h"
#include "platform/com/registry.h"
#include "platform/log/log.h"
#include "platform/settings/regional.h"
#include "platform/ui/driver.h"
#include "platform/ui/toolkit.h"
#include "stand_in_windows.h"
#include "store/demo/demo_database.h"
#include "store/provider/sqlite_provider.h"
#include "store/sql/database.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

// The component's library, loaded once; its entry points by name.
void* component_library() {
    // Opened once into a static, so later calls reuse the handle; a failed open stays null for
    // every test, and SetUp reports it with dlerror.
    static void* handle = ::dlopen(VELMORA_COMPONENT_PATH, RTLD_NOW | RTLD_LOCAL);
    return handle;
}
template <class Fn>
Fn* entry(const char* name) {
    // Null when the library or the symbol is missing; the caller's Fn fixes the signature the
    // address is called with.
    return reinterpret_cast<Fn*>(::dlsym(component_library(), name));
}

struct Component : ::testing::Test {
    testing::ScopedConfigFolder config;
    testing::TempDir dir;
    ui::Driver user;
    stand_in::Registered windows;
    std::vector<std::string> log;
    log::Sink previous_sink;
    ObjectRef main;

    Component() {
        reset_module_values();
        reset_data_values();
        ui::reset_toolkit();
        settings::set_short_date_format("yyyy-MM-dd");
        // The previous sink is kept so the destructor can put it back; the captured lines let a
        // test look for a logged message.
        previous_sink = log::set_sink([this](log::Level, std::string_view m) { log.emplace_back(m); });
        store::register_sqlite_provider();
        store::create_demo_database(dir.file("demo.db"));
    }
    // Runs after the constructor has built the demo store. It registers the library, creates
    // cMain, hands it a host connection that is already open and sets the user id to 7, which is
    // why every start reports mModifikatorius 7.
    void SetUp() override {
        ASSERT_NE(component_library(), nullptr) << ::dlerror();
        ASSERT_EQ(entry<com::DllRegisterServerFn>("DllRegisterServer")(), com::S_OK);
        main = com::CreateObject("Velmora.cMain");
        ASSERT_NE(main, nullptr);
        auto host_connection =
            std::make_shared<ado::Connection>(store::sqlite_connection_string(dir.file("demo.db")));
        host_connection->open();
        com::set(main, "Connectionas", host_connection);
        com::let(main, "mmydarid", "7");
    }
    ~Component() override {
        // Windows go before the component object, and then the shared values, the date format and
        // the log sink are restored.
        release_windows();
        main.reset();
        reset_data_values();
        reset_module_values();
        settings::set_short_date_format(std::nullopt);
        log::set_sink(previous_sink);
    }

    void start(int indeksas, const std::string& kompanija = "NORQ", int imones_id = 0,
               const std::string& pavadinimas = "") {
        // Calls Paleisti_DLL with index, company, company id and name, in that order; the defaults
        // are NORQ, 0 and an empty name.
        com::call(main, "Paleisti_DLL", {indeksas, kompanija, imones_id, pavadinimas});
    }
    template <class W>
    W* window(const char* name) {
        // Null when no window of that name is open or it is not of type W.
        return dynamic_cast<W*>(existing_window(name));
    }
    auto* plan() { return window<stand_in::frm_reg_bylos>("frm_reg_bylos"); }
    auto* registration() { return window<stand_in::frm_reg_Registras>("frm_reg_Registras"); }
    auto* register_list() { return window<stand_in::frm_reg_Registru_sarasas>("frm_reg_Registru_sarasas"); }
    auto* contracts() { return window<stand_in::frm_reg_Darbo_sutartis>("frm_reg_Darbo_sutartis"); }

    // The demo company's use count in list 21, read from the store file.
    std::int32_t popularity() {
        store::Database db(dir.file("demo.db"), store::Database::Open::Existing);
        // Read through a separate Database opened on the file, so the value reflects what is
        // stored there.
        return db.scalar("SELECT popularity FROM companies WHERE id = 1").to_long();
    }
    const auto& flags() const { return module_values().mAtidarytos_formos; }
    std::vector<std::string> box_texts() const {
        std::vector<std::string> texts;
        for (const auto& b : user.boxes()) texts.push_back(b.request.text);
        return texts;
    }
};

using Flags = std::array<bool, 5>;
using Texts = std::vector<std::string>;

TEST_F(Component, EntryPointsGiveTheClassAndCountItsObjects) {
    auto* get = entry<com::DllGetClassObjectFn>("DllGetClassObject");
    auto* can_unload = entry<com::DllCanUnloadNowFn>("DllCanUnloadNow");
    ASSERT_NE(get, nullptr);
    ASSERT_NE(can_unload, nullptr);
    const com::ClassFactory* factory = nullptr;
    // The class name is matched without regard to case: velmora.CMAIN finds the factory registered
    // as Velmora.cMain.
    EXPECT_EQ(get("velmora.CMAIN", &factory), com::S_OK);
    EXPECT_NE(factory, nullptr);
    EXPECT_EQ(get("Velmora.Other", &factory), com::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(com::registered_library("Velmora.cMain"), std::filesystem::path(VELMORA_COMPONENT_PATH));
    // S_FALSE while the fixture's main object is alive, and S_OK once it is released.
    EXPECT_EQ(can_unload(), com::S_FALSE);
    main.reset();
    EXPECT_EQ(can_unload(), com::S_OK);
    ASSERT_EQ(entry<com::DllUnregisterServerFn>("DllUnregisterServer")(), com::S_OK);
    EXPECT_THROW(com::CreateObject("Velmora.cMain"), com::ClassNotRegistered);
}

TEST_F(Component, ConnectionasOpensTheComponentsOwnConnection) {
    const auto& m = module_values();
    EXPECT_EQ(m.mDerinimas, 0);
    EXPECT_EQ(m.mFTP_naudojimas, 1);
    EXPECT_TRUE(m.mRezervuoti_tik_naujus);
    EXPECT_EQ(m.mModulio_data, "2024-01-12");
    const auto first = data_values().mJungtis;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->is_open());
    EXPECT_EQ(first->connection_string(), store::sqlite_connection_string(dir.file("demo.db")));

    // Another assignment replaces it; one that cannot open is not reported.
    com::set(main, "Connectionas",
             std::make_shared<ado::Connection>("Provider=VelmoraSQLite;Data Source=/none"));
    EXPECT_NE(data_values().mJungtis, first);
    EXPECT_FALSE(data_values().mJungtis->is_open());
    // Assigning an empty reference still leaves a connection object in mJungtis, closed.
    com::set(main, "Connectionas", ObjectRef{});
    EXPECT_FALSE(data_values().mJungtis->is_open());
}

TEST_F(Component, PropertiesAreStoredAndCannotBeRead) {
    com::let(main, "mCNTVAL", 12);
    com::let(main, "mAppPath_Dir", "/srv/velmora");
    com::let(main, "mMYDARID_USERNAME", "jonas");
    com::let(main, "mUsers_Global", "visi");
    com::let(main, "mREG_AppName", "Velmora");
    com::let(main, "mDD_FTP_SERV", "ftp.example.lt");
    com::let(main, "mDD_FTP_PAR0", "vartotojas");
    com::let(main, "mDD_FTP_PAR1", "slaptazodis");
    com::let(main, "mDD_FTP_IMG_ADR", "adr");
    com::let(main, "mDD_FTP_IMG_DIR", "/docs");
    com::let(main, "mHTTP1", "http://example.lt/");
    auto dialog = std::make_shared<Object>();
    com::set(main, "mDlgKK", dialog);
    const auto& m = module_values();
    EXPECT_EQ(m.mCNTVAL, 12);
    EXPECT_EQ(m.mAppPath_Dir, "/srv/velmora");
    EXPECT_EQ(m.mMYDARID_USERNAME, "jonas");
    EXPECT_EQ(m.mUsers_Global, "visi");
    EXPECT_EQ(m.mREG_AppName, "Velmora");
    EXPECT_EQ(m.mDD_FTP_SERV, "ftp.example.lt");
    // mDD_FTP_PAR0 and mDD_FTP_PAR1 land in the two slots of one array.
    EXPECT_EQ(m.mDD_FTP_PAR, (std::array<std::string, 2>{"vartotojas", "slaptazodis"}));
    EXPECT_EQ(m.mDD_FTP_IMG_ADR, "adr");
    EXPECT_EQ(m.mDD_FTP_IMG_DIR, "/docs");
    EXPECT_EQ(m.mHTTP1, "http://example.lt/");
    EXPECT_EQ(m.mDlgKK, dialog);
    // The properties are write-only: reading one throws MemberNotFound, as does writing an unknown
    // name, and Paleisti_DLL with one argument instead of four throws ComError.
    EXPECT_THROW(com::get(main, "mCNTVAL"), com::MemberNotFound);
    EXPECT_THROW(com::let(main, "Nera", 1), com::MemberNotFound);
    EXPECT_THROW(com::call(main, "Paleisti_DLL", {1}), com::ComError);
}

TEST_F(Component, UserIdIsAWholeNumberHalvesToEven) {
    // Half-way values round to the even number (2.5 to 2, 3.5 to 4); text that is not a number,
    // empty text, or a value too large for 32 bits leaves the last good value, 4, in place.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12", 12}, {" 13 ", 13}, {"2.5", 2}, {"3.5", 4}, {"abc", 4}, {"", 4}, {"99999999999", 4}, {"-5", -5},
    };
    for (const auto& [text, value] : cases) {
        com::let(main, "mmydarid", text);
        EXPECT_EQ(module_values().mmydarid, value) << text;
    }
    // A start copies the user id into mModifikatorius, here the last good value, -5.
    start(3);
    EXPECT_EQ(module_values().mModifikatorius, -5);
}

TEST_F(Component, Index0ShowsThePlanAndAgainThroughItsRefusedUnload) {
    const auto before = popularity();
    start(0);
    ASSERT_NE(plan(), nullptr);
    EXPECT_TRUE(plan()->Visible());
    EXPECT_EQ(flags(), (Flags{true, false, false, false, false}));
    EXPECT_EQ(popularity(), before + 1);
    EXPECT_NE(plan()->control("lblPranesimai155"), nullptr);  // set up when activated

    plan()->events.clear();
    start(0);
    // The plan refuses the unload: its QueryUnload cancels and clicks Uždaryti, which hides it,
    // and showing it again activates it.
    EXPECT_EQ(plan()->events, (Texts{"QueryUnload", "closed", "Activate"}));
    EXPECT_TRUE(plan()->Visible());
    // Each start with index 0 raises the demo company's popularity by one.
    EXPECT_EQ(popularity(), before + 2);
}

TEST_F(Component, Index1ShowsTheRegistrationWindowLoadedOnce) {
    start(1);
    ASSERT_NE(registration(), nullptr);
    EXPECT_TRUE(registration()->Visible());
    EXPECT_EQ(flags(), (Flags{false, true, false, false, false}));
    // The separator is the fifth character of yyyy-MM-dd, the format the fixture sets.
    EXPECT_EQ(module_values().mDatos_skirtukas, "-");
    EXPECT_EQ(module_values().mRegistro_tipas, 1);  // the demo's first register
    EXPECT_TRUE(module_values().mForma_atidaryta);
    start(1);
    // loads counts Load events, so 1 means the second start showed the loaded window without
    // loading it again.
    EXPECT_EQ(registration()->loads(), 1);
    EXPECT_TRUE(registration()->Visible());
    EXPECT_TRUE(flags()[1]);
    EXPECT_TRUE(user.boxes().empty());
}

// After a load that found the date format unusable the window is loaded
// afresh, so its load checks again: the error again, or the window once the
// format is fixed.
TEST_F(Component, Index1AfterAnUnusableDateFormatChecksAgain) {
    settings::set_short_date_format("dd.MM.yyyy");
    start(1);
    const std::string error27 = module_values().mPranesimu_tekstai[27] + " !!!";
    // dd.MM.yyyy is refused: there is one box with text 27 and its " !!!", three beeps, and the
    // window unloads itself with a blank separator.
    EXPECT_EQ(box_texts(), Texts{error27});
    EXPECT_EQ(user.beeps(), 3);
    EXPECT_FALSE(registration()->Loaded());
    EXPECT_EQ(module_values().mDatos_skirtukas, " ");
    EXPECT_FALSE(flags()[1]);

    start(1);
    EXPECT_EQ(box_texts(), (Texts{error27, error27}));
    EXPECT_FALSE(registration()->Loaded());

    settings::set_short_date_format("yyyy.MM.dd");
    start(1);
    // No new box appears, since the two earlier ones are all there is, and the separator is now
    // the fifth character of yyyy.MM.dd.
    EXPECT_EQ(user.boxes().size(), 2u);
    EXPECT_TRUE(registration()->Visible());
    EXPECT_EQ(module_values().mDatos_skirtukas, ".");
    EXPECT_TRUE(flags()[1]);
}

TEST_F(Component, Index2ShowsTheRegisterListWithYearModeLeft) {
    start(2);
    auto* list = register_list();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Visible());
    EXPECT_EQ(list->v_Darbas_su_metais.Value(), ui::vbUnchecked);
    EXPECT_EQ(flags(), (Flags{false, false, true, false, false}));

    // Open again while in year mode: the list closes itself, shows again, leaves year mode.
    ASSERT_TRUE(user.click(list->v_Darbas_su_metais));
    list->events.clear();
    start(2);
    // The list hides itself in QueryUnload and is activated when shown again. The last event comes
    // after that, from the box's Click handler finding the box unchecked.
    EXPECT_EQ(list->events, (Texts{"QueryUnload", "Activate", "year mode left"}));
    EXPECT_TRUE(list->Visible());
    EXPECT_TRUE(flags()[2]);

    // An open new entry is cancelled instead, and the list stays.
    list->naujas_ar_redagavimas = true;
    list->events.clear();
    start(2);
    EXPECT_EQ(list->events, (Texts{"QueryUnload", "cancelled"}));
    // events was cleared before this start, so 0 means the list was not loaded again.
    EXPECT_EQ(list->loads(), 0);
    EXPECT_TRUE(list->Visible());
}

TEST_F(Component, Index3OpensNothing) {
    const auto before = popularity();
    start(3);
    EXPECT_EQ(flags(), (Flags{false, false, false, true, false}));
    EXPECT_EQ(popularity(), before + 1);
    // No form exists at all, not even a hidden one.
    EXPECT_TRUE(ui::Forms().empty());
}

TEST_F(Component, Index4ReopensTheContractEditorUnlessAContractIsEdited) {
    start(4);
    ASSERT_NE(contracts(), nullptr);
    EXPECT_TRUE(contracts()->Visible());
    EXPECT_EQ(flags(), (Flags{false, false, false, false, true}));
    // The editor's load does not set it up and it has no Activate handler, so no message labels
    // exist.
    EXPECT_EQ(contracts()->control("lblPranesimai155"), nullptr);  // never set up

    start(4);
    // Its QueryUnload lets the unload go through while nothing is edited, so a second start loads
    // it anew.
    EXPECT_EQ(contracts()->loads(), 2);

    contracts()->mDS_redaguojama = true;
    start(4);
    // While a contract is edited, the unload is cancelled with message 265, so the count stays at
    // 2.
    EXPECT_EQ(contracts()->loads(), 2);
    EXPECT_TRUE(contracts()->Visible());
    // No window was set up: the message is read from the catalogue and shown.
    EXPECT_EQ(box_texts(), Texts{"Negalima išeiti, nes DS redaguojama !!!"});
}

TEST_F(Component, OtherIndexesOnlyRaiseThePopularity) {
    const auto before = popularity();
    // Indexes 5 and -1 open nothing and set no flag, but each start still adds one to the
    // popularity, three in all.
    start(3);
    start(5);
    start(-1);
    EXPECT_EQ(flags(), (Flags{false, false, false, true, false}));
    EXPECT_EQ(popularity(), before + 3);
    EXPECT_TRUE(ui::Forms().empty());
}

TEST_F(Component, ACompanyWithoutElectronicRegistersGetsText43AndNoWindow) {
    const auto before = popularity();
    start(1, "", 0, "Kita įmonė");  // a company name: company 0, which has no registers
    ASSERT_EQ(user.boxes().size(), 1u);
    const auto& box = user.boxes()[0].request;
    // The box is a plain OK box with no icon and no title, and it comes before any window is made:
    // registration() stays null, no flag is set and the popularity is unchanged.
    EXPECT_EQ(box.text, "Registrų sąraše nėra elektroninių registrų");
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    EXPECT_EQ(box.icon, ui::Icon::None);
    EXPECT_FALSE(box.title.has_value());
    EXPECT_EQ(registration(), nullptr);
    EXPECT_EQ(flags(), Flags{});
    EXPECT_EQ(popularity(), before);
}

// The company follows each call's own arguments: a name passed gives company 0,
// none gives company 1, whatever earlier calls passed.
TEST_F(Component, CompanyNameAndId) {
    struct Case {
        const char* kompanija;
        const char* pavadinimas;
        const char* name;
        std::int32_t id;
    };
    // A name that is passed wins over kompanija and gives id 0. Without one, NORQ and NORQ_UTF
    // become the store's company name, any other kompanija is kept as given (the comparison is
    // case-sensitive, so norq stays), and the id is 1.
    const Case cases[] = {
        {"Alfa", "Beta", "Beta", 0},
        {"NORQ", "", "UAB \"Norq\"", 1},
        {"NORQ_UTF", "", "UAB \"Norq\"", 1},
        {"norq", "", "norq", 1},
        {"", "", "", 1},
        {"NORQ", "Beta", "Beta", 0},
        {"Alfa", "", "Alfa", 1},
    };
    for (const auto& c : cases) {
        start(3, c.kompanija, 9, c.pavadinimas);
        EXPECT_EQ(module_values().mVartotojo_imone, c.name) << c.kompanija << "/" << c.pavadinimas;
        EXPECT_EQ(module_values().mImones_ID, c.id) << c.kompanija << "/" << c.pavadinimas;
        // The company id argument, 9 in every case, is stored as passed, whatever name and id are
        // chosen.
        EXPECT_EQ(module_values().mVartotojo_imones_ID, 9);
        EXPECT_EQ(module_values().mModifikatorius, 7);
        EXPECT_EQ(module_values().mIndeksas, 3);
    }
}

TEST_F(Component, EveryStartRefillsTheCatalogueAndClearsTheRegistrationFlags) {
    start(1);
    // Overwriting a catalogue entry shows that the next start reads the texts in again.
    module_values().mPranesimu_tekstai[22] = "x";
    start(3);
    EXPECT_EQ(module_values().mPranesimu_tekstai[22], "Klaidingi metai");
    EXPECT_EQ(module_values().mStulpeliu_antrastes[60][14], "DS ID");
    EXPECT_FALSE(flags()[1]);
    EXPECT_FALSE(module_values().mForma_atidaryta);
    // The flags are cleared even though the registration window from the first start is still
    // visible.
    EXPECT_TRUE(registration()->Visible());  // windows already open stay open
}

TEST_F(Component, AWindowThisBuildDoesNotHoldIsReportedAndNothingOpens) {
    unregister_window("frm_reg_Registras");
    start(1);
    EXPECT_TRUE(ui::Forms().empty());
    EXPECT_FALSE(flags()[1]);
    EXPECT_NE(std::find(log.begin(), log.end(), "the window frm_reg_Registras is not available"), log.end());
}

}  // namespace
}  // namespace velmora
