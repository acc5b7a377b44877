// A trigram index of entry titles, for the search by a title fragment.
//
// The search matches fold_case(antraste) LIKE <folded pattern>; without an
// index that reads every title of the period. SQLite: an FTS5 table of the
// folded titles under the entries' IDs, kept in step by triggers, whose
// trigram index finds the few candidate rows (the search still checks each
// with the same LIKE, so the rows are the same). PostgreSQL: pg_trgm's index
// of the same expression, which the planner uses for that LIKE by itself; a
// server without usable pg_trgm (or a user not allowed to add it) keeps the
// scan.

#include "store/schema/migrations.h"

namespace velmora::store::schema {

extern const char* const kSchemaV4Sqlite = R"sql(
CREATE VIRTUAL TABLE entry_titles USING fts5(title, tokenize = 'trigram');
INSERT INTO entry_titles (entry_titles, rank) VALUES ('automerge', 2);
INSERT INTO entry_titles (rowid, title) SELECT id, fold_case(antraste) FROM entries;
CREATE TRIGGER entry_titles_insert AFTER INSERT ON entries BEGIN
    INSERT INTO entry_titles (rowid, title) VALUES (new.id, fold_case(new.antraste));
END;
CREATE TRIGGER entry_titles_update AFTER UPDATE OF antraste ON entries BEGIN
    UPDATE entry_titles SET title = fold_case(new.antraste) WHERE rowid = new.id;
END;
CREATE TRIGGER entry_titles_delete AFTER DELETE ON entries BEGIN
    DELETE FROM entry_titles WHERE rowid = old.id;
END;
)sql";

// The extension may live in another schema than the store (installed in
// `public` from template1, the store's schema alone on the search path): its
// operator class is named by that schema.
extern const char* const kSchemaV4Postgres = R"sql(
DO $body$
DECLARE trgm name;
BEGIN
    CREATE EXTENSION IF NOT EXISTS pg_trgm;
    SELECT n.nspname INTO trgm FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace
    WHERE e.extname = 'pg_trgm';
    EXECUTE format('CREATE INDEX entries_title_trigram ON entries USING gin (fold_case(antraste) %I.gin_trgm_ops)',
                   trgm);
EXCEPTION WHEN insufficient_privilege OR undefined_file OR feature_not_supported OR undefined_object THEN
    RAISE NOTICE 'pg_trgm is not available: the title search reads every title';
END
$body$;
)sql";

}  // namespace velmora::store::schema
