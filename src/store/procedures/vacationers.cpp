// The vacationer lines of vacation orders (register kind 4), and the
// employee registration of the vacation import.

#include "platform/text/text.h"
#include "store/procedures/entry_sql.h"
#include "store/procedures/registry.h"
#include "store/register_claim.h"
#include "store/values.h"

namespace velmora::store {

namespace {

// prdok_Atostogaujanciu_skaitymas (@Isakymo_ID_l, @Imones_ID_l): the lines
// of the order in the order of their IDs: 0 line ID, 1 employee ID, 2 request
// date, 3 first day, 4 last day, 5 calendar days (negative when typed by
// hand), 6 working days.
std::optional<ado::Rowset> read_lines(Call& call) {
    return call.db.query(
        "SELECT id, employee_id, request_date, date_from, date_to, calendar_days, working_days"
        " FROM vacationers WHERE order_entry_id = $1 AND company_id = $2 ORDER BY id",
        {call.integer(1), call.integer(2)});
}

// prdok_Atostogaujanciu_skaitymas_spausdinimui (@Isakymo_ID_l, @Imones_ID_l):
// eight display texts per line: name, position (the line's own, else the
// employee's), request date, first day, last day, calendar days, working days,
// the order's vacation type.
std::optional<ado::Rowset> read_lines_for_print(Call& call) {
    return call.db.query(
        "SELECT " + employee_text_sql("v.employee_id") +
            " AS name,"
            " CASE WHEN v.position_text <> '' THEN v.position_text ELSE COALESCE((SELECT p.text FROM"
            " positions p JOIN employees m ON m.position_id = p.id WHERE m.id = v.employee_id), '') END,"
            " v.request_date, v.date_from, v.date_to, CAST(ABS(v.calendar_days) AS VARCHAR(11)),"
            " CAST(v.working_days AS VARCHAR(11)), " +
            item_text_sql("o.rengejo_id") +
            " FROM vacationers v JOIN entries o ON o.id = v.order_entry_id"
            " WHERE v.order_entry_id = $1 AND v.company_id = $2 ORDER BY v.id",
        {call.integer(1), call.integer(2)});
}

// prdok_Atostogaujancio_irasymas (@ID_l, @Isakymo_ID_l, @Darbuotojo_ID_l,
// @Pareigos_t250, @Prasymo_data_d, @Data_nuo_d, @Data_iki_d,
// @Kalendorine_trukme_l, @Trukme_DD_l, @Atostogu_rusies_ID_l,
// @Modifikatoriaus_ID_l, @Imones_ID_l): updates line @ID_l, or adds a line
// when there is no such line (0 included). Answers the line's ID; 0, writing
// nothing, when the order does not exist (its own write failed).
std::optional<ado::Rowset> write_line(Call& call) {
    const int order = call.integer(2);
    claim_register_of_entry(call.db, order);
    if (call.db.scalar("SELECT id FROM entries WHERE id = $1", {order}).is_empty())
        return single_value("ID", 0);
    auto date = [&](std::size_t position) -> Variant {
        const std::optional<std::string> iso = canonical_date(call.value(position));
        return iso ? *iso : call.text(position);
    };
    const std::vector<Variant> values{call.integer(1),
                                      order,
                                      call.integer(3),
                                      call.text(4),
                                      date(5),
                                      date(6),
                                      date(7),
                                      call.integer(8),
                                      call.integer(9),
                                      call.integer(10),
                                      call.integer(11),
                                      call.integer(12),
                                      moment_text(call.now)};
    Variant id = call.db.scalar(
        "UPDATE vacationers SET order_entry_id = $2, employee_id = $3, position_text = $4,"
        " request_date = $5, date_from = $6, date_to = $7, calendar_days = $8, working_days = $9,"
        " vacation_type_id = $10, modified_by = $11, company_id = $12, modified_at = $13"
        " WHERE id = $1 AND $1 > 0 RETURNING id",
        values);
    if (id.is_empty())
        id = call.db.scalar(
            "INSERT INTO vacationers (order_entry_id, employee_id, position_text, request_date, date_from,"
            " date_to, calendar_days, working_days, vacation_type_id, created_by, company_id, created_at,"
            " modified_by, modified_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $10, $12)"
            " RETURNING id",
            std::vector<Variant>(values.begin() + 1, values.end()));
    return single_value("ID", id);
}

// prdok_Atostogaujancio_trynimas (@ID_l, @Isakymo_ID_l, @Imones_ID_l):
// deletes line @ID_l of the order (an order's employee taken off it). Answers
// "OK", also when there was no such line, so that a repeated save agrees.
std::optional<ado::Rowset> delete_line(Call& call) {
    claim_register_of_entry(call.db, call.integer(2));
    call.db.execute("DELETE FROM vacationers WHERE id = $1 AND order_entry_id = $2 AND company_id = $3",
                    {call.integer(1), call.integer(2), call.integer(3)});
    return single_value("Atsakymas", "OK");
}

// prdok_Atostogaujancio_darbuotojo_irasymas (@Pavarde_t250, @Vardas_t250,
// @Pareigos_t250, @Imones_ID_l): the company's employee of that first name
// and surname (compared without regard to case and surrounding blanks; the
// lowest ID when several share it), else a new one with the position of that
// text, which joins list 19 when the list lacks it. No name at all answers 0. Runs under the write
// lock, so two imports of the same person add one employee.
std::optional<ado::Rowset> register_employee(Call& call) {
    const std::string surname = text::trim(call.text(1));
    const std::string first_name = text::trim(call.text(2));
    const int company = call.integer(4);
    if (surname.empty() && first_name.empty()) return single_value("ID", 0);
    const std::string key = fold_key(first_name + " " + surname);
    Variant id = call.db.scalar("SELECT MIN(id) FROM employees WHERE company_id = $1 AND name_key = $2",
                                {company, key});
    if (id.is_null() || id.is_empty()) {
        // The workbook's position is kept: a text the list lacks joins it.
        const std::string position_text = text::trim(call.text(3));
        Variant position;
        if (!position_text.empty()) {
            position = call.db.scalar("SELECT MIN(id) FROM positions WHERE company_id = $1 AND text_key = $2",
                                      {company, fold_key(position_text)});
            if (position.is_null() || position.is_empty())
                position = call.db.scalar(
                    "INSERT INTO positions (company_id, text, text_key) VALUES ($1, $2, $3) RETURNING id",
                    {company, position_text, fold_key(position_text)});
        }
        id = call.db.scalar(
            "INSERT INTO employees (company_id, first_name, surname, name_key, position_id, created_at)"
            " VALUES ($1, $2, $3, $4, $5, $6) RETURNING id",
            {company, first_name, surname, key,
             position.is_null() || position.is_empty() ? Variant(0) : position, moment_text(call.now)});
    }
    return single_value("ID", id);
}

}  // namespace

void add_vacationer_procedures(Registry& registry) {
    registry.add("prdok_Atostogaujanciu_skaitymas", Access::Read, 2, read_lines);
    registry.add("prdok_Atostogaujanciu_skaitymas_spausdinimui", Access::Read, 2, read_lines_for_print);
    registry.add("prdok_Atostogaujancio_irasymas", Access::Write, 12, write_line);
    registry.add("prdok_Atostogaujancio_trynimas", Access::Write, 3, delete_line);
    registry.add("prdok_Atostogaujancio_darbuotojo_irasymas", Access::Write, 4, register_employee);
}

}  // namespace velmora::store
