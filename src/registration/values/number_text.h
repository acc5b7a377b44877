#pragma once
// The record number as text, apart from the window's controls: composing it,
// its display forms, splitting it, and reading the answer of the next-number
// query. The window (record_number.cpp, next_number.cpp) moves the parts
// between these and its number controls.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::registration {

// Number-format flags stored with a record (`Numerio_pozymiai_l`). Any value
// other than 0 makes a stored number free-form when it is split.
inline constexpr std::int32_t kLaisva_forma = 1;   // free-form number
inline constexpr std::int32_t kBe_bylos = 2;       // no case-file index
inline constexpr std::int32_t kPo_bruksnelio = 8;  // the free text is all after the first "-"

// The text after the first "-"; the whole text when it has none.
std::string Tekstas_po_bruksnelio(std::string_view Tekstas_t);

// Display form of a listed number: mode 0 as it stands, 1 (free form) the text
// after its first "-", 2 (kind 32) with a closing "." ; "" for an empty text or
// another mode.
std::string Numerio_rodinys(const std::string& Numeris_t, std::int32_t Rezimas_l);

// A text ending in exactly one added "." unless it ends in one already.
std::string with_closing_point(std::string text);

// Format "00#": a whole number shown with at least three digits (the
// record number, a list item's ID and popularity, a number part of a listed
// or imported number). A text that is not a whole number comes back as it
// stands.
std::string three_digits(long long n);
std::string three_digits(const std::string& text);

// What the number controls hold, as far as the composition reads them.
struct NumberControls {
    std::int32_t register_number = 0;  // Registru_numeriai_l of the kind
    bool with_prefix = false;          // Su_registro_numeriu_tf
    bool supply = false;               // kind 32
    bool free_form = false;            // Laisvas_numeris_tf
    std::string free_text;             // t_Laisvas_indeksas
    std::string number;                // t_Iraso_numeris
    bool sub_shown = false;            // t_Indeksiukas visible
    std::string sub;                   // t_Indeksiukas
    bool case_shown = false;           // b_Bylos_numeris visible
    std::string case_index;            // b_Bylos_numeris
};
struct ComposedNumber {
    std::string text;
    std::int32_t flags = 0;
};
ComposedNumber compose_number(const NumberControls& c);

// A number text split into its parts (flags as stored with the record).
struct SplitNumber {
    std::string case_index;    // C: the third "-" part, one closing "." removed
    std::string main;          // the number part (free form: the free text)
    std::string free_text;     // free form: what t_Laisvas_indeksas shows
    bool has_slash = false;    // the number part held a "/"
    std::string slash_first;   // the number part before its first "/"
    std::string slash_second;  // and after it, up to a second "/"
};
SplitNumber split_number(const std::string& Numeris_t, std::int32_t flags, bool supply);

// The next number, read from the answer of the number query.
struct NextNumber {
    bool refused = false;  // kind 32 answered a negative value
    std::int32_t number = 0;
    std::int32_t sub = 0;
    enum class Sub { Unchanged, None, Has } has_sub = Sub::Unchanged;
};
// "0" (and "") gives 1; N gives N + 1; "-N" N/1; "-N/M" N/(M+1). A positive
// answer ignores any "/".
NextNumber next_number_from(const std::string& answer, bool supply);

// The main number and sub-number of a number text: its leading number and the
// leading number after its first "/" (0 when none). "007/2-1.1" gives 7 and 2.
struct MainAndSub {
    std::int32_t main = 0;
    std::int32_t sub = 0;
};
MainAndSub main_and_sub(const std::string& text);

// What a number text sorts by: every run of digits zero-padded to ten, so
// that numbers and sub-numbers order as numbers ("1-001/10" after "1-001/9").
std::string number_sort_key(std::string_view text);

}  // namespace velmora::registration
