#pragma once
// Marked-text encoding: every character becomes a block of seven decimal
// digits (its code in code page 1257 times its position, plus a fixed offset);
// an encoded piece inside a longer text stands between "{coded}" and
// "{/coded}". This is a reversible marking that keeps texts out of plain
// sight in a log, not protection: nothing secret may rely on it.

#include <cstdint>
#include <string>

namespace velmora {

// Finds the text between `Pradzia_t` and `Pabaiga_t` (letter case ignored).
// Mode 1: that text. Mode 2: the whole text with it replaced by `Naujas_t`.
// Mode 3: the whole text with the markers and their inside replaced by
// `Naujas_t`. Other modes: "". Markers not found as required: `Tekstas_t` when
// `Palikti_tf`, else "". End search 2 looks for the end marker after the start
// marker; any other value from the start of the text.
std::string Tarp_zymiu(std::uint8_t Rezimas_b, const std::string& Tekstas_t, const std::string& Pradzia_t,
                       const std::string& Pabaiga_t, const std::string& Naujas_t, bool Palikti_tf,
                       std::uint8_t Paieska_b);

// Mode 0 encodes, mode 1 decodes, other modes give "". No character is lost:
// positions count from 1 again after every 39,062 blocks, so that every block
// fits in seven digits however long the text, and a character outside code
// page 1257 travels as four blocks (a code of 256, then its code point in three
// bytes). Texts of up to 39,062 characters of the code page encode exactly as
// blocks of code x position + offset.
std::string Teksto_kodavimas(std::uint8_t Rezimas_b, const std::string& Tekstas_t);

// Replaces the first ten "{coded}"..."{/coded}" pieces of the text (markers in
// any letter case) by their decoded contents. A broken piece (no end marker,
// or the first end marker before the first start marker) stops the decoding:
// the text comes back with the pieces before it decoded and the rest as it is.
std::string Koduotu_daliu_atkodavimas(const std::string& Tekstas_t);

}  // namespace velmora
