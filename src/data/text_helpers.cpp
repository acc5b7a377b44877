/*
 * Converts store values to numbers or text with null replacements, and tidies typed text:
 * trimming, capitals, name order, line breaks, word splitting, joining and phone lists.
 * Null_pakeitimas is the common converter. whole_number_of and text_of call it and turn its
 * VariantError into 0 or "". Zodzio_atskyrimas returns one word and leaves the rest in
 * module_values().mLikusi_dalis, which it clears on each call.
 */
#include "data/text_helpers.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "data/module_values.h"
#include "platform/text/text.h"

namespace velmora {

namespace {

std::string first_upper(std::string_view s) {
    // Raises the first decoded character, not the first byte.
    auto u = text::decode(s);
    if (!u.empty()) u[0] = text::upper(u[0]);
    return text::encode(u);
}

}  // namespace

Variant Null_pakeitimas(std::int32_t Tipas_l, const Variant& Reiksme_v) {
    if (Reiksme_v.is_null()) {
        // Null becomes 0.0 for type 0, "" for type 1, and false for any other type.
        if (Tipas_l == 0) return Variant(0.0);
        if (Tipas_l == 1) return Variant("");
        return Variant(false);
    }
    if (Tipas_l != 0) return Reiksme_v;
    // A number whose text would be its own digits reads back as itself: the
    // store's IDs come as numbers, and a list of thousands is read per fill.
    if (Reiksme_v.is_number()) {
        const double v = Reiksme_v.to_double();
        // Example: a Long 42 or a double 42.0 returns as 42.0 without going through text; 2.5
        // takes the text road.
        if (Reiksme_v.type() == Variant::Type::Long || (v == std::floor(v) && std::fabs(v) < 1e15))
            return Variant(v);
    }
    try {
        // Blanks, tabs and line feeds do not stop the reading wherever they stand.
        std::string digits;
        // Example: " 1 2" becomes "12" before leading_number reads it.
        for (char c : Reiksme_v.to_string())
            if (c != ' ' && c != '\t' && c != '\n') digits += c;
        return Variant(leading_number(digits));
    } catch (const VariantError&) {
        return Variant(0.0);  // an object has no text form
    }
}

std::int32_t whole_number_of(const Variant& Reiksme_v) {
    try {
        return Null_pakeitimas(0, Reiksme_v).to_long();
    } catch (const VariantError&) {
        return 0;
    }
}

std::string text_of(const Variant& Reiksme_v) {
    try {
        return Null_pakeitimas(1, Reiksme_v).to_string();
    } catch (const VariantError&) {
        return "";
    }
}

std::string padded(std::int32_t number, int digits) {
    char buffer[16];
    // Example: padded(7, 3) gives "007"; a number longer than `digits` keeps all its digits.
    std::snprintf(buffer, sizeof buffer, "%0*d", digits, number);
    return buffer;
}

std::string Pirma_didzioji(const std::string& Tekstas_t, bool Mazosios_tf) {
    std::string t = text::trim(Tekstas_t);
    // With Mazosios_tf, "vILNIUS" gives "Vilnius"; without it, "VILNIUS".
    if (Mazosios_tf) t = text::lower(t);
    return first_upper(t);
}

void Laukelio_pirma_didzioji(const TextProperty& Laukelis) {
    try {
        Laukelis.set(text::trim(Laukelis.get()));
        const std::string t = Laukelis.get();
        if (!t.empty()) Laukelis.set(first_upper(t));
    } catch (const std::exception&) {
        // A field whose text cannot be written keeps it.
    }
}

std::string Vardo_pavardes_sukeitimas(const std::string& Vardas_pavarde_t) {
    const std::string t = text::trim(Vardas_pavarde_t);
    const auto blank = t.find(' ');
    if (blank == std::string::npos) return t;
    // Two blanks join the parts: "A B C" gives "B C  A"; a single word comes back trimmed.
    return text::trim(t.substr(blank + 1)) + "  " + t.substr(0, blank);
}

std::string Eilutes_luzio_keitimas(const std::string& Tekstas_t) {
    const auto at = Tekstas_t.find('\n');
    // Only the first line feed is replaced, and only when at least two characters follow it:
    // "a\nbc" gives "a bc", while "a\nb" stays as it is.
    if (at == std::string::npos || text::length(std::string_view(Tekstas_t).substr(at + 1)) < 2)
        return Tekstas_t;
    return Tekstas_t.substr(0, at) + " " + Tekstas_t.substr(at + 1);
}

std::string Zodzio_atskyrimas(const std::string& Tekstas_t, const std::string& Skirtukas_t, bool Nuo_galo_tf,
                              bool Didziosios_tf) {
    auto& m = module_values();
    m.mLikusi_dalis.clear();
    const std::string t = text::trim(Tekstas_t);
    if (t.empty()) return "";

    auto parts = text::split(t, Skirtukas_t);
    // Example: "x, y, z" split by "," gives "x" and a rest of "y, z"; from the end, it gives "z"
    // and "x, y".
    std::string first = Nuo_galo_tf ? parts.back() : parts.front();
    if (Nuo_galo_tf)
        parts.pop_back();
    else
        parts.erase(parts.begin());

    // A blank separator joins with one blank, not two.
    const std::string joint = Skirtukas_t == " " ? " " : Skirtukas_t + " ";
    std::string rest;
    for (std::size_t i = 0; i < parts.size(); ++i) rest += (i == 0 ? "" : joint) + text::trim(parts[i]);

    if (Didziosios_tf) {
        m.mLikusi_dalis = Pirma_didzioji(rest, false);
        return Pirma_didzioji(first, false);
    }
    m.mLikusi_dalis = rest;
    return text::trim(first);
}

std::string Sujungimas(const std::string& Pirmas_t, const std::string& Antras_t,
                       const std::string& Skirtukas_t) {
    const std::string a = text::trim(Pirmas_t);
    const std::string b = text::trim(Antras_t);
    // An empty side drops the separator: ("a", " ", "") gives "a".
    if (b.empty()) return a;
    if (a.empty()) return b;
    return a + Skirtukas_t + b;
}

std::string Telefonu_formatavimas(const std::string& Telefonai_t) {
    std::string result;
    const auto parts = text::split(text::replace_all(Telefonai_t, " ", ""), ",");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        std::string number = p;
        // "861234567" gives "+37061234567", and so does "61234567". Other numbers stay as they
        // are; blanks are removed and the parts are joined by ", ".
        if (p.size() >= 2 && p.starts_with("86"))
            number = "+370" + p.substr(1);
        else if (p.size() >= 2 && p.starts_with("6"))
            number = "+370" + p;
        result += (i == 0 ? "" : ", ") + number;
    }
    return result;
}

}  // namespace velmora
