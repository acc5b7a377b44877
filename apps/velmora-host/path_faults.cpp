/*
 * Turns a path or library that could not be reached into a short reason that names the folder at
 * fault. path_fault first asks files::stop_on_the_way for a point where the path cannot be
 * followed, and blames that point as a file or as a folder the user may not enter. Otherwise it
 * maps the errno value in `error` to a message about the nearest existing folder above the path.
 * library_fault checks the library's status, kind and read right itself and sends the matching
 * error through path_fault. It hands on the loader's own text only when all three checks pass.
 */
#include "path_faults.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/path_way.h"

namespace velmora::host {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) {
    return "„" + path.string() + "“";
}

// The nearest folder above `path` that is there.
fs::path nearest_folder(const fs::path& path) {
    // Climbs from the absolute path's parent until it reaches a directory; has_relative_path stops
    // the climb at the root. For "/a/b/c.db" with only "/a" present the answer is "/a"; with
    // nothing present it is "/". A failed is_directory is kept in ec and counts as not a
    // directory.
    fs::path folder = fs::absolute(path).parent_path();
    std::error_code ec;
    while (folder.has_relative_path() && !fs::is_directory(folder, ec)) folder = folder.parent_path();
    return folder;
}

}  // namespace

std::string path_fault(const fs::path& path, std::error_code error, bool making) {
    // A stop found on the way takes precedence over `error`, whatever its value.
    if (const fs::path stop = files::stop_on_the_way(path); !stop.empty()) {
        std::error_code ec;
        if (!fs::is_directory(stop, ec)) return quoted(stop) + " yra failas, o ne aplankas";
        return "jūsų naudotojui neleidžiama patekti į aplanką " + quoted(stop);
    }
    const fs::path folder = nearest_folder(path);
    switch (error.value()) {
        case EACCES:
        case EPERM:
            // `making` decides whether a refused right is told as writing into the nearest folder
            // or as reading the path itself.
            return making ? "jūsų naudotojui neleidžiama rašyti į aplanką " + quoted(folder)
                          : "jūsų naudotojui neleidžiama jo skaityti";
        case EROFS:
            return "aplankas " + quoted(folder) + " yra tik skaitomame diske";
        case ENOSPC:
        case EDQUOT:
            return "diske, kuriame yra aplankas " + quoted(folder) + ", nebėra vietos";
        case ENOTDIR:
            return "kelyje vietoj aplanko yra failas";
        case EEXIST:
            return quoted(path) + " yra failas, o ne aplankas";
        case EISDIR:
            return quoted(path) + " yra aplankas, o ne failas";
        case ENOENT:
            return quoted(path) + " nėra";
        default:
            // Any other value falls back to the system's own text for the number.
            return std::strerror(error.value());
    }
}

std::string library_fault(const fs::path& library, const std::string& said) {
    std::error_code ec;
    const fs::file_status status = fs::status(library, ec);
    // A failed status passes its own code on; a status that worked but finds nothing becomes
    // ENOENT, so both cases are told as a missing path.
    if (ec || !fs::exists(status))
        return path_fault(library, ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory),
                          false);
    if (fs::is_directory(status))
        return path_fault(library, std::make_error_code(std::errc::is_a_directory), false);
    // access sets errno on failure, and that errno becomes the reason.
    if (::access(library.c_str(), R_OK) != 0)
        return path_fault(library, {errno, std::generic_category()}, false);
    // Reached only when the file exists, is no directory and is readable, so the fault lies in the
    // file's content.
    return "failas sugadintas arba ne šios programos versijos: " + said;
}

}  // namespace velmora::host
