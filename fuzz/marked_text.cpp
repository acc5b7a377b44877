// The marked-text encoding. Any text encodes into blocks of seven digits and
// decodes back to itself (invalid UTF-8 mended first); any text decodes,
// marked pieces of a log line included, without a fault.

#include "data/plain_sql/marked_text.h"
#include "fuzz/fuzz_input.h"
#include "platform/text/text.h"

using namespace velmora;
using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.byte();
    const std::string a = in.text(), b = in.text(), c = in.text();
    const std::string t = in.rest();

    const std::string mended = text::encode(text::decode(t));
    const std::string coded = Teksto_kodavimas(0, mended);
    check(coded.size() % 7 == 0 && coded.find_first_not_of("0123456789") == std::string::npos);
    check(Teksto_kodavimas(1, coded) == mended);
    check(Koduotu_daliu_atkodavimas(a + "{coded}" + coded + "{/coded}" + b) ==
              Koduotu_daliu_atkodavimas(a) + mended + Koduotu_daliu_atkodavimas(b) ||
          (a + b + t).find('{') != std::string::npos);

    (void)Teksto_kodavimas(1, t);
    (void)Koduotu_daliu_atkodavimas(t);
    (void)Tarp_zymiu(mode % 4, t, a, b, c, mode & 4, (mode >> 3) % 3);
    return 0;
}
