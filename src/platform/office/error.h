#pragma once
// The office layer's one error type. Every message names the file it is about.

#include <stdexcept>
#include <string>

namespace velmora::office {

struct Error : std::runtime_error {
    enum class Kind {
        File,          // cannot read or write the file
        Format,        // not a valid document of the expected kind, or damaged
        LegacyFormat,  // a legacy binary file (.doc, .dot, .xls, .xlt, .xlsb)
        NotFound,      // no such table, row, cell or sheet
        Argument,      // a value the operation cannot take
        Suite,         // LibreOffice is missing or failed to convert
        Print,         // neither a printer nor the desktop could take the output
        TooLarge,      // beyond what the system reads: unpacks too far, too many rows or cells
    };
    Kind kind;
    Error(Kind k, const std::string& message) : std::runtime_error(message), kind(k) {}
};

}  // namespace velmora::office
