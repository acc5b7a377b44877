// The connection-string parser. Any text parses or is refused as an error;
// keys come out lower-case and trimmed; settings written back in the form the
// parser documents (a value with a ";" or a quote in quotes, doubled inside)
// read back the same.

#include "fuzz/fuzz_input.h"
#include "platform/ado/provider.h"

using namespace velmora;
using fuzz::check;

namespace {

std::string quoted(const std::string& value) {
    std::string out = "\"";
    for (char c : value) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ado::ConnectionString parsed;
    try {
        parsed = ado::ConnectionString::parse(text);
    } catch (const ado::Error&) {
        return 0;
    }
    check(parsed.text == text);
    std::string written;
    for (const auto& [key, value] : parsed.settings) {
        check(!key.empty() && key.find_first_of("=;") == std::string::npos);
        for (char c : key) check(!(c >= 'A' && c <= 'Z'));
        check(key.front() != ' ' && key.front() != '\t' && key.back() != ' ' && key.back() != '\t');
        check(parsed.get(key) == value);
        written += key + "=" + quoted(value) + ";";
    }
    const ado::ConnectionString again = ado::ConnectionString::parse(written);
    check(again.settings == parsed.settings);
    return 0;
}
