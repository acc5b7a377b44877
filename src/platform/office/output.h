#pragma once
// What leaves the office layer for the user: files converted by LibreOffice
// (headless), opened on the desktop or printed.

#include <filesystem>
#include <string_view>

#include "platform/office/error.h"

namespace velmora::office {

// Converts `file` with LibreOffice into `format` in `out_dir` and returns the
// new file's path. `format` is what soffice's --convert-to takes: an extension,
// optionally followed by ":" and an output filter with its options
// ("pdf", "csv:Text - txt - csv (StarCalc):44,34,76,1"). `input_filter`, when
// given, is passed as --infilter. Each run uses a private LibreOffice profile,
// so conversions may run in parallel. Throws Error (Suite) when LibreOffice is
// missing, fails or times out.
std::filesystem::path convert(const std::filesystem::path& file, std::string_view format,
                              const std::filesystem::path& out_dir, std::string_view input_filter = {});

// Hands a saved file to the desktop's program for the user: this stands for
// leaving the document open in the office program. Throws Error (File).
void open_for_user(const std::filesystem::path& file);

// Turns the file into PDF in `working_folder` and sends it to the default
// printer; when no printer is set up, opens the PDF on the desktop so the user
// can print it. Throws Error (Print) when neither can take it, or (Suite) when
// the PDF cannot be made.
void print(const std::filesystem::path& file, const std::filesystem::path& working_folder);

}  // namespace velmora::office
