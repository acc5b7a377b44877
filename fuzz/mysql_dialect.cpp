// The translation of MySQL-dialect SQL texts. Any text translates and is then
// prepared or refused as an error; a string literal written the MySQL way,
// with backslash escapes or doubled quotes, reads back as the text it holds.

#include <unistd.h>

#include <filesystem>

#include "fuzz/fuzz_input.h"
#include "store/provider/mysql_dialect.h"
#include "store/sql/database.h"

using namespace velmora;
using fuzz::check;

namespace {

store::Database& database() {
    static store::Database db = [] {
        const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        const std::string path = base + "/velmora-fuzz-mysql-" + std::to_string(getpid()) + ".db";
        std::filesystem::remove(path);
        store::Database d(path, store::Database::Open::Create);
        store::add_mysql_functions(d);
        return d;
    }();
    return db;
}

// `value` as a MySQL literal in `quote`, escaped by backslashes or by doubling.
std::string literal(const std::string& value, char quote, bool doubled) {
    std::string out(1, quote);
    for (char c : value) {
        if (c == quote && doubled) {
            out += std::string(2, quote);
        } else if (c == quote || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\0') {
            out += "\\0";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\x1a') {
            out += "\\Z";
        } else {
            out += c;
        }
    }
    return out + quote;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::uint8_t form = in.byte();
    const std::string value = in.rest();

    const std::string sql = "SELECT " + literal(value, form & 1 ? '"' : '\'', form & 2) + " AS v";
    const ado::Rowset rows = database().query(store::from_mysql_dialect(sql));
    check(rows.rows.size() == 1 && rows.rows[0].size() == 1 && rows.rows[0][0].to_string() == value);

    const std::string any(reinterpret_cast<const char*>(data), size);
    try {
        (void)database().prepare_single(store::from_mysql_dialect(any));
    } catch (const store::SqlError&) {
    }
    return 0;
}
