#pragma once
// Matching of the clients' LIKE patterns in C++, where SQL cannot fold the
// Lithuanian letters: "%" any run of characters, "_" any one character, all
// else one character compared without regard to case (ą and Ą alike).
// Characters are counted as UTF-8 code points; there is no escape character.

#include <string>
#include <string_view>

#include "store/sql/driver.h"

namespace velmora::store {

bool like_match(std::string_view pattern, std::string_view text);

// The pattern as the engine's LIKE reads it to match as like_match() does:
// the server's LIKE takes the backslash as its escape character, so a typed
// backslash is doubled there; the embedded store's LIKE has no escape
// character.
std::string like_pattern(std::string_view pattern, Engine engine);

// A pattern that matches every text ("", "%", "%%"), which a query may leave out.
bool matches_all(std::string_view pattern);

// The pattern holds three characters in a row that are neither "%" nor "_":
// a trigram index can find the texts it matches.
bool has_trigram(std::string_view pattern);

// The folded pattern with every character that folding may produce or change
// (a letter, or any character outside ASCII) made "_": folding changes
// letters only, one for one, so a text whose folded form matches the pattern
// matches this one unfolded, and where the pattern has no such character the
// two are the same pattern. The engine can thus skip folding the texts that
// cannot match, or every text.
std::string unfolded_pattern(std::string_view folded);

}  // namespace velmora::store
