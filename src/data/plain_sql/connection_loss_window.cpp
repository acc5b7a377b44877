/*
 * Builds and drives the connection-loss window: the constructor lays out one message label and two
 * link labels, and RysysOff_valdymas creates, shows, places, focuses or unloads it from text
 * commands. The flag mRysysOff_busena in plain_sql_values() tracks whether it is up: "show" sets
 * it, Form_Unload clears it, and "verify" and "focus" act only while it is 1. The window object
 * stays in plain_sql_values() after an unload and is reused by the next "show".
 */
#include "data/plain_sql/connection_loss_window.h"

#include <array>
#include <limits>

#include "data/plain_sql/plain_sql_values.h"
#include "data/plain_sql/sql_errors.h"
#include "platform/text/text.h"

namespace velmora {

namespace {

constexpr int kMinimumWidth = 6795;
constexpr int kMinimumHeight = 1200;

// Left, top, width and height from "l;t;w;h"; -1 where not given.
std::array<float, 4> position_of(const std::string& text) {
    std::array<float, 4> place{-1, -1, -1, -1};
    if (text.empty()) return place;
    std::size_t start = 0;
    for (std::size_t i = 0; i < place.size(); ++i) {
        const std::size_t semicolon = text.find(';', start);
        const std::string part =
            text.substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start);
        double ignored = 0;
        // parse_number only tests the part; the value comes from Tekstas_i_skaiciu scaled back
        // down, so "1234.5" gives 1234.5 and a written "-1" counts as not given.
        if (parse_number(part, ignored)) place[i] = static_cast<float>(Tekstas_i_skaiciu(part) / 10000.0);
        if (semicolon == std::string::npos) break;
        start = semicolon + 1;
    }
    // Minimums touch only given sizes: a width of 5000 becomes 6795.
    if (place[2] != -1 && place[2] < kMinimumWidth) place[2] = kMinimumWidth;
    if (place[3] != -1 && place[3] < kMinimumHeight) place[3] = kMinimumHeight;
    return place;
}

void place_window(frmRysysOff& window, const std::array<float, 4>& p) {
    // Missing left or top falls back to 0, missing sizes to the minimums; the float is truncated
    // to whole twips.
    const auto given = [](float v, float otherwise) { return static_cast<int>(v != -1 ? v : otherwise); };
    window.Move(given(p[0], 0), given(p[1], 0), given(p[2], kMinimumWidth), given(p[3], kMinimumHeight));
}

}  // namespace

frmRysysOff::frmRysysOff() : Form("frmRysysOff") {
    Caption("");
    BorderStyle(ui::vbFixedToolWindow);
    ControlBox(false);
    MinButton(false);
    MaxButton(false);
    ShowInTaskbar(false);
    StartUpPosition(ui::vbStartUpManual);
    Move(0, 0, kMinimumWidth, kMinimumHeight);

    ui::Label& message = LabelPran.add(0);
    message.Caption("Nėra ryšio su DB serveriu");
    message.Alignment(ui::vbCenter);
    message.Move(0, 240, 6735, 495);
    message.Font(ui::StdFont{"Verdana", 14.25});

    // LabelAct_Click tells the links apart by these indices: 1 is "Atstatyti" at the left, 0 is
    // "Uždaryti" at the right.
    const auto link = [this](int index, const char* caption, int left, int alignment) {
        ui::Label& l = LabelAct.add(index);
        l.Caption(caption);
        l.Alignment(alignment);
        l.Move(left, 840, 1455, 255);
        l.Font(ui::StdFont{"MS Sans Serif", 8.25, false, false, true});
    };
    link(1, "Atstatyti", 120, ui::vbLeftJustify);
    link(0, "Uždaryti", 5160, ui::vbRightJustify);
    LabelAct.on(&ui::Label::Click, this, &frmRysysOff::LabelAct_Click);
}

void frmRysysOff::Form_Load() {
    Langas_virs_visu(*this);
}

void frmRysysOff::Form_Resize() {
    LabelPran(0).Width(ScaleWidth());
}

void frmRysysOff::Form_Unload(int&) {
    // Clearing the flag on every unload, whatever caused it, is what lets the next "show" open the
    // window again.
    plain_sql_values().mRysysOff_busena = 0;
}

void frmRysysOff::LabelAct_Click(int Index) {
    if (Index == 0)
        Unload();
    else if (Index == 1)
        DB_rysio_atstatymas();  // it shows or hides this window by its outcome
}

frmRysysOff& RysysOff_langas() {
    auto& window = plain_sql_values().frmRysysOff_langas;
    // Created on the first request only; later calls, also after Unload, return the same object.
    if (!window) window = std::make_shared<frmRysysOff>();
    return *window;
}

std::string RysysOff_valdymas(const std::string& Veiksmas_t, const std::string& Padetis_t) {
    auto& busena = plain_sql_values().mRysysOff_busena;
    const auto place = position_of(Padetis_t);
    const std::string action = text::lower(Veiksmas_t);
    if (action == "hide") {
        // The pointer is tested directly so that "hide" never creates a window.
        if (plain_sql_values().frmRysysOff_langas) RysysOff_langas().Unload();
    } else if (action == "show") {
        if (busena != 0) return "";
        // Set before Show so the flag is already 1 while the window loads; if Show leaves it
        // hidden the flag goes back to 0 and a later "show" can try again.
        busena = 1;
        frmRysysOff& window = RysysOff_langas();
        window.Show(ui::vbModeless);
        if (!window.Visible()) {
            busena = 0;
            return "";
        }
        place_window(window, place);
    } else if (action == "verify") {
        if (busena != 1) return "";
        place_window(RysysOff_langas(), place);
        return "focus";
    } else if (action == "focus") {
        if (busena == 1) RysysOff_langas().SetFocus();
    }
    return "";
}

void Langas_virs_visu(ui::Form& Forma) {
    Forma.AlwaysOnTop(true);
}

std::int64_t Tekstas_i_skaiciu(const Variant& Reiksme_v) {
    std::string s;
    try {
        s = Reiksme_v.to_string();
    } catch (const std::exception&) {
        return 0;
    }
    // Only spaces are skipped; reading stops at the first character outside sign, digits and one
    // ".", so "12.5kg" gives 125000 and "x1" gives 0.
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    const bool negative = s[i] == '-';
    if (s[i] == '-' || s[i] == '+') ++i;
    std::string whole, fraction;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') whole += s[i++];
    if (i < s.size() && s[i] == '.')
        while (++i < s.size() && s[i] >= '0' && s[i] <= '9') fraction += s[i];
    if (whole.empty() && fraction.empty()) return 0;

    // Four decimals kept; the rest rounds the last of them, halves to even.
    const std::string kept = (fraction + "0000").substr(0, 4);
    const std::string rest = fraction.size() > 4 ? fraction.substr(4) : "";
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t scaled = 0;
    for (const char c : whole + kept) {
        const int d = c - '0';
        // The check comes before the multiply, so no overflow occurs: an integer part above about
        // 922 trillion returns 0.
        if (scaled > (kMax - d) / 10) return 0;
        scaled = scaled * 10 + d;
    }
    const auto first_other = rest.find_first_not_of('0', 1);
    const bool above_half =
        !rest.empty() && (rest[0] > '5' || (rest[0] == '5' && first_other != std::string::npos));
    const bool half = !rest.empty() && rest[0] == '5' && first_other == std::string::npos;
    // Example: "2.00015" keeps 20001 with rest "5", an exact half on an odd value, so it becomes
    // 20002; "2.00025" keeps 20002, even, and stays.
    if (above_half || (half && scaled % 2 != 0)) {
        if (scaled == kMax) return 0;
        ++scaled;
    }
    // The sign is applied last, so "-0.00004" rounds to 0.
    return negative ? -scaled : scaled;
}

}  // namespace velmora
