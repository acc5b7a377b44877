#pragma once
// The failure side of the plain-SQL executor: the error analysis (reconnect
// and repeat, report, or give up), the report to the trace file and the user,
// the eight database messages, and the manual restore of the connections.

#include <cstdint>
#include <string>

#include "platform/com/variant.h"

namespace velmora {

// Decides what the executor does after a failure. "Resume": the connection was
// lost, has been reopened (Objektas_ob now holds the reopened connection, or a
// new result set on it), repeat the failed step. "ErrMsg": report the error.
// "": neither a lost connection nor an SQL syntax error. Raises Bandymas_i; the
// third failure of a call (Bandymas_i reaching 4) is "ErrMsg" whatever it is.
std::string Klaidos_analize(ObjectRef& Objektas_ob, std::uint8_t Jungtis_b,
                            const std::string& Objekto_tipas_t, std::int32_t Klaidos_nr_l,
                            const std::string& Klaidos_aprasas_t, std::int16_t Laukti_sek_i,
                            std::int16_t& Bandymas_i);

// Writes the SQL error block to the trace file and, with Rodyti_tf and unless
// the connection-loss window is shown, a message box; then shows the
// connection-loss window when the connection is marked lost, else hides it.
// Nothing at all for number 0 with an empty description.
void SQL_klaidos_pranesimas(std::uint8_t Jungtis_b, std::int32_t Klaidos_nr_l,
                            const std::string& Klaidos_aprasas_t, bool Rodyti_tf,
                            const std::string& Uzklausa_t);

// The SQL error block of the trace file, written whatever the log settings.
void SQL_klaidos_logas(std::uint8_t Jungtis_b, std::int32_t Klaidos_nr_l,
                       const std::string& Klaidos_aprasas_t, const std::string& Uzklausa_t);

// Message text 0..7 ("---" stands for a line break; aaa, bbb, ccc are
// placeholders), translated unless mKalba is 1; "" for other numbers.
std::string DB_pranesimas(std::int16_t Nr_i);

// Checks and reopens every connection that has a connection string, shows the
// summary, and gives "ok" when no connection is marked lost afterwards, else
// "err".
std::string DB_rysio_atstatymas();

}  // namespace velmora
