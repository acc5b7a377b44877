#pragma once
// Office files for tests, built as real packages, and LibreOffice as the
// independent reader of what the project wrote.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/desktop.h"
#include "support/temp_dir.h"

namespace velmora::testing {

// A fresh folder under the temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline constexpr const char* word_ns = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Builders of a Word body's XML (prefix w), for write_word_file.
namespace word_xml {
// A run of `text`, with the run properties `props` when given.
inline std::string run(std::string_view text, std::string_view props = {}) {
    return "<w:r>" + (props.empty() ? std::string() : "<w:rPr>" + std::string(props) + "</w:rPr>") +
           R"(<w:t xml:space="preserve">)" + std::string(text) + "</w:t></w:r>";
}
inline std::string para(std::string_view inner) {
    return "<w:p>" + std::string(inner) + "</w:p>";
}
// A cell of one paragraph holding `text` as one run (none when empty).
inline std::string cell(std::string_view text, std::string_view props = {}) {
    return "<w:tc>" + para(text.empty() ? "" : run(text, props)) + "</w:tc>";
}
inline std::string row(std::initializer_list<std::string_view> texts) {
    std::string out = "<w:tr>";
    for (auto t : texts) out += cell(t);
    return out + "</w:tr>";
}
inline std::string table(std::string_view rows, int columns) {
    std::string grid;
    for (int i = 0; i < columns; ++i) grid += "<w:gridCol/>";
    return "<w:tbl><w:tblGrid>" + grid + "</w:tblGrid>" + std::string(rows) + "</w:tbl>";
}
}  // namespace word_xml

// A minimal Word package: `body` is the XML inside <w:body> (prefix w).
// `as_template` gives the main part the template's content type (.dotx).
void write_word_file(const std::filesystem::path& file, std::string_view body, bool as_template);

// A minimal workbook: one worksheet part per entry of `sheets` (the XML inside
// <sheetData>), named by `names`, with optional `state` per sheet ("" visible).
struct SheetSpec {
    std::string name;
    std::string data;  // rows inside <sheetData>
    std::string state;
};
void write_workbook_file(const std::filesystem::path& file, const std::vector<SheetSpec>& sheets,
                         bool as_template, std::string_view styles_xml = {},
                         std::string_view shared_strings = {}, bool date1904 = false);

// One part of a package, as stored.
std::string read_part(const std::filesystem::path& file, std::string_view part);

// Converts with LibreOffice into `format` in a folder of its own under `work`
// and returns the converted file's content. Fails the test (throws) when
// LibreOffice is missing: CI installs it.
std::string libreoffice_read(const std::filesystem::path& file, std::string_view format,
                             const std::filesystem::path& work);

// Records what would have been opened or printed.
class RecordingDesktop : public shell::DesktopService {
  public:
    bool has_printer = false;
    bool desktop_works = true;
    std::vector<std::filesystem::path> opened, printed;
    void open(const std::filesystem::path& file) override;
    bool print(const std::filesystem::path& file) override;
};

// Installs a recording desktop for the scope of a test.
class DesktopScope {
  public:
    DesktopScope();
    ~DesktopScope();
    RecordingDesktop& desktop() { return *desktop_; }

  private:
    std::shared_ptr<RecordingDesktop> desktop_;
    std::shared_ptr<shell::DesktopService> previous_;
};

}  // namespace velmora::testing
