#pragma once
// The plain-SQL executor: one SQL text executed on a connection or opened into
// a result set, on one of the facility's three connections, with its
// FIND_IN_SET rewriting, UPDATE/DELETE guard, timing, trace block (setting
// "LOG_WR_SQL" = "1") and error analysis (sql_errors.h). Values travel bound to
// $1, $2..., never inside the text. Pending window events run (DoEvents) before
// each FIND_IN_SET rewrite, so a window's event can start another call meanwhile.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/com/variant.h"

namespace velmora {

// Runs `Uzklausa_t` on `Objektas_ob`, an ado::Connection (executed) or an
// ado::Recordset (opened on its active connection), which belongs to
// connection `Jungtis_b` (0..2, any other number counts as 0); after a
// reconnection `Objektas_ob` holds the object handed back. `Reiksmes` are bound
// to $1, $2... With `Apsauga_tf` an UPDATE or DELETE without a WHERE of its
// own, as the store's engine reads the statement, is refused.
// `Trukme_l` -1: no timing; otherwise it receives the milliseconds of the run.
// Answers 1 on success; -1 when refused or when the error was reported (the
// SQL error block, and a message box with `Pranesti_tf`); 0 for an empty text.
std::int16_t ExecSQL(const std::string& Uzklausa_t, ObjectRef& Objektas_ob, bool Pranesti_tf,
                     std::uint8_t Jungtis_b, std::int16_t Laukti_sek_i, bool Apsauga_tf,
                     std::int32_t& Trukme_l, const std::vector<Variant>& Reiksmes = {});

// Every "'" doubled, then every "\" doubled: a value inside a MySQL string
// literal. The executor binds values instead; this stays for texts that must
// carry a literal.
std::string SQL_kabutes(const std::string& Tekstas_t);

// Rewrites the first FIND_IN_SET(column,'list') condition by the setting
// "mySQL_UzklOrSalyguTipas": 1 (and any value other than 2 and 3) gives
// column IN($k,...), 2 gives (column=$k OR column=$k+1 ...), 3 leaves the text
// as it is (the store answers FIND_IN_SET itself). The list is read as a MySQL
// string literal; its comma-separated values are appended to `Reiksmes` as
// texts and numbered after the values already there. A text without such a
// condition, or with an empty list, comes back unchanged.
std::string FIND_IN_SET_keitimas(const std::string& Uzklausa_t, std::vector<Variant>& Reiksmes);

// Occurrences of `Ieskoma_t` in `Tekstas_t`, overlapping ones too; exact case
// with `Dvejetainis_tf`, else ignoring case; 0 when either text is empty.
std::int32_t Pasikartojimu_skaicius(const std::string& Tekstas_t, const std::string& Ieskoma_t,
                                    bool Dvejetainis_tf);

// The result set's record count; 0 when it cannot be read.
std::int32_t Irasu_skaicius(const std::shared_ptr<ado::Recordset>& Rinkinys);

// Active connection `Jungtis` (when given), dynamic cursor, client-side
// cursor, optimistic locking.
void Recordset_nustatymai(ado::Recordset& Rinkinys, const std::shared_ptr<ado::Connection>& Jungtis);

}  // namespace velmora
