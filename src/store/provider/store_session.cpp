#include "store/provider/store_session.h"

#include "platform/ado/errors.h"
#include "store/provider/mysql_dialect.h"
#include "store/values.h"

namespace velmora::store {

namespace {

class StoreSession : public ado::Session {
  public:
    StoreSession(Database db, const Registry& registry) : db_(std::move(db)), registry_(registry) {
        if (db_.engine() == Engine::Sqlite) add_mysql_functions(db_);
    }

    std::optional<ado::Rowset> call_procedure(const std::string& name,
                                              const std::vector<ado::Parameter>& parameters) override {
        ensure_file_in_place();
        auto rows = registry_.call(db_, name, parameters, local_now());
        ensure_file_in_place();
        return rows;
    }

    // The text is read in MySQL's dialect (mysql_dialect.h). A text that cannot
    // be prepared fails as a server's "errors in the command" does.
    std::optional<ado::Rowset> execute_text(const std::string& sql,
                                            const std::vector<ado::Parameter>& parameters) override {
        ensure_file_in_place();
        std::optional<Statement> statement;
        try {
            statement.emplace(db_.prepare_single(from_mysql_dialect(sql)));
        } catch (const SqlError& e) {
            throw ado::Error(ado::kErrorsInCommand, e.description());
        }
        std::vector<Variant> values;
        values.reserve(parameters.size());
        for (const auto& p : parameters) values.push_back(p.value);
        statement->bind_all(values);
        const int columns = statement->column_count();
        ado::Rowset rows;
        for (int i = 0; i < columns; ++i) rows.columns.push_back(statement->column_name(i));
        while (statement->step()) {
            std::vector<Variant> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i) row.push_back(statement->column(i));
            rows.rows.push_back(std::move(row));
        }
        ensure_file_in_place();
        if (columns == 0) return std::nullopt;
        return rows;
    }

    // A write transaction, its lock taken at once as every write procedure
    // takes its own; the procedures run inside it each in a savepoint of their
    // own (Registry::call).
    void begin_transaction() override { db_.driver().begin(TransactionKind::Write); }
    void commit_transaction() override { db_.driver().commit(TransactionKind::Write); }
    void rollback_transaction() override { db_.driver().rollback(TransactionKind::Write); }

  private:
    // A store file removed under the session is a lost connection, as a
    // server gone away is: what the call wrote went with the file.
    void ensure_file_in_place() const {
        if (db_.file_has_moved())
            throw ado::Error(ado::kConnectionUnusable, "Lost connection to the store: its file " +
                                                           db_.path() + " was removed or moved");
    }

    Database db_;
    const Registry& registry_;
};

}  // namespace

std::unique_ptr<ado::Session> make_store_session(Database db, const Registry& registry) {
    return std::make_unique<StoreSession>(std::move(db), registry);
}

}  // namespace velmora::store
