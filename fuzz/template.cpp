// The document template filler: a template's keys ("//sritis_NAME//")
// replaced by a record's values. On a template of any content, filling works
// or is refused with the office layer's error; where it works, every key, in
// whatever runs the producer split it, gives way to the value and the rest of
// the text stays; the saved document reads back the same.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "fuzz/fuzz_input.h"
#include "platform/office/document.h"
#include "platform/office/package.h"
#include "platform/text/text.h"

using namespace velmora;
using fuzz::check;

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path f = fuzz::scratch_folder("template");
    return f;
}

void build(const std::filesystem::path& file, const std::string& document) {
    office::Package p;
    p.set(
        "[Content_Types].xml",
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"/>)"
        R"(</Types>)");
    p.set(
        "_rels/.rels",
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
        R"(</Relationships>)");
    p.set("word/document.xml", document);
    p.write(file);
}

// A record's value as the filler takes it: text without control characters
// other than tab and line feed, and without "/", so no key can form anew.
std::string value_of(const std::string& raw) {
    std::string out;
    for (char32_t c : text::decode(raw))
        if ((c >= 0x20 && c != U'/' && c != 0xFFFD) || c == U'\t' || c == U'\n') out += text::encode(c);
    return out;
}

// Every occurrence of `key` replaced, paragraph by paragraph, from the left.
std::string replaced(const std::string& text, const std::string& key, const std::string& value, int& count) {
    std::string out;
    std::size_t i = 0;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, i)) {
        out += text.substr(i, at - i) + value;
        i = at + key.size();
        ++count;
    }
    return out + text.substr(i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.byte();
    std::string name = value_of(in.text());
    std::erase_if(name, [](char c) { return c == '\n' || c == '\t'; });
    const std::string key = "//sritis_" + name + "//";
    const std::string value = value_of(in.text());
    const auto file = folder() / "in.dotx";
    if (mode & 1)
        std::ofstream(file, std::ios::binary | std::ios::trunc) << in.rest();
    else
        build(file, in.rest());

    try {
        office::Document doc = office::Document::from_template(file);
        const std::string before = doc.text();
        int expected = 0;
        const std::string after = replaced(before, key, value, expected);
        check(doc.replace_all(key, value) == expected);
        check(doc.text() == after);
        check(!doc.contains(key));
        if (!(mode & 2)) return 0;
        const auto saved = folder() / "out.docx";
        doc.save(saved);
        check(office::Document::from_template(saved).text() == after);
    } catch (const office::Error&) {
    }
    return 0;
}
