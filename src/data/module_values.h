#pragma once
// Module values of the shared window services and of the start-up: one set per
// thread, emptied by reset_module_values() (the tests' fixture does so before
// each test). They live on the data floor, below the window services, because
// the data wrappers read the user's company, the register kind and the date
// separator at each call; they need nothing from the floors above.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/variant.h"

namespace velmora {

namespace ui {
class Form;
}
namespace ado {
class Recordset;
}

inline constexpr int kPranesimu_skaicius = 301;      // texts 0..300
inline constexpr int kRegistru_tipu_skaicius = 61;   // register kinds 0..60
inline constexpr int kStulpeliu_skaicius = 31;       // listing columns 0..30
inline constexpr int kAtidarytu_formu_skaicius = 5;  // dispatcher indexes 0..4

// A label of a window, looked up again by window and name whenever it is read:
// a window that unloads takes its run-time labels with it, and a reference to
// one of them must then find nothing rather than a freed label.
struct LabelRef {
    ui::Form* window = nullptr;
    std::string name;
};

// One row of the untranslated captions collected while the catalogue window of
// the suite is translated: f window, p control key, t caption.
struct VertimoIrasas {
    std::string f, p, t;
};

struct ModuleValues {
    // Set while code changes controls itself: every handler that could react
    // returns at once while it is set.
    bool mBlokuoti_ivykius = false;

    // Date texts.
    std::string mDatos_skirtukas;  // one character; none until the registration window loads
    bool mDatos_klaida = false;    // the last date completion failed
    std::string mDatos_formatas;   // first ten characters of the user's short-date format
    bool mDatos_formatas_tinka = false;

    // Text helpers.
    std::string mLikusi_dalis;  // remainder of the last split

    // The host's values, as the component's properties stored them.
    std::int32_t mCNTVAL = 0;
    std::string mAppPath_Dir;
    std::int32_t mmydarid = 0;
    std::string mMYDARID_USERNAME;
    std::string mUsers_Global;
    std::string mREG_AppName;
    std::string mDD_FTP_SERV;
    std::array<std::string, 2> mDD_FTP_PAR;  // user, password
    std::string mDD_FTP_IMG_ADR;
    std::string mDD_FTP_IMG_DIR;
    std::string mHTTP1;
    ObjectRef mDlgKK;

    // Set when the host hands over its connection.
    std::int32_t mDerinimas = 0;
    std::int32_t mFTP_naudojimas = 0;
    bool mRezervuoti_tik_naujus = false;
    std::string mModulio_data;

    // The user's context, written by every start.
    std::int32_t mModifikatorius = 0;
    std::int32_t mIndeksas = 0;
    std::int32_t mVartotojo_imones_ID = 0;
    std::string mVartotojo_imone;
    std::int32_t mImones_ID = 0;
    bool mForma_atidaryta = false;
    std::array<bool, kAtidarytu_formu_skaicius> mAtidarytos_formos{};
    std::string mSablono_priesdelis;

    // Written by the registration window's load, read by the dispatcher: the
    // chosen register's kind, -1 when the company has no electronic register.
    std::int32_t mRegistro_tipas = 0;

    // The message catalogue, the listing's column headers per register kind,
    // and the message labels of the window set up last.
    std::array<std::string, kPranesimu_skaicius> mPranesimu_tekstai;
    std::array<std::array<std::string, kStulpeliu_skaicius>, kRegistru_tipu_skaicius> mStulpeliu_antrastes;
    std::array<LabelRef, kPranesimu_skaicius> mPranesimai;
    LabelRef mFormos_antraste;

    // Translation: the language number (1: windows stay untranslated) and the
    // folder of the language files.
    std::uint8_t mKalba = 0;
    std::string mKalbu_katalogas;
    std::vector<VertimoIrasas> mVertimu_rinkinys;
    // Language values the CRM component may change; the record set is made
    // empty on the first hand-over.
    std::uint8_t mKalbos_pozymis = 0;
    std::shared_ptr<ado::Recordset> mKalbos_rinkinys;

    // The CRM launcher: the component last created (kept after the launcher
    // hides), the inquiry the registration window's CRM command recorded last
    // (0 before the first) and the extra value handed to the component.
    ObjectRef mCRM;
    std::int32_t mUzklausos_ID = 0;
    std::string mPapildomas_kintamasis;

    // The progress window: loaded, and Cancel pressed since it was last shown.
    bool mProgresas_rodomas = false;
    bool mProgresas_nutrauktas = false;

    // The component's own folder (where "colors.ini" lies), set by the
    // component from the library the host loaded it from; empty: the folder
    // of the library that holds the system's code. Tests point it elsewhere.
    std::filesystem::path Komponento_katalogas;
};

ModuleValues& module_values();

// The component's own folder: the module value, else the folder of the
// library that holds the system's code.
std::filesystem::path Komponento_katalogas();
void reset_module_values();

}  // namespace velmora
