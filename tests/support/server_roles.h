#pragma once
// Roles with fewer rights than a clerk's on a test server's database (an
// auditor's, that may read every table and write none; one that may write
// some tables only), and the windows' connection as such a role, made as a
// clerk's program makes it.

#include <memory>
#include <string>
#include <vector>

#include "data/data_values.h"
#include "platform/ado/connection.h"
#include "store/provider/postgres_provider.h"
#include "store/sql/database.h"
#include "store/sql/postgres_driver.h"

namespace velmora::testing {

// A new login role of the database, named after it (roles are the whole
// server's), granted what each statement grants ("GRANT ... ON ...").
inline store::ServerAddress login_role(const store::ServerAddress& database, const std::string& suffix,
                                       const std::vector<std::string>& grants) {
    store::ServerAddress as = database;
    as.user = database.database + "_" + suffix;
    store::Database db = store::connect_server(database);
    db.execute_script("CREATE ROLE " + as.user + " LOGIN");
    for (const std::string& grant : grants) db.execute_script(grant + " TO " + as.user);
    return as;
}

// The windows' connection (mJungtis), the role's own.
inline void connect_windows_as(const store::ServerAddress& role) {
    store::register_postgres_provider();
    data_values().mJungtis = std::make_shared<ado::Connection>(store::postgres_connection_string(role));
    data_values().mJungtis->open();
}

}  // namespace velmora::testing
