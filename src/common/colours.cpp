/*
 * Paints a window and its controls with colours from colors.ini in the component folder, but only
 * when the application's PARAMETRAI setting APLINKASP_ON is "1". Formos_spalvos walks the window's
 * controls and takes each one's kind name. For that kind, Spalvu_skaitymas reads the back and fore
 * colour under the window's section, or under the AllForms section if neither is there.
 * Hexadecimal entries are turned into decimal texts through Spalva_is_hex, and paint sets them,
 * passing over any colour the control refuses.
 */
#include "common/colours.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "common/translation.h"
#include "common/window_walk.h"
#include "data/module_values.h"
#include "platform/settings/error.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"
#include "platform/ui/error.h"
#include "platform/ui/form.h"

namespace velmora {

namespace {

// Section read when a window's own section gives neither colour for a kind.
constexpr std::string_view kVisos_formos = "AllForms";
// Labels whose lower-case name contains this text keep their colours.
constexpr std::string_view kPranesimu_zymes = "lblpranesimai";

// The kinds of the file, in the order a control is matched against them; the
// window itself is "Form". The toolkit has no list box or data grid, so those
// two never match a control.
constexpr std::array<std::string_view, 12> kTipai = {"Form",     "Frame",        "Label",    "TextBox",
                                                     "CheckBox", "OptionButton", "ComboBox", "ListBox",
                                                     "ListView", "DataGrid",     "TreeView", "CommandButton"};

int hex_digit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Characters `start` and `start` + 1 (from 1) as a hexadecimal number of their leading digits.
std::int32_t hex_pair(const std::string& s, std::size_t start) {
    std::int32_t value = 0;
    // text::mid counts from 1 and may give fewer than two characters at the end; reading stops at
    // the first non-hex digit, so "5G" gives 5 while "G5" and "" give 0.
    for (char32_t c : text::decode(text::mid(s, start, 2))) {
        const int d = hex_digit(c);
        if (d < 0) break;
        value = value * 16 + d;
    }
    return value;
}

ui::Color colour_number(const std::string& decimal) {
    // Text that does not begin with a number becomes colour 0.
    return static_cast<ui::Color>(std::strtol(decimal.c_str(), nullptr, 10));
}

// Sets what the pair gives and the control has; a colour it refuses is left alone.
template <class Target>
void paint(Target& target, const std::array<std::string, 2>& pair, bool has_fore) {
    // Each colour has its own try, so a refused back colour still lets the fore colour be set.
    try {
        if (!pair[0].empty()) target.BackColor(colour_number(pair[0]));
    } catch (const ui::Error&) {
    }
    try {
        if (!pair[1].empty() && has_fore) target.ForeColor(colour_number(pair[1]));
    } catch (const ui::Error&) {
    }
}

bool colours_on() {
    const auto& app = module_values().mREG_AppName;
    // Without an application name there is no setting to read, and a store that fails to read also
    // leaves colours off.
    if (app.empty()) return false;
    try {
        return settings::get_setting(app, "PARAMETRAI", "APLINKASP_ON", "0") == "1";
    } catch (const settings::SettingsError&) {
        return false;
    }
}

}  // namespace

std::int32_t Spalva_is_hex(const std::string& Tekstas_t) {
    const std::string t = text::replace_all(Tekstas_t, "#", "");
    // The first pair goes to the lowest byte: "#FF8000" gives 255 + 256*128 + 65536*0 = 33023.
    return hex_pair(t, 1) + 256 * hex_pair(t, 3) + 65536 * hex_pair(t, 5);
}

std::array<std::string, 2> Spalvu_skaitymas(const std::string& Failas_t, const std::string& Sekcija_t,
                                            const std::string& Tipas_t, std::uint8_t Budas_b,
                                            bool& Bendros_tf) {
    // Only a true flag is read again. It stays true unless UseDefinedForAllForms reads "n" in any
    // case, and a false flag keeps the AllForms fallback off.
    if (Bendros_tf)
        Bendros_tf = text::lower(Ini_skaitymas(Sekcija_t, "UseDefinedForAllForms", Failas_t, "")) != "n";
    std::array<std::string, 2> pair = {Ini_skaitymas(Sekcija_t, Tipas_t + "_BackColor", Failas_t, ""),
                                       Ini_skaitymas(Sekcija_t, Tipas_t + "_ForeColor", Failas_t, "")};
    // The fallback applies only when both colours are missing; if one is given, the other stays
    // empty.
    if (Bendros_tf && pair[0].empty() && pair[1].empty()) {
        const std::string visos(kVisos_formos);
        pair = {Ini_skaitymas(visos, Tipas_t + "_BackColor", Failas_t, ""),
                Ini_skaitymas(visos, Tipas_t + "_ForeColor", Failas_t, "")};
    }
    // Mode 2 reads entries as hexadecimal; other modes return the texts as written.
    if (Budas_b == 2)
        for (auto& s : pair)
            if (!s.empty()) s = std::to_string(Spalva_is_hex(s));
    return pair;
}

void Formos_spalvos(ui::Form& Forma_ob, const std::string& Sekcija_t, ui::Control* Valdiklis_ob,
                    const std::string& Isimtys_t) {
    if (!colours_on()) return;
    // With no section given, the window's name is used.
    const std::string sekcija = Sekcija_t.empty() ? Forma_ob.Name() : Sekcija_t;
    if (sekcija.empty()) return;
    const std::string failas = (Komponento_katalogas() / "colors.ini").string();
    if (!non_empty_file(failas)) return;

    // A named control narrows the run to that control alone and leaves the window's own colours
    // untouched.
    const std::string vienas =
        Valdiklis_ob && !Valdiklis_ob->Name().empty() ? text::lower(Valdiklis_ob->control_key()) : "";
    const auto read = [&](std::string_view tipas) {
        bool bendros = true;
        return Spalvu_skaitymas(failas, sekcija, std::string(tipas), 2, bendros);
    };
    if (vienas.empty()) paint(Forma_ob, read("Form"), true);

    // Wrapping the list and each key in ";" matches whole keys only, so "txt" does not exclude
    // "txt1".
    const std::string isimtys = ";" + text::lower(Isimtys_t) + ";";
    for_each_control(Forma_ob, [&](ui::Control& c) {
        const std::string raktas = text::lower(c.control_key());
        if (!Isimtys_t.empty() && isimtys.find(";" + raktas + ";") != std::string::npos) return;
        if (!vienas.empty() && vienas != raktas) return;
        const std::string_view tipas = ui::kind_name(c.kind());
        // The search starts past "Form", so only control kinds are painted here.
        if (std::find(kTipai.begin() + 1, kTipai.end(), tipas) == kTipai.end()) return;
        if (c.kind() == ui::Kind::Label && text::lower(c.Name()).find(kPranesimu_zymes) != std::string::npos)
            return;
        auto pair = read(tipas);
        // Tree views take a fore colour whatever has_fore_color says, and are redrawn afterwards.
        if (c.kind() == ui::Kind::TreeView) {
            // The tree view's colours, then a redraw of its lines.
            for (auto& s : pair)
                if (!s.empty() && colour_number(s) == -1) s.clear();
            paint(c, pair, true);
            c.Refresh();
            return;
        }
        // Controls without a fore colour get only the back colour.
        paint(c, pair, c.has_fore_color());
    });
}

}  // namespace velmora
