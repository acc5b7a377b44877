#pragma once
// The contract editor on the demo store of the registration window's fixture:
// the company's own data as the employer, the register-60 entry with its
// stored contract of Tomas Žukauskas, represented by Jonas Jonaitis.

#include <string>
#include <vector>

#include "common/combo_list_helpers.h"
#include "contracts/contract_editor.h"
#include "contracts/contract_fields.h"
#include "data/contract_values.h"
#include "registration/kind_numbers.h"
#include "registration/registration_fixture.h"
#include "support/window_values.h"

namespace velmora {

struct ContractFixture : RegistrationWindow {
    ContractFixture() { module_values().mVartotojo_imones_ID = store::kDemoCompanyId; }
    ~ContractFixture() override {
        // An editor left in edit mode would refuse its unload at the release.
        contract_values().mDS_redaguojama = false;
    }

    Variant& slot(int n) { return registration_values().mDS_laukai.at(static_cast<std::size_t>(n)); }
    std::string text(int n) { return DS_laukas_t(n); }

    std::int32_t contract_id() { return sql("SELECT id FROM contracts").to_long(); }
    std::int32_t entry_id() { return sql("SELECT entry_id FROM contracts").to_long(); }
    std::int32_t employee(const std::string& first_name) {
        return sql("SELECT id FROM employees WHERE first_name = $1", {first_name}).to_long();
    }
    std::string contract_column(const std::string& column) {
        return sql("SELECT " + column + " FROM contracts WHERE id = $1", {contract_id()}).to_string();
    }

    frm_reg_Darbo_sutartis& editor() { return *Darbo_sutarties_langas(); }

    // The rows of a table in ID order, each its values joined by "|", so that
    // a test can tell exactly which rows a step wrote.
    std::vector<std::string> rows_of(const std::string& table, const std::string& where = "1 = 1") {
        store::Database db = store::open_database(path);
        std::vector<std::string> out;
        for (const auto& row : db.query("SELECT * FROM " + table + " WHERE " + where + " ORDER BY id").rows) {
            std::string line;
            for (const Variant& v : row) line += (v.is_null() ? std::string("NULL") : v.to_string()) + "|";
            out.push_back(line);
        }
        return out;
    }

    // The registration window on the contract register with the entry's fields
    // as its display shows them (ID, employee chosen, code, type, work start).
    frm_reg_Registras& contract_entry() {
        frm_reg_Registras& w = open();
        switch_to(registration::kDarbo_sutartys);
        registration_values().mRegistro_ID = entry_id();
        w.t_DS_ID.Text(std::to_string(contract_id()));
        Parinkti_pagal_ID(w.b_Darbuotojas(2), employee("Tomas"), true, false);
        w.t_AK_GD.Text("39111050044");
        w.b_Pastabos.Text("Neterminuota darbo sutartis");
        w.t_Data(60).Text("2024-01-02");
        w.t_Data_iki(60).Text("");
        w.b_Pagrindas.Text("");
        return w;
    }

    // "DS išsamiau" on that entry, the registration window in edit mode or not.
    frm_reg_Darbo_sutartis& open_editor(bool editing) {
        frm_reg_Registras& w = contract_entry();
        record_values(w).Redagavimas_tf = editing;
        w.DS_issamiau(false);
        return editor();
    }
};

}  // namespace velmora
