#include "component/c_main.h"

#include <exception>

#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "component/dispatcher.h"
#include "data/data_values.h"
#include "data/executors.h"
#include "data/module_values.h"
#include "data/start_up.h"
#include "platform/ado/connection.h"
#include "platform/com/library_folder.h"
#include "platform/log/log.h"
#include "platform/text/text.h"
#include "platform/ui/event_round.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

constexpr const char* kModulio_data = "2024-01-12";
// The suite's keywords for its own company, and the name they stand for.
constexpr const char* kSaugos_zodis = "NORQ";
constexpr const char* kSaugos_zodis_utf = "NORQ_UTF";
constexpr const char* kNumatytoji_imone = "UAB \"Norq\"";

// Only the connection string of the host's connection is read.
std::string connection_string_of(const ObjectRef& cn) {
    if (!cn) return "";
    if (auto connection = std::dynamic_pointer_cast<ado::Connection>(cn))
        return connection->connection_string();
    return com::get(cn, "ConnectionString").to_string();
}

using TextSetter = void (cMain::*)(const std::string&);
struct TextProperty {
    std::string_view name;
    TextSetter set;
};
constexpr TextProperty kTextProperties[] = {
    {"mAppPath_Dir", &cMain::mAppPath_Dir},
    {"mmydarid", &cMain::mmydarid},
    {"mMYDARID_USERNAME", &cMain::mMYDARID_USERNAME},
    {"mUsers_Global", &cMain::mUsers_Global},
    {"mREG_AppName", &cMain::mREG_AppName},
    {"mDD_FTP_SERV", &cMain::mDD_FTP_SERV},
    {"mDD_FTP_PAR0", &cMain::mDD_FTP_PAR0},
    {"mDD_FTP_PAR1", &cMain::mDD_FTP_PAR1},
    {"mDD_FTP_IMG_ADR", &cMain::mDD_FTP_IMG_ADR},
    {"mDD_FTP_IMG_DIR", &cMain::mDD_FTP_IMG_DIR},
    {"mHTTP1", &cMain::mHTTP1},
};

// Anything in the component library's own storage names its file.
const int kKomponento_inkaras = 0;

}  // namespace

// The component's folder, where its settings files lie, is the folder of the
// library the host created it from (the one --component names), wherever the
// system's code it links was found.
cMain::cMain() {
    module_values().Komponento_katalogas = com::library_folder(&kKomponento_inkaras);
}

namespace {
// The component's log goes to a file a person can find, whatever host loaded
// it, unless the host named another: from its first member on, so that a
// connection that fails at once is there too.
void log_to_default_file() {
    if (log::file().empty()) log::set_file(log::default_file());
}
}  // namespace

void cMain::Connectionas(const ObjectRef& cn) {
    log_to_default_file();
    auto& m = module_values();
    m.mDerinimas = 0;
    m.mFTP_naudojimas = 1;
    m.mRezervuoti_tik_naujus = true;
    m.mModulio_data = kModulio_data;
    // A new connection of the component's own; an earlier one is let go.
    auto& jungtis = data_values().mJungtis;
    jungtis = std::make_shared<ado::Connection>();
    try {
        jungtis->open(connection_string_of(cn));
    } catch (const std::exception& e) {
        // The first procedure call finds it closed and reconnects.
        log::warning(std::string("Connectionas: ") + e.what());
    }
}

void cMain::mCNTVAL(std::int32_t V_l) {
    module_values().mCNTVAL = V_l;
}
void cMain::mAppPath_Dir(const std::string& V_t) {
    module_values().mAppPath_Dir = V_t;
}
void cMain::mmydarid(const std::string& s_t) {
    double value = 0;
    if (!parse_number(s_t, value)) return;
    try {
        module_values().mmydarid = round_to_long(value);
    } catch (const VariantError&) {
        // Beyond 32 bits: the earlier value stays.
    }
}
void cMain::mMYDARID_USERNAME(const std::string& s_t) {
    module_values().mMYDARID_USERNAME = s_t;
}
void cMain::mUsers_Global(const std::string& s_t) {
    module_values().mUsers_Global = s_t;
}
void cMain::mREG_AppName(const std::string& s_t) {
    module_values().mREG_AppName = s_t;
}
void cMain::mDD_FTP_SERV(const std::string& DD_FTP_SERV_t) {
    module_values().mDD_FTP_SERV = DD_FTP_SERV_t;
}
void cMain::mDD_FTP_PAR0(const std::string& DD_FTP_PAR_t) {
    module_values().mDD_FTP_PAR[0] = DD_FTP_PAR_t;
}
void cMain::mDD_FTP_PAR1(const std::string& DD_FTP_PAR_t) {
    module_values().mDD_FTP_PAR[1] = DD_FTP_PAR_t;
}
void cMain::mDD_FTP_IMG_ADR(const std::string& DD_FTP_IMG_ADR_t) {
    module_values().mDD_FTP_IMG_ADR = DD_FTP_IMG_ADR_t;
}
void cMain::mDD_FTP_IMG_DIR(const std::string& DD_FTP_IMG_DIR_t) {
    module_values().mDD_FTP_IMG_DIR = DD_FTP_IMG_DIR_t;
}
void cMain::mHTTP1(const std::string& HTTP1_t) {
    module_values().mHTTP1 = HTTP1_t;
}
void cMain::mDlgKK(const ObjectRef& DlgKK) {
    module_values().mDlgKK = DlgKK;
}

void cMain::Paleisti_DLL(std::int32_t Indeksas_l, const std::string& Kompanija_t,
                         std::int32_t Vartotojo_imones_ID_l,
                         const std::string& Vartotojo_imones_pavadinimas_t) {
    log_to_default_file();
    // The host's start is the person's request: a failure it meets is told
    // once in it, whatever an earlier start was told.
    const ui::HostRequest request;
    // What the start writes (a use counted, a new year's plan) waits while
    // another client holds the store; what it reads still opens the window.
    opening_window();
    try {
        auto& m = module_values();
        // A start that opens nothing while a window is open leaves that window
        // the company it was opened for (its records would otherwise be filed
        // under this one's).
        const std::int32_t ankstesne_imone = m.mImones_ID, ankstesnis_imones_id = m.mVartotojo_imones_ID;
        const std::string ankstesnis_pavadinimas = m.mVartotojo_imone;
        const bool registracija_atidaryta = m.mAtidarytos_formos[1], forma_atidaryta = m.mForma_atidaryta;
        m.mModifikatorius = m.mmydarid;
        m.mIndeksas = Indeksas_l;
        m.mVartotojo_imones_ID = Vartotojo_imones_ID_l;
        m.mVartotojo_imone = Vartotojo_imones_pavadinimas_t;
        Pranesimu_inicializacija();
        m.mAtidarytos_formos[1] = false;
        m.mForma_atidaryta = false;

        // The company follows this call's own arguments, as a first call after
        // loading settles it: 1 without a company name, 0 with one. (Keeping
        // the value of an earlier call put one user's records under company 0
        // in one start and under 1 in another.)
        const bool be_pavadinimo = m.mVartotojo_imone.empty();
        if (be_pavadinimo)
            m.mVartotojo_imone = Kompanija_t == kSaugos_zodis || Kompanija_t == kSaugos_zodis_utf
                                     ? kNumatytoji_imone
                                     : Kompanija_t;
        m.mImones_ID = be_pavadinimo ? 1 : 0;

        const auto ankstesne_busena = [&] {
            m.mImones_ID = ankstesne_imone;
            m.mVartotojo_imones_ID = ankstesnis_imones_id;
            m.mVartotojo_imone = ankstesnis_pavadinimas;
            m.mAtidarytos_formos[1] = registracija_atidaryta;
            m.mForma_atidaryta = forma_atidaryta;
        };
        if (!Elektroninio_saraso_skaitymas(m.mImones_ID)) {
            // A list the store did not give (the server lost) is told as that
            // failure, by the connection-loss window, never as an empty list.
            if (!store_failure_told()) {
                // A plain box with no title of its own, read from the catalogue itself.
                ui::MessageBoxRequest box;
                box.text = m.mPranesimu_tekstai[kNera_elektroniniu_registru];
                ui::message_box(box);
            }
            if (ui::Forms().empty()) return;
            ankstesne_busena();
            return;
        }
        // The open registration window is only brought forward, not loaded
        // again, and its activation does not run while it is the active
        // window: it goes on in the company it was opened for.
        if (registracija_atidaryta && Indeksas_l == 1) ankstesne_busena();
        Formos_paleidimas();
    } catch (const std::exception& e) {
        log::error(std::string("Paleisti_DLL: ") + e.what());
    }
}

Variant cMain::invoke(std::string_view member, Call call, std::vector<Variant>& args) {
    using text::equal_nocase;
    try {
        if (equal_nocase(member, "Paleisti_DLL")) {
            if (call != Call::Method) throw com::MemberNotFound(std::string(member));
            if (args.size() < 2) throw com::ComError(449, "argument not optional");
            if (args.size() > 4) throw com::ComError(450, "wrong number of arguments");
            const std::int32_t indeksas = args[0].to_long();
            const std::string kompanija = args[1].to_string();
            const std::int32_t imones_id = args.size() > 2 ? args[2].to_long() : 0;
            const std::string pavadinimas = args.size() > 3 ? args[3].to_string() : "";
            Paleisti_DLL(indeksas, kompanija, imones_id, pavadinimas);
            return {};
        }
        // Write-only properties: the value is the last argument.
        if ((call != Call::Let && call != Call::Set) || args.empty())
            throw com::MemberNotFound(std::string(member));
        const Variant& value = args.back();
        if (equal_nocase(member, "Connectionas")) {
            Connectionas(value.to_object());
            return {};
        }
        if (equal_nocase(member, "mDlgKK")) {
            mDlgKK(value.to_object());
            return {};
        }
        if (equal_nocase(member, "mCNTVAL")) {
            mCNTVAL(value.to_long());
            return {};
        }
        for (const auto& p : kTextProperties) {
            if (!equal_nocase(member, p.name)) continue;
            (this->*p.set)(value.to_string());
            return {};
        }
    } catch (const VariantError& e) {
        throw com::ComError(e.number, std::string(member) + ": " + e.what());
    }
    throw com::MemberNotFound(std::string(member));
}

}  // namespace velmora
