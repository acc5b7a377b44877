#pragma once
// The module values of the plain-SQL facility (executor, trace log, error
// handling, connection-loss window), one set per thread. Tests reset them in
// their fixture.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ado/ado.h"

namespace velmora {

class frmRysysOff;

struct PlainSqlValues {
    // The executor's connections 0, 1 and 2; an embedding that wants the
    // facility opens them. Replaced by the reopened object after a reconnection.
    std::shared_ptr<ado::Connection> mSQL_jungtis0, mSQL_jungtis1, mSQL_jungtis2;
    // State of each connection: "" working, "nera" lost.
    std::array<std::string, 3> mJungties_busena;
    // Running number of the calls that had a text; printed in the trace block.
    std::int32_t mExecSQL_skaitiklis = 0;
    // Attempt number of the call in progress (1 before the first attempt).
    std::int16_t mSQL_bandymas = 0;
    // Log user name; an embedding that wants the user part assigns it.
    std::string mLogo_vartotojas;
    // Connection-loss window: 0 closed, 1 shown.
    std::int16_t mRysysOff_busena = 0;
    // The connection-loss window itself, made on first use.
    std::shared_ptr<frmRysysOff> frmRysysOff_langas;
};

PlainSqlValues& plain_sql_values();
void reset_plain_sql_values();

// Connection `n` of the executor (0..2; any other number counts as 0),
// created empty when it does not exist yet.
std::shared_ptr<ado::Connection>& SQL_jungtis(std::uint8_t n);
// The connection number as the executor reads it: outside 0..2 it is 0.
std::uint8_t connection_number(std::uint8_t n);
// mJungties_busena of that connection is "nera" (letter case ignored).
bool connection_lost(std::uint8_t n);

// A setting of section "PARAMETRAI" under mREG_AppName. With that name empty
// the value is `default_value`, or the setting under `fallback_app` when one is
// given. A settings store that cannot be read gives `default_value` (logged).
std::string plain_sql_setting(std::string_view key, std::string_view default_value,
                              std::string_view fallback_app = "");
// Saves a setting there; false (logged) when it cannot be saved.
bool save_plain_sql_setting(std::string_view key, std::string_view value);

}  // namespace velmora
