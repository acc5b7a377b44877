/*
 * Shortens messages for display. for_message walks the text as alternating runs of non-blank bytes
 * and of blanks, and shortens each long run with cut. If the joined result is still too long, it
 * is cut as a whole.
 */
#include "platform/text/message.h"

namespace velmora::text {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Continuation bytes have the form 10xxxxxx; cut moves its two ends off them.
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `head` and last `tail` bytes of `s` (moved onto whole
// characters) with "…" between.
std::string cut(std::string_view s, std::size_t head, std::size_t tail) {
    while (head > 0 && continuation(s[head])) --head;
    std::size_t from = s.size() - tail;
    while (from < s.size() && continuation(s[from])) ++from;
    return std::string(s.substr(0, head)) + "…" + std::string(s.substr(from));
}

}  // namespace

std::string for_message(std::string_view message) {
    std::string out;
    std::size_t i = 0;
    while (i < message.size()) {
        std::size_t end = i;
        while (end < message.size() && !blank(message[end])) ++end;
        const std::string_view run = message.substr(i, end - i);
        // With kLongestRun at 256, a long run keeps its first 160 and last 64 bytes, or fewer
        // where a character boundary moves the ends.
        if (run.size() > kLongestRun)
            out += cut(run, kLongestRun * 5 / 8, kLongestRun / 4);
        else
            out += run;
        while (end < message.size() && blank(message[end])) out += message[end++];
        i = end;
    }
    // Keeps 12288 bytes from the start and 4096 from the end of the 16384 allowed.
    if (out.size() > kLongestMessage) return cut(out, kLongestMessage * 3 / 4, kLongestMessage / 4);
    return out;
}

}  // namespace velmora::text
