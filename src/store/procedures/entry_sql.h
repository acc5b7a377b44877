#pragma once
// SQL pieces and small readers shared by the procedures of auxiliary lists,
// register entries, the search and vacationers, so that a name, an item text
// or an ID list reads the same in every result and every match.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/sql/database.h"

namespace velmora::store {

// The display name of an employee of table alias `m`: first name, a blank,
// surname, trimmed. The import list, the listing's person columns and the
// search all use this one form, since the windows select employees by text.
std::string employee_name_sql(std::string_view alias);

// The text of the auxiliary item whose ID `column` holds; "" for no item.
std::string item_text_sql(std::string_view column);
// The display name of the employee whose ID `column` holds; "" for none.
std::string employee_text_sql(std::string_view column);
// The text of the project (import list 24) whose ID `column` holds; "" for none.
std::string project_text_sql(std::string_view column);

// The same three texts for a statement over many entries (alias `e`): read
// through a LEFT JOIN per column that text_joins() adds, so that the engine
// joins each table once (the server hashes it) where a sub-select would look
// it up again for every row and column. `column` is a column of entries.
std::string joined_item_text(std::string_view column);
std::string joined_employee_text(std::string_view column);
std::string joined_project_text(std::string_view column);
// The LEFT JOINs that the joined_*_text() expressions in `sql` read, one per
// table and column, to follow "FROM entries e". Each joins on its table's
// primary key, so no join ever adds a row to the statement.
std::string text_joins(std::string_view sql);

// What a looked-up text is: an auxiliary item's text, an employee's display
// name, a project's text.
enum class LookedUp { Item, Employee, Project };

// The condition that the text looked up by the ID in `id` (an expression over
// entries e) matches, folded, the folded LIKE pattern bound to `param`, for a
// pattern that does not match "": the table's texts are folded once for the
// statement and the entries kept by their IDs, where matching the joined text
// folds it again for every entry. An ID that looks up nothing matches none.
std::string looked_up_text_like(LookedUp what, std::string_view id, std::string_view param);

// Which members of a stored ID list a match looks at. The recipients of kind
// 8 are stored as "<company IDs>:<employee IDs>"; every other list has no ":".
enum class IdListPart { Whole, BeforeColon, AfterColon };

// A condition that is true when the ID list in `column` ("-12, 15", "3,4:12")
// has the member whose id_token_pattern() is bound to `param` ("$5"). The
// group mark "-" and blanks are ignored, as the windows ignore them.
std::string id_list_has_sql(std::string_view column, std::string_view param,
                            IdListPart part = IdListPart::Whole);
// "%,<id>,%".
std::string id_token_pattern(long long id);

// The IDs of a stored ID list, every "-" mark and blank ignored; parts that
// are not whole numbers are left out.
std::set<long long> id_list_members(std::string_view list);

// The kind of a register (its identifier's number); nullopt when the register
// does not exist or was deleted.
std::optional<int> register_kind(Database& db, int register_id);

// Refuses (kProcedureFailed) an entry of a register sent with another company
// than the register's own: no client then files a record where neither
// company lists it.
void require_register_company(Database& db, int register_id, int company_id);

// A register not deleted, read once for a write that needs its kind and
// checks its company; nullopt as for register_kind.
struct LiveRegister {
    int kind = 0;
    Variant company_id;
};
std::optional<LiveRegister> live_register(Database& db, int register_id);
// The check of require_register_company on the register's company read already.
void require_company(int register_id, const Variant& owner, int company_id);

// Refuses (kProcedureFailed) a write or reservation under the ID of an entry,
// written or reserved, of another register than the one sent: a client that
// lost track of its register would otherwise move the record there unseen.
// An ID that names no entry is left to the caller.
void require_entry_register(Database& db, int entry_id, int register_id);

// The texts of the register look-ups and checks above (Registry::prepare).
std::vector<std::string> register_check_statements();

// The year of an ISO date text ("2026-01-05" gives 2026); 0 for "".
int date_year(std::string_view iso_date);

}  // namespace velmora::store
