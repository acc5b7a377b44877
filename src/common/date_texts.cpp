/*
 * Checks and completes typed date texts into year, separator, month, separator, day, using the
 * module separator mDatos_skirtukas. Also compares such texts, rewrites separators, gives month
 * lengths, builds year lists, checks personal codes and reads the system short-date format.
 * Datos_tikrinimas wraps the message-free check, records the outcome in mDatos_klaida and shows
 * the message when asked. Datos_skirtuko_nustatymas sets mDatos_formatas, mDatos_formatas_tinka
 * and the separator that the checks split and join by.
 */
#include "common/date_texts.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/error_box.h"
#include "common/message_numbers.h"
#include "data/module_values.h"
#include "data/text_helpers.h"
#include "platform/com/calendar.h"
#include "platform/com/date_text.h"
#include "platform/com/variant.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "platform/settings/regional.h"
#include "platform/settings/store.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {

const std::string& separator() {
    return module_values().mDatos_skirtukas;
}

// Digits only, blanks around them allowed: the one form of a number a date part may take.
bool digits_only(std::string_view s) {
    // Blanks around the digits are allowed; an empty or all-blank text is not a number.
    const std::string t = text::trim(s);
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// A month or day part of one or two characters: a number gets at least two digits.
std::string padded(const std::string& part) {
    // Worked example: "7" or " 7" becomes "07", and a part that is not a number, such as "x", is
    // kept so that it is refused later. The qualified name reaches the two-argument padded, which
    // this local overload would otherwise hide.
    return digits_only(part) ? velmora::padded(static_cast<std::int32_t>(std::stol(text::trim(part))), 2)
                             : part;
}

bool is_calendar_date(long year, long month, long day) {
    // The month range is checked first, so Dienu_skaicius is only asked about months 1 to 12.
    return month >= 1 && month <= 12 && day >= 1 && day <= Dienu_skaicius(year, month);
}

std::string today_as_short_date() {
    return short_date_text(settings::today());
}

}  // namespace

std::string Datos_tikrinimas(const std::string& Data_t, bool Pranesti_tf, bool Pakaitos_tf,
                             bool Siandien_jei_tuscia_tf) {
    const Datos_tikrinimo_rezultatas r =
        Datos_tikrinimas_be_pranesimo(Data_t, Pakaitos_tf, Siandien_jei_tuscia_tf);
    // Any Klaida of 0 or more counts as an error.
    module_values().mDatos_klaida = r.Klaida >= 0;
    if (r.Klaida >= 0 && Pranesti_tf) Klaidos_pranesimas(r.Klaida, "");
    return r.Tekstas;
}

Datos_tikrinimo_rezultatas Datos_tikrinimas_be_pranesimo(const std::string& Data_t, bool Pakaitos_tf,
                                                         bool Siandien_jei_tuscia_tf) {
    std::string t = text::trim(Data_t);
    // An empty text is no error: it becomes today's short date, or stays empty.
    if (t.empty()) return {Siandien_jei_tuscia_tf ? today_as_short_date() : ""};

    t = Datos_teksto_valymas(t, false);
    const std::string sep = separator();
    const auto fail = [&](int message) { return Datos_tikrinimo_rezultatas{t, message}; };

    const DateTime today = settings::today();
    const auto parts = text::split(t, sep);
    std::string year, month, day;
    // Three parts are year, month and day. Two parts are month and day of the current year. One
    // part is a day of the current month, so "15" becomes this year and month with day 15.
    if (parts.size() == 3) {
        year = parts[0];
        month = parts[1];
        day = parts[2];
    } else if (parts.size() == 2) {
        year = std::to_string(today.year);
        month = parts[0];
        day = parts[1];
    } else {
        year = std::to_string(today.year);
        month = padded(today.month, 2);
        day = parts[0];
    }
    // A space typed beside a part is not part of the date ("2 -" is year 2).
    year = text::trim(year);
    month = text::trim(month);
    day = text::trim(day);

    std::string result;
    // With Pakaitos_tf a short year is padded with underscores, so "24" becomes "__24". Without
    // it, a short year of digits is completed by completed_year from its digit count.
    switch (text::length(year)) {
        case 0:
            result = Pakaitos_tf ? "____" : std::to_string(today.year);
            break;
        case 1:
        case 2:
        case 3:
            if (Pakaitos_tf)
                result = std::string(4 - text::length(year), '_') + year;
            else if (digits_only(year))
                result = std::to_string(completed_year(std::stoi(year), text::length(year)));
            else
                result = year;  // refused below
            break;
        case 4:
            result = year;
            break;
        default:
            if (!Pakaitos_tf) return fail(kKlaidingi_metai);
    }
    // Each part is checked for digits on its own, so that a refusal names the
    // part that is wrong and no part is read by the number it begins with.
    if (!Pakaitos_tf && !digits_only(result)) return fail(kKlaidingi_metai);
    result += sep;

    switch (text::length(month)) {
        case 0:
            result += Pakaitos_tf ? "__" : padded(today.month, 2);
            break;
        case 1:
        case 2:
            result += padded(month);
            break;
        default:
            if (!Pakaitos_tf) return fail(kKlaidingas_menuo);
    }
    if (!Pakaitos_tf) {
        // The last two characters of result are the month just added; e.g. "13" or "x" is refused
        // with kKlaidingas_menuo.
        const std::string part = text::right(result, 2);
        if (!digits_only(part) || leading_number(part) < 1 || leading_number(part) > 12)
            return fail(kKlaidingas_menuo);
    }
    result += sep;

    switch (text::length(day)) {
        case 0:
            result += Pakaitos_tf ? "__" : padded(today.day, 2);
            break;
        case 1:
        case 2:
            result += padded(day);
            break;
        default:
            if (!Pakaitos_tf) return fail(kKlaidinga_diena);
    }
    if (!Pakaitos_tf) {
        const std::string part = text::right(result, 2);
        // The parts are read at fixed 1-based positions: the year at 1 to 4 and the month at 6 to
        // 7, after a one-character separator. The day is checked against that month, so 2023-02-29
        // is refused with kKlaidinga_diena.
        const std::int32_t year_l = std::stoi(text::mid(result, 1, 4));
        const std::int32_t month_l = std::stoi(text::mid(result, 6, 2));
        if (!digits_only(part) || leading_number(part) < 1 ||
            leading_number(part) > Dienu_skaicius(year_l, month_l))
            return fail(kKlaidinga_diena);
    }
    return {result};
}

namespace {

// A completed date as a number yyyymmdd; 0 when the text is no date.
long date_number(const std::string& date) {
    // Every non-digit is skipped, and only exactly 8 digits make a date; e.g. "2024-03-05" gives
    // 20240305 and any other count gives 0.
    const std::string clean = Datos_teksto_valymas(date, false);
    long value = 0;
    int digits = 0;
    for (char c : clean) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        ++digits;
    }
    return digits == 8 ? value : 0;
}

}  // namespace

bool later_day(const std::string& a, const std::string& b) {
    const long x = date_number(a), y = date_number(b);
    // The answer is false when either text is not a date.
    return x != 0 && y != 0 && x > y;
}

std::string Datos_skirtuku_keitimas(const std::string& Data_t) {
    // The text comes back unchanged when it is empty or its first four characters begin with no
    // positive number.
    if (Data_t.empty() || leading_number(text::left(Data_t, 4)) <= 0) return Data_t;
    const std::string& sep = separator();
    // The parts are taken from fixed places: the year at 1 to 4, the month at 6 to 7 and the day
    // from 9 on; e.g. "2024/03/05" with separator "." gives "2024.03.05".
    return text::left(Data_t, 4) + sep + text::mid(Data_t, 6, 2) + sep + text::mid(Data_t, 9);
}

std::int32_t Dienu_skaicius(std::int32_t Metai_l, std::int32_t Menuo_l) {
    // An out-of-range month gets 30 days rather than an error.
    return Menuo_l >= 1 && Menuo_l <= 12 ? days_in_month(Metai_l, Menuo_l) : 30;
}

std::string Metu_pasalinimas(const std::string& Metu_sarasas_t, const std::string& Metai_t) {
    // text::find is 1-based and answers 0 for no match; an empty year leaves the list unchanged.
    const std::size_t at = Metai_t.empty() ? 0 : text::find(Metu_sarasas_t, Metai_t);
    if (at == 0) return Metu_sarasas_t;
    std::string result = text::left(Metu_sarasas_t, at - 1);
    const std::size_t after = at + text::length(Metai_t);  // 1-based position after the year
    // The character after the year is dropped along with it; e.g. removing "2023" from
    // "2022,2023,2024" gives "2022," + "2024".
    if (text::length(Metu_sarasas_t) >= after + 1) result += text::mid(Metu_sarasas_t, after + 1);
    // Removing the last year leaves a trailing comma, which is dropped: "2022,2023,2024" without
    // "2024" gives "2022,2023".
    if (result.ends_with(',')) result.pop_back();
    return result;
}

std::vector<std::string> Siulomi_metai(const std::vector<std::string>& Metu_sarasai, std::int32_t Siemet_l) {
    constexpr std::int32_t kPirmieji = 1000, kPaskutiniai = 9999;
    const auto year = [](const std::string& t) {
        const std::int32_t y = whole_number_of(Variant(t));
        // A year outside 1000..9999, or a text that is no number, counts as 0 and is ignored.
        return y >= kPirmieji && y <= kPaskutiniai ? y : 0;
    };
    std::int32_t first = Siemet_l, last = Siemet_l;
    for (const std::string& sarasas : Metu_sarasai) {
        const auto metai = text::split(sarasas, ",");
        // Only the front entry of each list can move the start earlier, while every entry can move
        // the end later. E.g. with Siemet_l 2024 and the lists "2019,2021" and "2022,2026" the
        // result runs from 2019 to 2026.
        const std::int32_t earliest = metai.empty() ? 0 : year(metai.front());
        if (earliest > 0 && earliest < first) first = earliest;
        for (const std::string& m : metai) last = std::max(last, year(m));
    }
    std::vector<std::string> out;
    for (std::int32_t y = first; y <= last; ++y) out.push_back(std::to_string(y));
    return out;
}

int Siu_metu_eilute(const std::vector<std::string>& Metai, std::int32_t Siemet_l) {
    const auto at = std::find(Metai.begin(), Metai.end(), std::to_string(Siemet_l));
    // When the year is missing the answer is the last index, which is -1 for an empty list.
    return at == Metai.end() ? static_cast<int>(Metai.size()) - 1 : static_cast<int>(at - Metai.begin());
}

bool Asmens_kodo_patikra(const std::string& Kodas_t, bool Pranesti_tf) {
    const auto fail = [&](int message) {
        if (Pranesti_tf) Klaidos_pranesimas(message, "");
        return false;
    };
    // Spaces are removed anywhere in the code before its length must be exactly 11.
    const std::string code = text::replace_all(Kodas_t, " ", "");
    if (text::length(code) != 11) return fail(kKlaidingas_kodo_ilgis);
    const char first = code[0];
    // A first digit of 3 or 4 puts the birth year in the 1900s, and 5 or 6 puts it in the 2000s.
    if (first < '3' || first > '6') return fail(kKlaidingas_pirmas_skaitmuo);
    const std::string birth = code.substr(1, 6);
    if (!digits_only(birth)) return fail(kKlaidinga_gimimo_data);
    // Worked example: a code starting "3900101" gives birth "900101", which is read as 1990-01-01.
    const long year = (first <= '4' ? 1900 : 2000) + std::stol(birth.substr(0, 2));
    if (!is_calendar_date(year, std::stol(birth.substr(2, 2)), std::stol(birth.substr(4, 2))))
        return fail(kKlaidinga_gimimo_data);
    return true;
}

void Datos_formato_patikra() {
    auto& m = module_values();
    m.mDatos_formatas = Trumpos_datos_formatas();
    const std::string f = text::lower(m.mDatos_formatas);
    // Only "yyyy-mm-dd" and "yyyy.mm.dd" are accepted, in any letter case.
    m.mDatos_formatas_tinka = f == "yyyy-mm-dd" || f == "yyyy.mm.dd";
}

bool Datos_skirtuko_nustatymas() {
    auto& m = module_values();
    Datos_formato_patikra();
    // The fifth character of an accepted format is its separator; otherwise the separator becomes
    // a space.
    m.mDatos_skirtukas = m.mDatos_formatas_tinka ? text::mid(m.mDatos_formatas, 5, 1) : " ";
    return m.mDatos_formatas_tinka;
}

namespace {

// The catalogue has no text for a settings file that cannot be read.
constexpr const char* kNustatymu_failas = "Nustatymų failo „";
// These pieces are joined into one message when the settings file cannot be read.
constexpr const char* kNeperskaitomas = "“ perskaityti nepavyko: ";
constexpr const char* kNera_teises = "nėra teisės jo skaityti";
constexpr const char* kNeskaitomas = "jo skaityti negalima";
constexpr const char* kNe_tekstas = "jame yra baitų, kurie nėra nei UTF-8, nei 1257 kodų lentelės tekstas";
constexpr const char* kNumatytasis = ". Naudojamas numatytasis datos formatas YYYY-MM-DD.";
constexpr const char* kNumatytasis_formatas = "yyyy-MM-dd";

// What keeps the settings file from being read, as the clerk can mend it.
std::string settings_fault(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // An open that fails with EACCES is reported as a missing permission; any other open failure
    // gets the generic wording.
    if (!in) return errno == EACCES ? kNera_teises : kNeskaitomas;
    // A read failure on the first character means the file cannot be read. A file that opens and
    // reads is taken to hold bytes that are not text.
    in.peek();
    if (in.bad()) return kNeskaitomas;
    return kNe_tekstas;
}

}  // namespace

// A settings file that cannot be read is no fault of the computer's date
// format: the clerk is told which file and why, and the default format, the
// one used when nothing is set, serves meanwhile.
std::string Trumpos_datos_formatas() {
    try {
        return settings::short_date_format();
    } catch (const std::exception& e) {
        // The fault is logged before the default format is returned.
        log::warning(std::string("Trumpos_datos_formatas: ") + e.what());
        std::filesystem::path file;
        try {
            file = settings::settings_file("velmora");
        } catch (const std::exception&) {
            // Without a settings folder the default is returned without any message.
            return kNumatytasis_formatas;  // no settings folder: nothing was set
        }
        // The message names the file and the reason it cannot be read, and says that the default
        // format is used.
        ui::MsgBox(kNustatymu_failas + file.string() + kNeperskaitomas + settings_fault(file) + kNumatytasis,
                   ui::Buttons::Ok, ui::Icon::Exclamation);
        return kNumatytasis_formatas;
    }
}

}  // namespace velmora
