/*
 * Builds the CRM picker window and launches the chosen CRM view. The constructor lays out two
 * groups of option buttons and two buttons and wires the clicks, and Load sets the default
 * options. Pasirinkti creates the COM component, sets its properties from module values, and
 * passes the two by-reference argument lists to Set_Papildomi_Kintamieji and Set_Kalba. It then
 * copies what those calls leave in the arguments back into the module values and calls the chosen
 * show method. Each COM step runs under resume_next, so a failure skips only that step. The
 * registration window is disabled during the launch and enabled again on Pasirinkti, Atsaukti and
 * Terminate.
 */
#include "common/crm_launcher.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/colours.h"
#include "common/resume_next.h"
#include "common/window_registry.h"
#include "data/data_values.h"
#include "data/module_values.h"
#include "platform/ado/recordset.h"
#include "platform/com/dispatch.h"
#include "platform/com/registry.h"

namespace velmora {

namespace {

constexpr const char* kLangas = "frm_reg_CRM_pasirinkimas";
constexpr const char* kRegistracija = "frm_reg_Registras";

// The registration runs during static initialization; the bool only holds the result so that the
// call is made.
const bool registered = register_window(kLangas, [] { return std::make_unique<frm_reg_CRM_pasirinkimas>(); });

// Enabling a registration window that is not loaded would load it again
// without showing it: such a window is left alone.
void registracija_leidziama(bool leidziama) {
    // existing_window may answer null, and a null answer is simply skipped, so no window is
    // created here.
    ui::Form* langas = existing_window(kRegistracija);
    if (langas && langas->Loaded()) langas->Enabled(leidziama);
}

void option(ui::OptionButton& o, const char* caption, int left, int top, int width, int height) {
    o.Caption(caption);
    o.Move(left, top, width, height);
    // Every option gets the same bold 12-point Arial font.
    ui::StdFont arial;
    arial.Name = "Arial";
    arial.Size = 12;
    arial.Bold = true;
    o.Font(arial);
}

// What a by-reference argument holds after the call goes back into its module
// value; a value of another kind leaves the module value as it was.
void write_back(const Variant& v, std::string& target) {
    // A conversion that fails is swallowed by resume_next, so target keeps its value.
    resume_next("frm_reg_CRM_pasirinkimas", [&] { target = v.to_string(); });
}
void write_back(const Variant& v, std::uint8_t& target) {
    resume_next("frm_reg_CRM_pasirinkimas", [&] {
        const std::int32_t n = v.to_long();
        // A number that does not fit a byte, such as 300 or -1, is dropped rather than truncated.
        if (n >= 0 && n <= 255) target = static_cast<std::uint8_t>(n);
    });
}

std::string base_folder() {
    const auto& m = module_values();
    // An empty mAppPath_Dir falls back to the component's own folder.
    return m.mAppPath_Dir.empty() ? Komponento_katalogas().string() : m.mAppPath_Dir;
}

}  // namespace

frm_reg_CRM_pasirinkimas::frm_reg_CRM_pasirinkimas() : Form(kLangas) {
    Caption("CRM pasirinkimo meniu");
    // Only the size is set; the window keeps its current position.
    Move(Left(), Top(), 3840, 3615);

    fr_Forma.Caption("Formos pasirnkimas");
    fr_Forma.Move(120, 360, 3615, 1365);
    option(j_CRM_forma.add(0), "Darbo planas", 90, 300, 3500, 300);
    option(j_CRM_forma.add(1), "Darbo kalendorius", 90, 675, 3480, 240);
    option(j_CRM_forma.add(2), "Reakcijos", 90, 990, 3480, 240);

    fr_CRM.Caption("");
    fr_CRM.Move(90, 90, 3615, 1095);
    // With this frame hidden, the j_CRM choice can only come from Form_Load.
    fr_CRM.Visible(false);
    option(j_CRM.add(0), "Dokumentacijos CRM", 90, 315, 3500, 300);
    option(j_CRM.add(1), "Standartinis CRM", 90, 675, 3480, 240);

    // Designed at 3015, below the window's inner height under its title bar.
    m_Pasirinkti.Caption("Pasirinkti");
    m_Pasirinkti.Move(135, 2730, 1575, 375);
    m_Atsaukti.Caption("Atšaukti");
    m_Atsaukti.Move(2025, 2730, 1575, 375);

    // The handlers capture this, which is safe because the buttons are members of the window they
    // call back into.
    m_Pasirinkti.Click = [this] { m_Pasirinkti_Click(); };
    m_Atsaukti.Click = [this] { m_Atsaukti_Click(); };
}

void frm_reg_CRM_pasirinkimas::Form_Load() {
    // These defaults pick "Standartinis CRM" and "Reakcijos", so ShowMain is called unless the
    // user picks another view.
    j_CRM(1).Value(true);
    j_CRM_forma(2).Value(true);
}

void frm_reg_CRM_pasirinkimas::Form_Terminate() {
    registracija_leidziama(true);
}

void frm_reg_CRM_pasirinkimas::m_Atsaukti_Click() {
    Hide();
    registracija_leidziama(true);
}

void frm_reg_CRM_pasirinkimas::m_Pasirinkti_Click() {
    auto& m = module_values();
    const auto resume = [](auto&& step) { resume_next(kLangas, step); };
    // The registration window is disabled before the component is created and stays disabled until
    // the show call returns.
    registracija_leidziama(false);

    // The class is chosen by the first j_CRM option alone.
    const char* klase = j_CRM(0).Value() ? "VelmoraCrm.CRM" : "NorqCrm.CRM";
    resume([&] { m.mCRM = com::CreateObject(klase); });
    // If creation failed, crm is whatever mCRM held before, so later steps act on that object or
    // on none.
    const ObjectRef crm = m.mCRM;

    resume([&] { com::let(crm, "CUzsakovas", std::int32_t{0}); });
    // The connection is passed with set, as an object reference, while the other values are passed
    // with let.
    resume([&] { com::set(crm, "cnSujungimas", ensure_mJungtis()); });
    resume([&] { com::let(crm, "CDarbuotojas", m.mmydarid); });
    resume([&] { com::let(crm, "CDarbuotojasLogin", m.mMYDARID_USERNAME); });
    resume([&] { com::let(crm, "CUsers_Global", m.mUsers_Global); });
    resume([&] { com::let(crm, "CCntVal", m.mCNTVAL); });
    resume([&] { com::let(crm, "CREG_AppName", m.mREG_AppName); });

    // Every argument but the base folder refers to its module value.
    const std::array<std::string*, 8> papildomi{
        &m.mDD_FTP_SERV,    &m.mDD_FTP_PAR[0], &m.mDD_FTP_PAR[1], &m.mDD_FTP_IMG_DIR,
        &m.mDD_FTP_IMG_ADR, &m.mHTTP1,         nullptr,           &m.mPapildomas_kintamasis};
    std::vector<Variant> args;
    // Each argument is a copy, and the call may change it. The null entry marks the seventh
    // argument, which is filled from base_folder().
    for (std::string* p : papildomi) args.emplace_back(p ? *p : base_folder());
    resume([&] { com::call(crm, "Set_Papildomi_Kintamieji", args); });
    // The base-folder argument has no module value and is not written back.
    for (std::size_t i = 0; i < papildomi.size(); ++i)
        if (papildomi[i]) write_back(args[i], *papildomi[i]);

    // An empty recordset is created when there is none, so that Set_Kalba always receives an
    // object.
    if (!m.mKalbos_rinkinys) m.mKalbos_rinkinys = std::make_shared<ado::Recordset>();
    // The two byte values are widened to 32-bit integers for the call and come back through the
    // 0..255 check of write_back.
    std::vector<Variant> kalba{std::int32_t{m.mKalba}, std::int32_t{m.mKalbos_pozymis}, m.mKalbu_katalogas,
                               ObjectRef(m.mKalbos_rinkinys)};
    resume([&] { com::call(crm, "Set_Kalba", kalba); });
    write_back(kalba[0], m.mKalba);
    write_back(kalba[1], m.mKalbos_pozymis);
    write_back(kalba[2], m.mKalbu_katalogas);
    resume([&] {
        // A null object clears mKalbos_rinkinys; an object that is not a Recordset leaves it
        // unchanged.
        const ObjectRef rinkinys = kalba[3].to_object();
        if (!rinkinys)
            m.mKalbos_rinkinys = nullptr;
        else if (auto r = std::dynamic_pointer_cast<ado::Recordset>(rinkinys))
            m.mKalbos_rinkinys = std::move(r);
    });

    resume([&] { com::let(crm, "UzsakID", m.mUzklausos_ID); });

    // Option 0 leads to ShowPlanas and option 1 to ShowKalendorius; any other choice leads to
    // ShowMain.
    const char* rodymas = j_CRM_forma(0).Value()   ? "ShowPlanas"
                          : j_CRM_forma(1).Value() ? "ShowKalendorius"
                                                   : "ShowMain";
    resume([&] { com::call(crm, rodymas, {Variant(true)}); });

    // The window hides and gives the registration window back even when earlier steps failed.
    Hide();
    registracija_leidziama(true);
}

}  // namespace velmora
