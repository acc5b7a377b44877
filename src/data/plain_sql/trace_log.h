#pragma once
// The trace log of the plain-SQL executor: entries appended to the file
// Debug/trace.log in the working folder of kind "TMP" (UTF-8, lines ending in
// CR LF; the Debug folder is not created here, so no folder means no log), or
// rows of the table tempuzklausos(uzklausa, tipas, dat) through connection 0.

#include <cstdint>
#include <string>

namespace velmora {

inline constexpr const char* kCrLf = "\r\n";

// Darbo_katalogas("TMP", 2, "") + "/Debug/trace.log".
std::string trace_file_path();
// Appends `text` as it stands; false (logged) when the file cannot be written.
bool append_to_trace_file(const std::string& text);

// Writes one entry. Kur_b 1: the file, the entry line ("[" date "] " when
// Data_tf, "/" user "/ " when Vartotojas_tf and mLogo_vartotojas is set,
// "{coded}" text "{/coded}" when Koduoti_tf, else the text; none for a text
// of "---") and one empty line. Kur_b 2: a row of tempuzklausos with the text
// (its marked pieces decoded) and Tipas_t bound as values and dat = now(); with
// no connection string on connection 0 the entry goes to the file with ": " and
// Tipas_t after the text. Other targets write nothing. With Tikrinti_tf the
// setting "LOG_WR" must be other than "0" (its default).
void Log_irasymas(const std::string& Tekstas_t, std::uint8_t Kur_b, const std::string& Tipas_t,
                  bool Tikrinti_tf, bool Koduoti_tf, bool Data_tf, bool Vartotojas_tf);

}  // namespace velmora
