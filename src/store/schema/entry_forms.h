#pragma once
// The one form of an entry's registration date and number that the store
// keeps on either engine, whatever program writes into it: a date is
// "YYYY-MM-DD" (empty while a reservation holds none), and the text of a
// sequential number begins with its main number, blanks and leading zeros
// before it allowed ("004", " 4"), never a sign ("+4") nor another number
// ("007" on number 2). A supply contract keeps its running number apart from
// its text. The SQLite triggers and the server's constraints test these very
// conditions; a copy tests them on its source before it writes anything.

#include <string_view>

#include "store/sql/driver.h"

namespace velmora::store {

// Conditions over the columns of entries, true for a row that breaks the form.
struct EntryFormChecks {
    std::string_view date_broken;
    std::string_view number_broken;
};
EntryFormChecks entry_form_checks(Engine engine);

}  // namespace velmora::store
