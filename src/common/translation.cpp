/*
 * Reads translated texts from INI language files and puts them into a window's controls.
 * Formos_vertimas walks every control and reads its key in the window's section. It lets
 * Valdiklio_vertimas fill the numbered parts of list views, tab strips and tabbed dialogs, then
 * sets the control's caption, and last the window's own caption. Teksto_vertimas reads single
 * texts from the module file. Every read goes through Ini_skaitymas, which turns a settings error
 * into the default, so an unreadable file leaves texts as they were.
 */
#include "common/translation.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include "common/window_walk.h"
#include "data/module_values.h"
#include "platform/settings/error.h"
#include "platform/settings/ini.h"
#include "platform/text/text.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {

// Section of the catalogue window. When a window is translated under this name, its old captions
// are also collected through Vertimo_irasas.
constexpr std::string_view kKatalogu_langas = "frmNorqKatalogai";
constexpr std::string_view kNeversti = "not_translate";
constexpr std::string_view kFormos_antraste = "lblFtitle";

// mKalbu_katalogas + "/lang_" + number + letter + ".ini". With the starting
// empty folder this is a file at the root of the file system, as a rule missing.
std::string language_file(std::uint8_t kalba, const std::string& priesaga) {
    // Language 3 with letter "f" gives the folder + "/lang_3f.ini".
    return module_values().mKalbu_katalogas + "/lang_" + Baitas_i_teksta(kalba) + priesaga + ".ini";
}

// Each numbered part of a control: its key, yield, read, and set when a value is given.
template <class Set>
void translate_parts(const std::string& sekcija, const std::string& raktas, const std::string& failas,
                     int from, const std::function<int()>& last, Set set) {
    // last() is asked again before each pass and after DoEvents, because handled events may add or
    // remove columns or tabs. Only non-empty values are set.
    for (int i = from; i <= last(); ++i) {
        ui::DoEvents();
        if (i > last()) return;  // the parts changed meanwhile
        // Key "x", part 2 reads key "x.2.".
        const std::string value = Ini_skaitymas(sekcija, raktas + "." + std::to_string(i) + ".", failas, "");
        if (!value.empty()) set(i, value);
    }
}

}  // namespace

bool non_empty_file(const std::string& path) {
    std::error_code ec;
    // The error_code overload does not throw. A missing path or a directory reports an error and
    // counts as not non-empty.
    const auto size = std::filesystem::file_size(path, ec);
    return !ec && size > 0;
}

std::string Baitas_i_teksta(std::uint8_t Baitas_b) {
    return std::to_string(Baitas_b);
}

std::string Ini_skaitymas(const std::string& Sekcija_t, const std::string& Raktas_t,
                          const std::string& Failas_t, const std::string& Numatytasis_t) {
    try {
        return settings::read_ini(Failas_t, Sekcija_t, Raktas_t, Numatytasis_t);
    } catch (const settings::SettingsError&) {
        return Numatytasis_t;
    }
}

void Formos_savybes_nustatymas(const std::string&, const std::string&, const Variant&) {}

Variant Vertimo_irasas(const std::string& Raktas_t, const std::string& Antraste_t,
                       const std::string& Forma_t) {
    auto& rows = module_values().mVertimu_rinkinys;
    // Each collected row holds the lower-cased window name cut to 25 characters, and the key and
    // caption cut to 255. An empty form name means the catalogue window.
    if (Raktas_t.empty() && rows.empty()) return {};  // the set is made by the first keyed row
    // The fields' sizes of the original's in-memory record set.
    rows.push_back({text::left(text::lower(Forma_t.empty() ? kKatalogu_langas : Forma_t), 25),
                    text::left(Raktas_t, 255), text::left(Antraste_t, 255)});
    return {};
}

void Valdiklio_vertimas(const std::string& Sekcija_t, ui::Control& Valdiklis_ob, const std::string& Raktas_t,
                        const std::string& Failas_t) {
    // Only the first matching kind is handled. List-view headers and tab-strip tabs count from 1,
    // tabbed-dialog tabs from 0 to Tabs() - 1, and other controls get nothing.
    if (auto* lv = dynamic_cast<ui::ListView*>(&Valdiklis_ob)) {
        translate_parts(
            Sekcija_t, Raktas_t, Failas_t, 1, [lv] { return lv->ColumnHeaders().Count(); },
            [lv](int i, const std::string& v) { lv->ColumnHeaders()(i).Text(v); });
    } else if (auto* strip = dynamic_cast<ui::TabStrip*>(&Valdiklis_ob)) {
        translate_parts(
            Sekcija_t, Raktas_t, Failas_t, 1, [strip] { return strip->tab_count(); },
            [strip](int i, const std::string& v) { strip->TabCaption(i, v); });
    } else if (auto* dialog = dynamic_cast<ui::TabbedDialog*>(&Valdiklis_ob)) {
        translate_parts(
            Sekcija_t, Raktas_t, Failas_t, 0, [dialog] { return dialog->Tabs() - 1; },
            [dialog](int i, const std::string& v) { dialog->TabCaption(i, v); });
    }
}

void Formos_vertimas(ui::Form& Forma_ob, const std::string& Priesaga_t, const std::string& Sekcija_t) {
    const auto& m = module_values();
    // Language 1 is the text the windows are built with, so no file is read.
    if (m.mKalba == 1) return;
    const std::string sekcija = Sekcija_t.empty() ? Forma_ob.Name() : Sekcija_t;
    if (sekcija.empty()) return;
    const std::string failas = language_file(m.mKalba, Priesaga_t);
    if (!non_empty_file(failas)) return;

    Formos_savybes_nustatymas(std::string(kKatalogu_langas), "enabled", false);
    const bool katalogas = text::equal_nocase(sekcija, kKatalogu_langas);
    // The part keys are read even when the control's own key has no value, because
    // Valdiklio_vertimas runs before the empty check.
    for_each_control(Forma_ob, [&](ui::Control& c) {
        const std::string raktas = c.control_key();
        const std::string value = Ini_skaitymas(sekcija, raktas, failas, "");
        Valdiklio_vertimas(sekcija, c, raktas, failas);
        if (value.empty()) return;
        auto* captioned = dynamic_cast<ui::Captioned*>(&c);
        // In the catalogue window the old caption is recorded before the next line replaces it.
        if (katalogas) Vertimo_irasas(raktas, captioned ? captioned->Caption() : "", "");
        // A control that is not Captioned gets only its numbered parts.
        if (c.Tag() != kNeversti && captioned) captioned->Caption(value);
    });
    // DoEvents during the walk may have closed the window. It is then left untouched, and the hook
    // is not called with true.
    if (!ui::window_alive(&Forma_ob)) return;
    const std::string antraste = Ini_skaitymas(sekcija, std::string(kFormos_antraste), failas, "");
    if (!antraste.empty()) Forma_ob.Caption(antraste);
    Formos_savybes_nustatymas(std::string(kKatalogu_langas), "enabled", true);
}

std::string Teksto_vertimas(const std::string& Sekcija_t, const std::string& Raktas_t,
                            const std::string& Numatytasis_t, std::uint8_t Kalba_b) {
    if (Sekcija_t.empty()) return Numatytasis_t;
    // Kalba_b 0 means the current mKalba. Module texts use letter "m", as in lang_2m.ini.
    const std::uint8_t kalba = Kalba_b >= 1 ? Kalba_b : module_values().mKalba;
    const std::string failas = language_file(kalba, "m");
    if (!non_empty_file(failas)) return Numatytasis_t;
    const std::string value = Ini_skaitymas(Sekcija_t, Raktas_t, failas, "");
    // An empty value counts as missing, so a key set to nothing still yields the default.
    return value.empty() ? Numatytasis_t : value;
}

}  // namespace velmora
