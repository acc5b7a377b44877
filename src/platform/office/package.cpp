/*
 * Reads an OPC zip with libzip into an in-memory list of named parts, and writes that list back as
 * a new archive. read rejects legacy compound files first. It then unpacks each entry while
 * enforcing a per-part ratio limit and a total budget, counted from the bytes actually read. write
 * creates a new file privately before libzip replaces it, and removes that file again if the
 * archive cannot be written. Lookups are linear scans of parts_ by exact name, and set keeps a
 * replaced part's position, so archive order survives a read and write.
 */
#include "platform/office/package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "platform/files/private_files.h"

namespace velmora::office {

namespace {

// Turns a zip_open error code into text through a zip_error_t, which has to be initialised before
// use and finished afterwards.
std::string zip_message(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
}

// A legacy binary Office file is a compound file, which starts with this signature.
bool is_compound_file(const std::filesystem::path& file) {
    // head starts zeroed. A file shorter than eight bytes leaves gcount below eight and so never
    // matches.
    std::ifstream in(file, std::ios::binary);
    unsigned char head[8] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static constexpr unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    return in.gcount() == sizeof head && std::equal(head, head + 8, signature);
}

// zip_discard closes an archive without writing anything, so an archive dropped by an exception
// leaves the file untouched. On success write_archive calls zip_close itself.
struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

}  // namespace

Package Package::read(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw Error(Error::Kind::File, "File not found: " + file.string());
    // Checked before zip_open, so a legacy file gets its own error kind instead of the
    // not-an-OOXML message.
    if (is_compound_file(file))
        throw Error(Error::Kind::LegacyFormat,
                    "\"" + file.string() + "\" is a legacy binary Office file, which cannot be read");

    int code = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(file.c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        // NOZIP and INCONS mean the file is not a usable zip and give Format. Other codes, such as
        // a read failure, give File with libzip's text.
        if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
            throw Error(Error::Kind::Format, "\"" + file.string() + "\" is not an Office Open XML file");
        throw Error(Error::Kind::File, "Cannot open \"" + file.string() + "\": " + zip_message(code));
    }

    // zip_get_num_entries returns -1 on error. The count includes folder entries, so they also
    // count against max_parts.
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > max_parts)
        throw Error(Error::Kind::Format, "\"" + file.string() + "\" has too many parts");

    Package package;
    package.source_ = file;
    std::size_t total = 0;
    // Only builds the Error; callers throw what it returns.
    const auto too_large = [&](const std::string& why) {
        return Error(Error::Kind::TooLarge, "\"" + file.string() + "\" is too large to open: " + why);
    };
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0)
            throw Error(Error::Kind::Format, "\"" + file.string() + "\" is damaged");
        std::string name = st.name ? st.name : "";
        // Folder entries carry no content and are neither stored nor counted.
        if (name.empty() || name.back() == '/') continue;  // folder entries
        if (!(st.valid & ZIP_STAT_COMP_SIZE))
            throw Error(Error::Kind::Format, "\"" + file.string() + "\" is damaged");

        // What this part may unpack to; the stated size only refuses early.
        const std::size_t packed = static_cast<std::size_t>(st.comp_size);
        // The comparison avoids overflow in packed * max_ratio, because at that size the product
        // would reach the whole budget anyway. With packed 1 KiB, 204,800 is below
        // ratio_free_size, so the limit is 1 MiB. With packed 10 KiB the limit is 2,048,000 bytes.
        // From about 1.28 MiB packed, the limit is the whole 256 MiB.
        const std::size_t by_ratio = packed >= max_total_size / max_ratio
                                         ? max_total_size
                                         : std::max(ratio_free_size, packed * max_ratio);
        // Cannot underflow: a part is added to total only after its content stayed within limit,
        // which is at most room, so total never exceeds max_total_size.
        const std::size_t room = max_total_size - total;
        const std::size_t limit = std::min(by_ratio, room);
        // Blames the whole archive when size exceeds what is left of the budget, and the ratio
        // otherwise. max_total_size >> 20 gives 256 for the message.
        const auto refuse = [&](std::size_t size) {
            if (size > room)
                return too_large("it unpacks to more than " + std::to_string(max_total_size >> 20) + " MiB");
            return too_large("part " + name + " unpacks to more than " + std::to_string(max_ratio) +
                             " times its packed size");
        };
        // The stated size is used only to refuse early; the read loop below enforces the limit on
        // real bytes.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > limit) throw refuse(static_cast<std::size_t>(st.size));

        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
            zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0), zip_fclose);
        if (!entry)
            throw Error(Error::Kind::Format, "\"" + file.string() + "\": cannot read part " + name + ": " +
                                                 zip_strerror(archive.get()));
        std::string content;
        // The reservation is bounded by limit, since a larger stated size was already refused.
        content.reserve((st.valid & ZIP_STAT_SIZE) ? static_cast<std::size_t>(st.size) : 0);
        char buffer[1 << 16];
        for (;;) {
            const zip_int64_t got = zip_fread(entry.get(), buffer, sizeof buffer);
            if (got < 0)
                throw Error(Error::Kind::Format, "\"" + file.string() + "\": part " + name + " is damaged");
            if (got == 0) break;
            // Written as a subtraction so it cannot overflow. content.size() never exceeds limit
            // after an append, so the subtraction cannot underflow either.
            if (static_cast<std::size_t>(got) > limit - content.size())
                throw refuse(content.size() + static_cast<std::size_t>(got));
            content.append(buffer, static_cast<std::size_t>(got));
        }
        // A stated size that differs from the bytes actually read counts as damage.
        if ((st.valid & ZIP_STAT_SIZE) && content.size() != st.size)
            throw Error(Error::Kind::Format, "\"" + file.string() + "\": part " + name + " is damaged");
        total += content.size();
        package.parts_.push_back({std::move(name), std::move(content)});
    }
    return package;
}

namespace {

// A new document holds the user's records: it is made the owner's alone
// (libzip takes the umask's mode for a new file and keeps an existing file's).
bool created_private(const std::filesystem::path& file) {
    // Returns true only when open_private gave a descriptor, which is closed at once. The file it
    // leaves is the one write later chmods, or removes on failure.
    const int fd = files::open_private(file, O_WRONLY | O_EXCL);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

// The file is created before the archive is written, so failure removes only a file this call
// made, never an existing document. chmod then sets owner read and write on the file now under
// that name; its result is ignored.
void Package::write(const std::filesystem::path& file) const {
    const bool created = created_private(file);
    try {
        write_archive(file);
    } catch (...) {
        std::error_code ec;
        if (created) std::filesystem::remove(file, ec);
        throw;
    }
    if (created) ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
}

void Package::write_archive(const std::filesystem::path& file) const {
    // libzip builds the archive in a temporary file beside the target and
    // renames it over the target only when the whole archive was written.
    int code = 0;
    // ZIP_TRUNCATE starts from an empty archive even when the file exists, so the result holds
    // exactly parts_ in their order.
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive)
        throw Error(Error::Kind::File, "Cannot write \"" + file.string() + "\": " + zip_message(code));
    for (const Part& part : parts_) {
        // With freep 0, libzip neither copies nor frees the buffer. Each part's content must
        // therefore stay untouched until zip_close, which holds here because the method is const.
        zip_source_t* source = zip_source_buffer(archive.get(), part.content.data(), part.content.size(), 0);
        if (!source || zip_file_add(archive.get(), part.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A source that zip_file_add refused is still ours to free; one it accepted belongs to
            // the archive.
            if (source) zip_source_free(source);
            throw Error(Error::Kind::File,
                        "Cannot write \"" + file.string() + "\": " + zip_strerror(archive.get()));
        }
    }
    // zip_close does the actual writing. On failure the archive stays open and the unique_ptr
    // discards it. The cause carries errno only when libzip reports a system error.
    if (zip_close(archive.get()) != 0) {
        zip_error_t* error = zip_get_error(archive.get());
        const std::error_code cause =
            zip_error_system_type(error) == ZIP_ET_SYS
                ? std::error_code(zip_error_code_system(error), std::generic_category())
                : std::error_code();
        throw Error(Error::Kind::File,
                    "Cannot write \"" + file.string() + "\": " + zip_strerror(archive.get()), cause);
    }
    // A successful zip_close has already freed the archive, so release keeps zip_discard from
    // running on it.
    archive.release();  // closed
}

// Names are compared exactly as stored, with no leading "/", so "/word/document.xml" finds
// nothing.
bool Package::has(std::string_view name) const {
    return std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) { return p.name == name; });
}

std::vector<std::string> Package::names() const {
    std::vector<std::string> out;
    for (const Part& p : parts_) out.push_back(p.name);
    return out;
}

// Returns a reference into parts_, which set (when it appends) and remove can invalidate.
const std::string& Package::get(std::string_view name) const {
    for (const Part& p : parts_)
        if (p.name == name) return p.content;
    throw Error(Error::Kind::Format,
                "\"" + source_.string() + "\" lacks its part " + std::string(name) + " and cannot be read");
}

// Replaces the first part with that name in place; otherwise appends, which puts the part last in
// the written archive.
void Package::set(std::string_view name, std::string content) {
    for (Part& p : parts_)
        if (p.name == name) {
            p.content = std::move(content);
            return;
        }
    parts_.push_back({std::string(name), std::move(content)});
}

// Erases every part with that name, and does nothing when there is none.
void Package::remove(std::string_view name) {
    std::erase_if(parts_, [&](const Part& p) { return p.name == name; });
}

}  // namespace velmora::office
