#pragma once
// An Open Packaging Conventions package (.docx, .xlsx and their templates): a
// zip archive of named parts. Parts are held in memory in archive order.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office/error.h"

namespace velmora::office {

class Package {
  public:
    // Reads every part. Refuses archives beyond the limits below, checked
    // while unpacking (a part's stated size is not trusted), so that a hostile
    // file cannot exhaust memory. Throws Error (File, Format, LegacyFormat,
    // TooLarge).
    static Package read(const std::filesystem::path& file);

    // Writes the archive next to `file` and moves it into place, so a failed
    // write never leaves a half-written file under the final name. A new
    // file is its owner's alone (0600); one that was there keeps its mode.
    void write(const std::filesystem::path& file) const;

    bool has(std::string_view name) const;
    // Part names without a leading "/", as stored in the archive.
    std::vector<std::string> names() const;
    // Throws Error (Format) when the part is missing.
    const std::string& get(std::string_view name) const;
    // Adds the part at the end, or replaces it in place.
    void set(std::string_view name, std::string content);
    void remove(std::string_view name);

    // What an import workbook or a template can be: parts, their unpacked
    // size in all, and how many times its packed size a part may unpack to
    // (ordinary parts compress some tens of times; a part of 1 MiB or less may
    // compress as it likes).
    static constexpr std::size_t max_parts = 10000;
    static constexpr std::size_t max_total_size = std::size_t{256} << 20;
    static constexpr std::size_t max_ratio = 200;
    static constexpr std::size_t ratio_free_size = std::size_t{1} << 20;

  private:
    void write_archive(const std::filesystem::path& file) const;

    struct Part {
        std::string name;
        std::string content;
    };
    std::vector<Part> parts_;
    std::filesystem::path source_;  // for messages
};

}  // namespace velmora::office
