/*
 * Runs LibreOffice headless to convert a file, and hands files to the desktop for opening or
 * printing. convert makes its paths absolute and deletes any old copy of the expected output. It
 * then runs soffice with a throwaway profile folder, which Profile owns for the length of the
 * call, and waits no longer than the timeout. Success needs both a zero exit code and the
 * predicted target file. print makes a PDF through convert and tries the desktop's printer,
 * falling back to opening the PDF. Shell errors are re-thrown as office Errors of a matching kind.
 */
#include "platform/office/output.h"

#include <stdlib.h>

#include <cctype>
#include <cstdio>

#include "platform/shell/desktop.h"
#include "platform/shell/process.h"

namespace velmora::office {

namespace {

// Passed to shell::run; a run that takes longer comes back with timed_out set, and convert then
// throws Suite.
constexpr std::chrono::seconds conversion_timeout{300};

std::string file_url(const std::filesystem::path& path) {
    std::string out = "file://";
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            // "%%%02X" writes a "%" and two hex digits, and hex[4] holds those three characters
            // plus the terminator.
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// A private LibreOffice profile, removed when the conversion ends.
class Profile {
  public:
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer; on
    // success it holds the name of the folder that was created.
    Profile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-lo-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw Error(Error::Kind::Suite, "Cannot make a folder for LibreOffice in " +
                                                std::filesystem::temp_directory_path().string());
        path_ = pattern;
    }
    // Removes the folder and everything LibreOffice wrote into it. The error_code overload keeps
    // the destructor from throwing, so a folder that cannot be removed is simply left behind.
    ~Profile() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // With copying disabled, exactly one object removes a given folder.
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace

std::filesystem::path convert(const std::filesystem::path& file, std::string_view format,
                              const std::filesystem::path& out_dir, std::string_view input_filter) {
    if (!shell::find_program("soffice"))
        throw Error(Error::Kind::Suite,
                    "LibreOffice (soffice) is not installed; cannot convert \"" + file.string() + "\"");
    std::error_code ec;
    // A failure to make the path absolute and a missing regular file both report File not found.
    auto source = std::filesystem::absolute(file, ec);
    if (ec || !std::filesystem::is_regular_file(source))
        throw Error(Error::Kind::File, "File not found: " + file.string());
    // Errors are ignored here. If the output folder is missing, that shows up later as a missing
    // target.
    std::filesystem::create_directories(out_dir, ec);
    auto out = std::filesystem::absolute(out_dir, ec);
    // The extension is the part of format before the first ":". For "csv:Text - txt - csv
    // (StarCalc):44,34,76,1" it is "csv", so the predicted target is out/<stem>.csv, which is the
    // file the check after the run looks for.
    std::string extension(format.substr(0, format.find(':')));
    auto target = out / (source.stem().string() + "." + extension);
    // Removing an old target keeps a file from an earlier run from passing the existence check
    // after this run.
    std::filesystem::remove(target, ec);

    // The profile lives until convert returns or throws, so its folder outlasts the soffice
    // process.
    Profile profile;
    // -env:UserInstallation takes a URL rather than a path, which is why file_url is used.
    std::vector<std::string> argv{"soffice",       "-env:UserInstallation=" + file_url(profile.path()),
                                  "--headless",    "--norestore",
                                  "--nolockcheck", "--nodefault"};
    if (!input_filter.empty()) argv.push_back("--infilter=" + std::string(input_filter));
    argv.insert(argv.end(), {"--convert-to", std::string(format), "--outdir", out.string(), source.string()});
    shell::ProcessOptions options;
    options.timeout = conversion_timeout;
    shell::ProcessResult r;
    try {
        r = shell::run(argv, options);
    } catch (const shell::Error& e) {
        throw Error(Error::Kind::Suite,
                    "LibreOffice could not be started to convert \"" + file.string() + "\": " + e.what());
    }
    if (r.timed_out)
        throw Error(Error::Kind::Suite,
                    "LibreOffice did not finish converting \"" + file.string() + "\" in time");
    // Exit code and target file are checked together, and soffice's output is added to the
    // message.
    if (r.exit_code != 0 || !std::filesystem::is_regular_file(target))
        throw Error(Error::Kind::Suite, "LibreOffice could not convert \"" + file.string() + "\" to " +
                                            std::string(format) + ": " + r.output);
    return target;
}

// Only shell::Error is translated, into the File kind.
void open_for_user(const std::filesystem::path& file) {
    try {
        shell::desktop().open(file);
    } catch (const shell::Error& e) {
        throw Error(Error::Kind::File, e.what());
    }
}

// If convert throws Suite, nothing is printed or opened. The PDF stays in working_folder
// afterwards.
void print(const std::filesystem::path& file, const std::filesystem::path& working_folder) {
    auto pdf = convert(file, "pdf", working_folder);
    std::string printer_problem;
    try {
        // print returning false means no printer is set up. A thrown error is kept the same way,
        // as printer_problem, so both cases fall through to opening the PDF.
        if (shell::desktop().print(pdf)) return;
        printer_problem = "no printer is set up";
    } catch (const shell::Error& e) {
        printer_problem = e.what();
    }
    try {
        // Print is thrown only when printing and opening have both failed; its message carries
        // both reasons.
        shell::desktop().open(pdf);
    } catch (const shell::Error& e) {
        throw Error(Error::Kind::Print, "Cannot print \"" + file.string() + "\": " + printer_problem +
                                            ", and the desktop could not show \"" + pdf.string() + "\" (" +
                                            e.what() + ")");
    }
}

}  // namespace velmora::office
