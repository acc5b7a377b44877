/*
 * Converts text between UTF-8 and code page 1257 through iconv, and turns every failure into a
 * ConversionError. Both public functions go through convert. It opens a descriptor for the pair of
 * encodings, converts the whole input into a buffer allocated up front, and closes the descriptor
 * on each path before it returns or throws.
 */
#include <cerrno>
#include <iconv.h>

#include "platform/text/text.h"

namespace velmora::text {

namespace {

std::string convert(std::string_view in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw ConversionError(std::string("no conversion from ") + from);
    // Four output bytes per input byte, plus four, leaves room for the longer side: one CP1257
    // byte becomes at most three UTF-8 bytes.
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t src_left = in.size();
    char* dst = out.data();
    std::size_t dst_left = out.size();
    while (src_left > 0) {
        if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1)) {
            const int err = errno;
            // iconv moves src forward and lowers src_left as it converts, so this is the offset of
            // the first byte left unconverted; for example, 10 bytes with 3 left gives 7.
            const std::size_t at = in.size() - src_left;
            iconv_close(cd);
            if (err == EILSEQ || err == EINVAL)
                throw ConversionError(std::string("text has no form in ") + to + " at byte " +
                                      std::to_string(at));
            throw ConversionError("conversion failed");
        }
    }
    iconv_close(cd);
    // dst_left is the part of the buffer iconv did not write.
    out.resize(out.size() - dst_left);
    return out;
}

}  // namespace

std::string to_cp1257(std::string_view utf8) {
    // Invalid UTF-8 is checked first, so it is reported as such and not as a text with no CP1257
    // form.
    if (!is_valid_utf8(utf8)) throw ConversionError("text is not valid UTF-8");
    std::string bytes = convert(utf8, "CP1257", "UTF-8");
    // One byte per letter: iconv drops some characters (the language tags
    // U+E0000..U+E007F) without an error, and a letter lost is no conversion.
    if (bytes.size() != length(utf8)) throw ConversionError("text has no form in CP1257");
    return bytes;
}

std::string from_cp1257(std::string_view bytes) { return convert(bytes, "UTF-8", "CP1257"); }

}  // namespace velmora::text
