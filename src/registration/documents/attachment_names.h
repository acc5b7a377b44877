#pragma once
// Names of attachments: the Latin form of a name, the stored name on the FTP
// server and the pattern that recognises it, the server folder, and the name
// of a local copy.

#include <cstdint>
#include <string>

namespace velmora {

// The 18 Lithuanian letters replaced by Latin ones (ą→a, Č→C ...).
std::string Delietuvizacija(const std::string& Vardas_t);

// The attach dialog's filter.
std::string Failu_filtras();

// t_ 0: the folder of stored files on the FTP server (sub-folder subdir_);
// t_ 1: the address of the stored file file_; other values "".
std::string Get_Image_DirOrFile(std::uint8_t t_, const std::string& subdir_, const std::string& file_);

// The text after the last "\" or "/".
std::string last_component(const std::string& path);

// The file name of a path: with its extension, as a stored-name pattern
// (stem, "?????", extension), or without its extension.
std::string Falo_vardas_atskirai(const std::string& Pilnas_vardas_t, bool Pletinys_tf, bool FTP_kauke_tf);

// The stored name of a file attached as `display_name` with the number N
// (1000..9999): Latin letters, stem "_" N "." extension, every character a
// file name cannot hold turned into "_". A name without "." gets no extension.
std::string stored_name(const std::string& display_name, int number);

// A file name with "?????" before its last "." (at its end without one).
std::string name_mask(const std::string& file_name);

// The stored name fits the display name: the cleaned stem, any five
// characters, the extension. Only those five are wild; the name's own
// characters ("[", "#", "*" among them) compare as they are.
bool fits_stored_name(const std::string& stored, const std::string& display_name);

// A name from outside (the record's path list, written by other users) made
// safe as one local file name: its last component over "/" and "\", control
// characters removed; "" when nothing usable is left ("." and ".." included).
std::string safe_file_name(const std::string& name);

// Types the desktop would run as a program rather than open as a document.
bool runs_as_program(const std::string& file_name);

}  // namespace velmora
