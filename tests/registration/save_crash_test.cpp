// A vacation order with two vacationer lines saved in a child process that is
// killed at each of the save's write boundaries in turn (the store's
// failpoint, store/procedures/failpoint.h): the store then holds the order
// and both its lines, or neither, and the reservation stays for a retry.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "data/register_entries.h"
#include "registration/kind_numbers.h"
#include "registration_fixture.h"
#include "support/window_values.h"

namespace velmora {
namespace {

struct SaveCrash : RegistrationWindow {
    SaveCrash() { module_values().mDatos_skirtukas = "-"; }

    // A new vacation order with two vacationers, its reservation held.
    std::int32_t prepare_order(frm_reg_Registras& w) {
        auto& r = registration_values();
        module_values().mRegistro_tipas = registration::kAtostogu_isakymai;
        w.Saraso_ID_l = register_id(registration::kAtostogu_isakymai);
        r.mSaraso_ID = w.Saraso_ID_l;
        r.mRezervuotas_ID = Registro_rezervacija(0, r.mSaraso_ID, module_values().mModifikatorius,
                                                 store::kDemoCompanyId, "", false);
        record_values(w).Naujas_irasas_tf = true;
        const std::int32_t first = sql("SELECT MIN(id) FROM employees").to_long();
        const std::int32_t second = sql("SELECT MIN(id) FROM employees WHERE id > $1", {first}).to_long();
        entry_values(w).Atostogaujantys = {
            {Variant(0), Variant(first), Variant("2024-06-01"), Variant("2024-06-10"), Variant("2024-06-12"),
             Variant(3), Variant(3)},
            {Variant(0), Variant(second), Variant("2024-06-02"), Variant("2024-07-01"), Variant("2024-07-05"),
             Variant(5), Variant(5)}};
        entry_values(w).Atostogaujanciu_virsus_l = 1;
        record_values(w).Irasomos_reiksmes = {};
        record_values(w).Irasomos_reiksmes[2] = std::string("2024-06-15");
        record_values(w).Irasomos_reiksmes[4] = std::to_string(first);
        return r.mRezervuotas_ID;
    }

    // The save in a child killed at `boundary`; whether the kill came.
    bool save_killed_at(frm_reg_Registras& w, const std::string& boundary) {
        const pid_t child = fork();
        if (child == 0) {
            setenv("VELMORA_FAILPOINT", boundary.c_str(), 1);
            // A connection of the child's own: the parent's is not carried over
            // (nor closed here, which SQLite forbids across a fork).
            static auto parents = data_values().mJungtis;
            data_values().mJungtis = std::make_shared<ado::Connection>(store::sqlite_connection_string(path));
            data_values().mJungtis->open();
            w.Irasoma(false);
            _exit(3);  // the boundary was never reached
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

TEST_F(SaveCrash, AVacationOrderIsStoredWithAllItsLinesOrNotAtAll) {
    struct Case {
        std::string boundary;
        bool stored;
    };
    const Case cases[] = {
        {"prdok_Registro_irasymas_su_ID#1", false},
        {"prdok_Atostogaujancio_irasymas#1", false},
        {"prdok_Atostogaujancio_irasymas#2", false},
        {"prdok_Registro_rezervacijos_panaikinimas#1", false},
        {"commit#1", true},
    };
    frm_reg_Registras& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boundary);
        const std::int32_t order = prepare_order(w);
        ASSERT_TRUE(save_killed_at(w, c.boundary));
        const long lines =
            sql("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long();
        const long state = sql("SELECT state FROM entries WHERE id = $1", {order}).to_long();
        EXPECT_EQ(sql("PRAGMA integrity_check").to_string(), "ok");
        if (c.stored) {
            EXPECT_EQ(state, 1);
            EXPECT_EQ(lines, 2);
            continue;
        }
        EXPECT_EQ(state, 0) << "still only reserved";
        EXPECT_EQ(lines, 0);
        // The same save tried again, whole.
        ASSERT_EQ(w.Irasoma(false), order);
        EXPECT_EQ(sql("SELECT COUNT(*) FROM vacationers WHERE order_entry_id = $1", {order}).to_long(), 2);
    }
}

}  // namespace
}  // namespace velmora
