// Files registered under register entries, and the inquiries handed to the CRM
// component.

#include "platform/text/text.h"
#include "store/errors.h"
#include "store/procedures/registry.h"
#include "store/register_claim.h"
#include "store/values.h"

namespace velmora::store {

namespace {

// prdok_CRM_uzklausos_formavimas (@Registro_ID_l, @Data_d, @Uzsakovas_t,
// @Darbuotojo_ID_l, @Paklausimas_tf): records an inquiry about an entry and
// answers its ID. The client pattern is kept as sent ("%NAME%").
std::optional<ado::Rowset> create_inquiry(Call& call) {
    const auto date = canonical_date(call.value(2));
    if (!date) throw ado::Error(kProcedureFailed, "Netinkama data „" + call.text(2) + "“");
    const Variant id = call.db.scalar(
        "INSERT INTO crm_inquiries (entry_id, inquiry_date, client_pattern, employee_id, inquiry_flag,"
        " created_at) VALUES ($1, $2, $3, $4, $5, $6) RETURNING id",
        {call.integer(1), *date, call.text(3), call.integer(4), call.integer(5), moment_text(call.now)});
    return single_value("ID", id);
}

// prdok_FTP_vardas_pagal_ID (@FTP_ID_l): the file's name on the FTP server;
// no row for an unknown ID.
std::optional<ado::Rowset> stored_name(Call& call) {
    return call.db.query("SELECT stored_name FROM file_registrations WHERE id = $1", {call.integer(1)});
}

// prdok_Dokumento_tipas_pagal_ID (@FTP_ID_l): the ID of the file's document
// type (an item of import list 29) as text; no row for an unknown ID.
std::optional<ado::Rowset> document_type(Call& call) {
    const Variant type =
        call.db.scalar("SELECT document_type_id FROM file_registrations WHERE id = $1", {call.integer(1)});
    if (type.is_empty() || type.is_null()) return ado::Rowset{{"Dokumento_tipas"}, {}};
    return single_value("Dokumento_tipas", std::to_string(type.to_long()));
}

// prdok_Failo_registracija_CRM (@FTP_failas_t255, @Registro_ID_l,
// @Dokumento_tipo_ID_l, @Failas_t255, @Uzklausos_ID_l): registers an uploaded
// file and answers the registration's ID. Every call makes a new
// registration; the entry's list of file IDs decides which ones it uses.
std::optional<ado::Rowset> register_file(Call& call) {
    const std::string name = call.text(1);
    if (text::trim(name).empty()) throw ado::Error(kProcedureFailed, "Tuščias failo vardas");
    claim_register_of_entry(call.db, call.integer(2));
    const Variant id = call.db.scalar(
        "INSERT INTO file_registrations (stored_name, entry_id, document_type_id, original_name, inquiry_id,"
        " created_at) VALUES ($1, $2, $3, $4, $5, $6) RETURNING id",
        {name, call.integer(2), call.integer(3), call.text(4), call.integer(5), moment_text(call.now)});
    return single_value("ID", id);
}

// prdok_Failo_registracijos_panaikinimas (@FTP_failas_t255, @Registro_ID_l):
// takes off the entry's registrations of a stored file that no longer is on
// the server (an entry's upload never saved); answers how many went.
std::optional<ado::Rowset> unregister_file(Call& call) {
    claim_register_of_entry(call.db, call.integer(2));
    const int deleted =
        call.db.execute("DELETE FROM file_registrations WHERE stored_name = $1 AND entry_id = $2",
                        {call.text(1), call.integer(2)});
    return single_value("Kiekis", std::int32_t{deleted});
}

}  // namespace

void add_attachment_procedures(Registry& registry) {
    registry.add("prdok_CRM_uzklausos_formavimas", Access::Write, 5, create_inquiry);
    registry.add("prdok_FTP_vardas_pagal_ID", Access::Read, 1, stored_name);
    registry.add("prdok_Dokumento_tipas_pagal_ID", Access::Read, 1, document_type);
    registry.add("prdok_Failo_registracija_CRM", Access::Write, 5, register_file);
    registry.add("prdok_Failo_registracijos_panaikinimas", Access::Write, 2, unregister_file);
}

}  // namespace velmora::store
