// prdok_Registro_paieska: the year listing and the search of the registration
// window. Both return the written entries of one register and company whose
// registration date lies in the period, as 30 columns that the window copies
// into its listing buffer: 0 the entry ID, 1 the registration date, 2 the
// number (kind 32: the running number), then the columns of the register's
// kind. Every column a kind does not use is "". The search (@Paieska_tf 1)
// also applies the criteria of the register's kind: every row returned is a
// hit. The listing (@Paieska_tf 0) applies none.
//
// Matching: texts arrive as LIKE patterns ("%" any run, "_" one character) and
// match without regard to letter case, Lithuanian letters included. A pattern
// of "%" signs alone matches everything and is left out. A person, sending
// method or holder arrives as a bare ID and matches a member of the stored ID
// list; an ID that is not above 0 (a box unticked but nobody chosen) is left
// out. Which stored value a criterion matches depends on the kind, since the
// search and the write use the generic parameters differently.
//
// Rows come newest first: registration date, then number, descending.
//
// prdok_Registro_eilutes and prdok_Registro_eiliu_vietos answer the rows an
// import wrote and where they stand among the listed ones, so that a window
// takes them into its listing without reading the year again.

#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "platform/text/text.h"
#include "store/procedures/entry_sql.h"
#include "store/procedures/registry.h"
#include "store/text_match.h"
#include "store/values.h"

namespace velmora::store {

namespace {

constexpr int kColumns = 30;

// Positions of the procedure's parameters, from 1.
enum Param : std::size_t {
    kRegister = 1,
    kFrom = 2,
    kTo = 3,
    kNumber = 4,
    kTitle = 5,
    kAppendix = 6,
    kPreparer = 7,
    kRecipient = 8,
    kNotes = 9,
    kPaths = 10,
    kRequestDate = 11,
    kFrom2 = 12,
    kTo2 = 13,
    kCalendarDays = 14,
    kWorkingDays = 15,
    kCertificate = 16,
    kRecipientIsEmployee = 17,
    kFree = 18,
    kFree2 = 19,
    kSodra = 20,
    kTermination = 21,
    kConditions = 22,
    kObligations = 23,
    kSigned = 24,
    kSecondCopy = 25,
    kCompany = 26,
    kSearch = 27,
};

std::string col(std::string_view column) {
    return "e." + std::string(column);
}
// Looked-up texts come through joins (entry_sql.h): a year lists 10^5 rows.
std::string item(std::string_view column) {
    return joined_item_text(column);
}
std::string employee(std::string_view column) {
    return joined_employee_text(column);
}
std::string project(std::string_view column) {
    return joined_project_text(column);
}
std::string as_text(std::string_view column) {
    return "CAST(" + col(column) + " AS VARCHAR(11))";
}
// A vacationer line of the order matches.
std::string vacationer(std::string_view condition) {
    return "EXISTS (SELECT 1 FROM vacationers v WHERE v.order_entry_id = e.id AND " + std::string(condition) +
           ")";
}

enum class Match {
    Text,       // any of `values` matches the folded pattern
    Ids,        // the ID list in sql[0] has the sent ID (part as given)
    Condition,  // sql[0] is a condition in which {p} stands for the folded pattern
    Recipient,  // kind 8's recipient: the company text, or an employee by flag
};

// What a text criterion compares: an expression of the entry's own columns
// (a plain text converts), or the text that an ID column of the entry looks up.
struct Value {
    Value(std::string own) : sql(std::move(own)) {}
    Value(LookedUp what, std::string_view column) : sql(col(column)), lookup(what) {}
    std::string sql;  // the expression, or the ID column
    std::optional<LookedUp> lookup;
};
Value item_of(std::string_view column) {
    return {LookedUp::Item, column};
}
Value employee_of(std::string_view column) {
    return {LookedUp::Employee, column};
}
Value project_of(std::string_view column) {
    return {LookedUp::Project, column};
}

struct Criterion {
    Param param;
    Match match;
    std::vector<std::string> sql;
    std::vector<Value> values;
    IdListPart part = IdListPart::Whole;
    // The title alone: the titles' trigram index may narrow the rows first.
    bool title_index = false;
};

struct KindSearch {
    std::map<int, std::string> columns;  // result column -> value expression
    std::vector<Criterion> criteria;
};

Criterion text(Param p, std::vector<Value> values) {
    return {p, Match::Text, {}, std::move(values)};
}
Criterion title() {
    return {kTitle, Match::Text, {}, {col("antraste")}, IdListPart::Whole, true};
}
Criterion ids(Param p, std::string_view column, IdListPart part = IdListPart::Whole) {
    return {p, Match::Ids, {col(column)}, {}, part};
}
Criterion condition(Param p, std::string sql) {
    return {p, Match::Condition, {std::move(sql)}, {}};
}

const std::map<int, KindSearch>& kinds() {
    static const std::map<int, KindSearch> table = [] {
        std::map<int, KindSearch> k;
        // Orders (1, 2, 3), minutes (44), internal documents (38).
        const std::map<int, std::string> orders{
            {3, col("antraste")},        {4, item("priedo_id")},       {6, col("attachment_paths")},
            {8, col("number_flags")},    {9, item("pastabos_id")},     {10, col("ftp_file_ids")},
            {12, col("laisvas_irasas")}, {13, col("laisvas_irasas2")}, {14, col("tik_vardas")}};
        k[1] = {orders,
                {title(), text(kAppendix, {item_of("priedo_id")}), text(kNotes, {item_of("pastabos_id")}),
                 ids(kFree, "laisvas_irasas"), ids(kFree2, "laisvas_irasas2")}};
        k[2] = k[1];
        k[2].columns[9] = project("projekto_id");
        k[2].criteria[2] = text(kNotes, {project_of("projekto_id")});
        k[3] = k[1];
        k[3].columns.erase(9);
        k[3].criteria.erase(k[3].criteria.begin() + 2);
        k[44] = {orders,
                 {title(), text(kAppendix, {item_of("priedo_id")}), text(kNotes, {item_of("pastabos_id")}),
                  ids(kFree2, "laisvas_irasas2")}};
        k[38] = {{{3, col("antraste")},
                  {4, item("priedo_id")},
                  {6, col("attachment_paths")},
                  {8, col("number_flags")},
                  {9, item("pastabos_id")},
                  {10, col("ftp_file_ids")}},
                 {title(), text(kAppendix, {item_of("priedo_id")}), text(kNotes, {item_of("pastabos_id")})}};
        // Vacation orders: the dates and days live in the vacationer lines.
        k[4] = {{{3, col("nedarbingumo_numeris")},
                 {4, col("laisvas_irasas")},
                 {5, item("rengejo_id")},
                 {12, col("attachment_paths")},
                 {14, col("number_flags")},
                 {15, col("ftp_file_ids")}},
                {text(kPreparer, {item_of("rengejo_id")}),
                 condition(kRequestDate, vacationer("v.request_date LIKE {p}")),
                 condition(kFrom2, vacationer("v.date_from LIKE {p}")),
                 condition(kTo2, vacationer("v.date_to LIKE {p}")),
                 condition(kCalendarDays, vacationer("CAST(ABS(v.calendar_days) AS VARCHAR(11)) LIKE {p}")),
                 condition(kWorkingDays, vacationer("CAST(v.working_days AS VARCHAR(11)) LIKE {p}")),
                 ids(kFree2, "nedarbingumo_numeris")}};
        // Incoming correspondence.
        k[7] = {{{3, item("rengejo_id")},
                 {4, col("prasymo_data")},
                 {5, col("nedarbingumo_numeris")},
                 {6, col("antraste")},
                 {7, item("priedo_id")},
                 {8, col("laisvas_irasas2")},
                 {10, col("attachment_paths")},
                 {12, col("number_flags")},
                 {13, col("laisvas_irasas")},
                 {14, project("projekto_id")},
                 {15, col("ftp_file_ids")},
                 {17, col("tik_vardas")}},
                {title(), text(kAppendix, {item_of("priedo_id")}), text(kPreparer, {item_of("rengejo_id")}),
                 text(kNotes, {col("laisvas_irasas"), col("tik_vardas")}),
                 text(kRequestDate, {col("prasymo_data")}), text(kCertificate, {col("nedarbingumo_numeris")}),
                 // The project arrives unwrapped: it matches the whole text.
                 text(kFree, {project_of("projekto_id")}), ids(kFree2, "laisvas_irasas2")}};
        // Outgoing correspondence: a company of list 26, an employee, or
        // several companies (their IDs before the ":" of laisvas_irasas2).
        k[8] = {{{3, "CASE WHEN e.gavejas_darbuotojas = 0 THEN " + item("gavejo_id") + " ELSE '' END"},
                 {4, "CASE WHEN e.gavejas_darbuotojas = 1 THEN " + employee("gavejo_id") + " ELSE '' END"},
                 {5,
                  "CASE WHEN e.laisvas_irasas2 <> '' AND e.laisvas_irasas2 NOT LIKE ':%' THEN 2"
                  " ELSE e.gavejas_darbuotojas END"},
                 {6, col("antraste")},
                 {7, col("nedarbingumo_numeris")},
                 {9, col("attachment_paths")},
                 {11, col("number_flags")},
                 {12, col("laisvas_irasas")},
                 {13, col("laisvas_irasas2")},
                 {14, project("projekto_id")},
                 {15, col("ftp_file_ids")}},
                {title(),
                 {kRecipient, Match::Recipient, {}, {}},
                 ids(kCertificate, "nedarbingumo_numeris"),
                 text(kFree, {project_of("projekto_id")}),
                 ids(kFree2, "laisvas_irasas2", IdListPart::AfterColon)}};
        // Powers of attorney: holders are employees (ID list) or free names.
        k[10] = {
            {{3, col("nedarbingumo_numeris")},
             {4, item("antrastes_id")},
             {5, col("prasymo_data")},
             {6, item("pastabos_id")},
             {8, col("attachment_paths")},
             {11, col("laisvas_irasas")},
             {12, col("ftp_file_ids")}},
            {text(kTitle, {col("antraste"), item_of("antrastes_id")}), text(kNotes, {item_of("pastabos_id")}),
             text(kTo2, {col("prasymo_data")}), ids(kCertificate, "nedarbingumo_numeris"),
             text(kFree, {col("laisvas_irasas")}),
             condition(kFree2, "(EXISTS (SELECT 1 FROM employees hm WHERE hm.company_id = e.company_id AND " +
                                   id_list_has_sql(col("nedarbingumo_numeris"),
                                                   "'%,' || CAST(hm.id AS VARCHAR(11)) || ',%'") +
                                   " AND " + looked_up_text_like(LookedUp::Employee, "hm.id", "{p}") +
                                   ") OR fold_case(e.laisvas_irasas) LIKE {p})")}};
        // Supply contracts: numbered by the running number across years.
        k[32] = {{{2, as_text("rengejo_id")},
                  {3, item("priedo_id")},
                  {4, col("number_text")},
                  {5, col("nedarbingumo_numeris")},
                  {6, item("pastabos_id")},
                  {7, item("antrastes_id")},
                  {9, col("attachment_paths")},
                  {11, col("number_flags")},
                  {13, col("ftp_file_ids")}},
                 {text(kTitle, {col("antraste"), item_of("antrastes_id")}),
                  text(kAppendix, {item_of("priedo_id")}), text(kNotes, {item_of("pastabos_id")}),
                  text(kCertificate, {col("nedarbingumo_numeris")})}};
        // Loan-for-use contracts of cars.
        k[39] = {{{3, item("antrastes_id")},
                  {4, col("nedarbingumo_numeris")},
                  {5, col("rengejo_id")},
                  {6, col("prasymo_data")},
                  {7, col("laisvas_irasas")},
                  {8, col("laisvas_irasas2")},
                  {10, col("attachment_paths")},
                  {12, col("number_flags")},
                  {13, col("ftp_file_ids")},
                  {15, col("tik_vardas")}},
                 {text(kTitle, {item_of("antrastes_id")}), text(kPreparer, {as_text("rengejo_id")}),
                  text(kRecipient, {as_text("rengejo_id")}), text(kRequestDate, {col("prasymo_data")}),
                  text(kCertificate, {col("nedarbingumo_numeris")}), text(kFree, {col("laisvas_irasas")}),
                  ids(kFree2, "laisvas_irasas2")}};
        // Incapacity: the people are searched by name; a name the import did
        // not recognise is kept as text.
        k[40] = {{{3, col("nedarbingumo_numeris")},
                  {4, employee("antrastes_id")},
                  {5, col("data_nuo")},
                  {6, col("data_iki")},
                  {7, employee("priedo_id")},
                  {8, item("pastabos_id")},
                  {10, col("attachment_paths")},
                  {12, col("number_flags")},
                  {13, col("ftp_file_ids")},
                  {15, col("laisvas_irasas")},
                  {16, col("laisvas_irasas2")}},
                 {text(kTitle, {employee_of("antrastes_id"), col("laisvas_irasas")}),
                  text(kAppendix, {employee_of("priedo_id"), col("laisvas_irasas2")}),
                  text(kNotes, {item_of("pastabos_id")}), text(kFrom2, {col("data_nuo")}),
                  text(kTo2, {col("data_iki")}), text(kCertificate, {col("nedarbingumo_numeris")})}};
        // Employment contracts: the notes box is the contract type; the employee
        // is searched by name, chosen (pastabos_id) or typed (laisvas_irasas2).
        k[60] = {{{3, item("antrastes_id")},
                  {6, col("attachment_paths")},
                  {8, col("number_flags")},
                  {10, col("ftp_file_ids")},
                  {12, col("laisvas_irasas")},
                  {13, col("laisvas_irasas2")},
                  {15, col("antraste")},
                  {16, "CASE WHEN e.gavejo_id > 0 THEN " + as_text("gavejo_id") + " ELSE '' END"},
                  {17, col("pastabos_id")},
                  {18, col("prasymo_data")},
                  {21, col("data_nuo")},
                  {22, col("tik_vardas")},
                  {23, col("data_iki")},
                  {24, item("projekto_id")},
                  {26, col("antras_egz_gautas")}},
                 {title(), text(kNotes, {item_of("antrastes_id")}),
                  text(kFree2, {col("laisvas_irasas2"), employee_of("pastabos_id")}),
                  text(kSodra, {col("tik_vardas")}), text(kTermination, {item_of("projekto_id")}),
                  text(kConditions, {col("ds_salygos")}), text(kObligations, {col("ds_isipareigojimai")}),
                  text(kSigned, {col("pasirasymo_data")}), text(kSecondCopy, {col("antras_egz_gautas")}),
                  // The window's other contract boxes, in parameters kind 60 leaves free.
                  text(kRequestDate, {col("prasymo_data")}), text(kFrom2, {col("data_nuo")}),
                  text(kTo2, {col("data_iki")}), text(kFree, {col("laisvas_irasas")})}};
        return k;
    }();
    return table;
}

// Criteria of every kind.
const std::vector<Criterion>& common_criteria() {
    static const std::vector<Criterion> c{text(kNumber, {col("number_text")}),
                                          text(kPaths, {col("attachment_paths")})};
    return c;
}

// A sent ID criterion: the whole number in it, "%" signs and blanks ignored;
// 0 when there is none.
long long sent_id(std::string_view value) {
    std::string digits;
    for (char c : value)
        if (c != '%' && c != ' ') digits += c;
    long long id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9' || id > 100000000000LL) return 0;
        id = id * 10 + (c - '0');
    }
    return id;
}

class Where {
  public:
    explicit Where(std::vector<Variant>& values) : values_(values) {}

    // Binds a value and answers its placeholder.
    std::string bind(Variant value) {
        values_.push_back(std::move(value));
        return "$" + std::to_string(values_.size());
    }
    void add(std::string condition) { sql_ += " AND " + condition; }
    const std::string& sql() const { return sql_; }
    const std::vector<Variant>& values() const { return values_; }

    // The rows are those whose folded title the embedded store's trigram
    // index finds for the pattern in `p`: the index is read first (CROSS JOIN
    // keeps that order, where the planner would rather walk the date index
    // for its order and look each row up in the index's answer).
    void narrow_by_titles(const std::string& p) { titles_ = p; }
    // The rows, with the `joins` of their looked-up texts.
    std::string from(const std::string& joins) const {
        if (titles_.empty()) return " FROM entries e" + joins + " WHERE ";
        return " FROM entry_titles t CROSS JOIN entries e" + joins + " WHERE t.title LIKE " + titles_ +
               " AND e.id = t.rowid AND ";
    }

  private:
    std::vector<Variant>& values_;
    std::string sql_;
    std::string titles_;
};

std::string replace_placeholder(std::string sql, const std::string& p) {
    return text::replace_all(sql, "{p}", p);
}

// A sent text criterion, folded, and its placeholders: the folded pattern and
// the unfolded one (unfolded_pattern()), each bound on its first use.
class Pattern {
  public:
    Pattern(const std::string& sent, Engine engine, Where& where)
        : folded_(text::lower(sent)), unfolded_(unfolded_pattern(folded_)), engine_(engine), where_(where) {}

    const std::string& folded() const { return folded_; }
    const std::string& folded_param() { return bound(folded_, folded_param_); }
    const std::string& unfolded_param() { return bound(unfolded_, unfolded_param_); }
    // The pattern has a letter: a text that matches it unfolded may still not match.
    bool folds() const { return unfolded_ != folded_; }

  private:
    const std::string& bound(const std::string& pattern, std::string& param) {
        if (param.empty()) param = where_.bind(like_pattern(pattern, engine_));
        return param;
    }
    std::string folded_, unfolded_;
    Engine engine_;
    Where& where_;
    std::string folded_param_, unfolded_param_;
};

// The condition that `value` matches the pattern. A search reads a year of
// records, and folding each record's text on the server costs more than the
// rest of the search: a looked-up text is matched by the IDs whose texts
// match, folded once per list; the record's own text is first matched
// unfolded against the pattern with its letters as "_", so that only the
// texts that pass are folded, and none when the pattern has no letter (a
// number).
std::string value_like(const Value& value, Pattern& p) {
    if (value.lookup) return looked_up_text_like(*value.lookup, value.sql, p.folded_param());
    const std::string unfolded = value.sql + " LIKE " + p.unfolded_param();
    if (!p.folds()) return unfolded;
    return "(" + unfolded + " AND fold_case(" + value.sql + ") LIKE " + p.folded_param() + ")";
}

void apply(const Criterion& c, Call& call, Where& where) {
    const std::string sent = call.text(c.param);
    switch (c.match) {
        case Match::Text: {
            if (matches_all(sent)) return;
            Pattern p(sent, call.db.engine(), where);
            if (c.title_index) {
                // The folded titles' index finds the candidates (the server's
                // by this very expression); the LIKE still decides. A pattern
                // without three letters in a row gives the index nothing to
                // look up.
                where.add("fold_case(" + c.values[0].sql + ") LIKE " + p.folded_param());
                if (call.db.engine() == Engine::Sqlite && has_trigram(p.folded()))
                    where.narrow_by_titles(p.folded_param());
                return;
            }
            std::string any;
            for (const Value& value : c.values) any += (any.empty() ? "" : " OR ") + value_like(value, p);
            where.add("(" + any + ")");
            return;
        }
        case Match::Condition:
            if (!matches_all(sent))
                where.add(replace_placeholder(c.sql[0],
                                              where.bind(like_pattern(text::lower(sent), call.db.engine()))));
            return;
        case Match::Ids: {
            const long long id = sent_id(sent);
            if (id > 0) where.add(id_list_has_sql(c.sql[0], where.bind(id_token_pattern(id)), c.part));
            return;
        }
        case Match::Recipient: {
            // A negative company: the recipient box was left at "all".
            if (call.integer(kCompany) < 0) return;
            const bool employee = call.integer(kRecipientIsEmployee) != 0;
            if (employee) where.add("e.gavejas_darbuotojas = 1");
            if (matches_all(sent)) return;
            Pattern p(sent, call.db.engine(), where);
            if (employee) {
                where.add(value_like(employee_of("gavejo_id"), p));
                return;
            }
            where.add("((e.gavejas_darbuotojas = 0 AND " + value_like(item_of("gavejo_id"), p) +
                      ") OR EXISTS (SELECT 1 FROM aux_items ra WHERE ra.company_id = e.company_id"
                      " AND ra.list_no = 26 AND " +
                      looked_up_text_like(LookedUp::Item, "ra.id", p.folded_param()) + " AND " +
                      id_list_has_sql(col("laisvas_irasas2"), "'%,' || CAST(ra.id AS VARCHAR(11)) || ',%'",
                                      IdListPart::BeforeColon) +
                      "))");
            return;
        }
    }
}

// The rows of one register and company in a period, in the listing's order.
constexpr const char* kListed =
    "e.register_id = $1 AND e.company_id = $2 AND e.state = 1"
    " AND e.registration_date >= $3 AND e.registration_date <= $4";
// The same rows found by their IDs: the "+" keeps the engine from walking the
// register's date index through the whole period for them.
constexpr const char* kListedById =
    "+e.register_id = $1 AND e.company_id = $2 AND +e.state = 1"
    " AND e.registration_date >= $3 AND e.registration_date <= $4";
constexpr const char* kListingOrder =
    " ORDER BY e.registration_date DESC, e.number_main DESC, e.number_sub DESC, e.id DESC";

// What every road of the listing is asked by: the register, its company and
// the period (@Saraso_ID_l, the dates and @Imones_ID_l at these positions).
struct Listing {
    int register_id;
    std::optional<int> kind;
    std::vector<Variant> values;  // $1 to $4 of kListed
    bool period;                  // both dates given as dates

    Listing(Call& call, std::size_t company_at) {
        register_id = call.integer(kRegister);
        const std::optional<std::string> from = canonical_date(call.value(kFrom));
        const std::optional<std::string> to = canonical_date(call.value(kTo));
        kind = register_kind(call.db, register_id);
        period = from && to;
        values = {register_id, std::abs(call.integer(company_at)),
                  from && !from->empty() ? *from : std::string(),
                  to && !to->empty() ? *to : std::string("9999-12-31")};
    }
};

// The listing's 30 columns for the rows the criteria of `where` leave, in its order.
ado::Rowset listing_rows(Call& call, const Listing& l, Where& where, bool search,
                         const char* listed = kListed) {
    static const KindSearch kNone;
    const auto found = l.kind ? kinds().find(*l.kind) : kinds().end();
    const KindSearch& k = found == kinds().end() ? kNone : found->second;

    std::string select = "SELECT e.id AS c0, e.registration_date AS c1, " +
                         (k.columns.count(2) ? k.columns.at(2) : col("number_text")) + " AS c2";
    // The columns after the kind's last one are all '': the server does not
    // send them, the result names them and its rows read them as ''.
    const int selected = k.columns.empty() ? 3 : std::max(3, k.columns.rbegin()->first + 1);
    for (int r = 3; r < selected; ++r) {
        const auto it = k.columns.find(r);
        select +=
            ", " + (it == k.columns.end() ? std::string("''") : it->second) + " AS c" + std::to_string(r);
    }

    if (!l.kind || !l.period) where.add("1 = 0");
    if (search) {
        for (const Criterion& c : common_criteria()) apply(c, call, where);
        for (const Criterion& c : k.criteria) apply(c, call, where);
    }
    // Most kinds fill the first columns only: their rows are kept without the '' after.
    ado::Rowset rows = call.db.query_compact(
        select + where.from(text_joins(select + where.sql())) + listed + where.sql() + kListingOrder,
        where.values());
    for (int r = selected; r < kColumns; ++r) rows.columns.push_back("c" + std::to_string(r));
    return rows;
}

std::optional<ado::Rowset> search(Call& call) {
    const Listing l(call, kCompany);
    std::vector<Variant> values = l.values;
    Where where(values);
    return listing_rows(call, l, where, call.integer(kSearch) != 0);
}

// The ID range of the rows an import wrote (@Nuo_ID_l, @Iki_ID_l), after
// the register, the period and the company.
enum ImportedParam : std::size_t { kImportedCompany = 4, kFirstId = 5, kLastId = 6 };

// prdok_Registro_eilutes: the listing's rows (as prdok_Registro_paieska lists
// them) whose IDs lie in the range: the rows an import wrote, read without
// the year around them.
std::optional<ado::Rowset> listed_by_ids(Call& call) {
    const Listing l(call, kImportedCompany);
    std::vector<Variant> values = l.values;
    Where where(values);
    where.add("e.id >= " + where.bind(call.integer(kFirstId)) +
              " AND e.id <= " + where.bind(call.integer(kLastId)));
    return listing_rows(call, l, where, false, kListedById);
}

// prdok_Registro_eiliu_vietos: where the listing's rows of the ID range stand
// among the others. For each of them, in the listing's order: column 0 its
// ID, column 1 ("Po") the ID of the listed row outside the range that comes
// next after it, 0 when none does (the listing's end). A row's next row is
// one step down the date index from the row's own place, so the answer costs
// the same whatever the year holds around the rows.
std::optional<ado::Rowset> listed_places(Call& call) {
    const Listing l(call, kImportedCompany);
    ado::Rowset out;
    out.columns = {"ID", "Po"};
    if (!l.kind || !l.period) return out;
    const std::int32_t first = call.integer(kFirstId), last = call.integer(kLastId);
    std::vector<Variant> values = l.values;
    values.push_back(first);
    values.push_back(last);
    const ado::Rowset rows =
        call.db.query("SELECT e.id, e.registration_date, e.number_main, e.number_sub FROM entries e WHERE " +
                          std::string(kListedById) + " AND e.id >= $5 AND e.id <= $6" + kListingOrder,
                      values);
    // The period's end is left to the key's bound, which the date index
    // seeks to (both bounds on the date alone would walk the date's rows).
    const std::string next =
        "SELECT e.id FROM entries e WHERE e.register_id = $1 AND e.company_id = $2 AND e.state = 1"
        " AND e.registration_date >= $3 AND (e.registration_date, e.number_main, e.number_sub, e.id) <"
        " ($4, $5, $6, $7)" +
        std::string(kListingOrder) + " LIMIT 1";
    // A row's next one in the range is another of them: the rows come next
    // before that one's next (answered first, from the end back).
    std::map<std::int32_t, std::int32_t> after;
    std::vector<std::int32_t> po(rows.rows.size());
    for (std::size_t k = rows.rows.size(); k-- > 0;) {
        const std::vector<Variant>& row = rows.rows[k];
        std::vector<Variant> key(l.values.begin(), l.values.begin() + 3);
        key.insert(key.end(), {row[1], row[2], row[3], row[0]});
        const ado::Rowset found = call.db.query(next, key);
        std::int32_t id = found.rows.empty() ? 0 : found.rows[0][0].to_long();
        if (const auto known = after.find(id); id >= first && id <= last && known != after.end())
            id = known->second;
        po[k] = id;
        after.emplace(row[0].to_long(), id);
    }
    for (std::size_t k = 0; k < rows.rows.size(); ++k) out.rows.push_back({rows.rows[k][0], po[k]});
    return out;
}

}  // namespace

void add_register_search_procedure(Registry& registry) {
    registry.add("prdok_Registro_paieska", Access::Read, 27, search);
    registry.add("prdok_Registro_eilutes", Access::Read, 6, listed_by_ids);
    registry.add("prdok_Registro_eiliu_vietos", Access::Read, 6, listed_places);
}

}  // namespace velmora::store
