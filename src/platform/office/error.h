#pragma once
// The office layer's one error type. Every message names the file it is about.

#include <stdexcept>
#include <string>
#include <system_error>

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
    // The system's answer behind a file that could not be written (no room
    // on the disk, no right to the folder), when the system gave one.
    std::error_code cause;
    Error(Kind k, const std::string& message, std::error_code c = {})
        : std::runtime_error(message), kind(k), cause(c) {}
};

}  // namespace velmora::office
