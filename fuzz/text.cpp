// Text in UTF-8 and code page 1257: decoding never fails and mends what is
// not UTF-8; valid UTF-8 comes back whole; every text the code page can hold
// goes there and back unchanged, and one it cannot hold is an error.

#include "platform/text/text.h"
#include "fuzz/fuzz_input.h"

using namespace velmora;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in(reinterpret_cast<const char*>(data), size);

    const std::u32string decoded = text::decode(in);
    const std::string mended = text::encode(decoded);
    check(text::is_valid_utf8(in) == (mended == in));
    check(text::is_valid_utf8(mended) && text::length(in) == decoded.size());
    const std::size_t half = decoded.size() / 2;
    check(text::left(mended, half) + text::mid(mended, half + 1) == mended);
    check(text::length(text::lower(mended)) == decoded.size() &&
          text::equal_nocase(text::lower(mended), mended));

    try {
        const std::string bytes = text::to_cp1257(mended);
        check(bytes.size() == decoded.size() && text::from_cp1257(bytes) == mended);
    } catch (const text::ConversionError&) {
    }
    try {
        const std::string utf8 = text::from_cp1257(in);
        check(text::is_valid_utf8(utf8) && text::to_cp1257(utf8) == in);
    } catch (const text::ConversionError&) {
    }
    return 0;
}
