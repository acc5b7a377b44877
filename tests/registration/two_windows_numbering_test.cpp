// Two clerks, each in a registration window of their own on a thread and a
// connection of their own, numbering new records of one register in turns:
// records back-dated into last year and records of this year each run in a
// numbering of their own year without a gap; a number or sub-number the other
// window took meanwhile is noticed; a failed reservation is never held.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "data/entry_write.h"
#include "data/register_entries.h"
#include "platform/ado/errors.h"
#include "registration/kind_numbers.h"
#include "registration/values/number_text.h"
#include "registration/window_helpers.h"
#include "registration_fixture.h"
#include "store/provider/sqlite_provider.h"
#include "support/test_providers.h"
#include "support/window_values.h"

namespace velmora {
namespace {

// A window on a thread and a connection of its own; each step runs there while
// the test waits, so that the two windows act strictly in turns.
class Clerk {
  public:
    using Step = std::function<void(frm_reg_Registras&, ui::Driver&)>;

    explicit Clerk(std::string connection) : thread_([this, c = std::move(connection)] { run(c); }) {}
    ~Clerk() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void operator()(const Step& step) {
        std::unique_lock lock(mutex_);
        step_ = step;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !step_; });
    }

  private:
    void run(const std::string& connection) {
        reset_module_values();
        reset_data_values();
        reset_registration_values();
        ui::reset_toolkit();
        {
            ui::Driver user;
            data_values().mJungtis = std::make_shared<ado::Connection>(connection);
            data_values().mJungtis->open();
            Pranesimu_inicializacija();
            auto& m = module_values();
            m.mImones_ID = store::kDemoCompanyId;
            m.mModifikatorius = 1;
            m.mRezervuoti_tik_naujus = true;
            auto* w = dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
            w->Show();
            std::unique_lock lock(mutex_);
            for (;;) {
                changed_.wait(lock, [&] { return stop_ || step_; });
                if (!step_) break;
                step_(*w, user);
                step_ = nullptr;
                changed_.notify_all();
            }
            w->Unload();
            release_windows();
        }
        reset_registration_values();
        reset_data_values();
        reset_module_values();
        ui::reset_toolkit();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    Step step_;
    bool stop_ = false;
    std::thread thread_;
};

// The store's provider with a hook run before a reservation reaches the store:
// the moment another clerk can take the number this one was about to reserve.
class RacingProvider : public ado::Provider {
  public:
    std::function<void()> before_reservation;  // runs once
    bool refuse_reservations = false;          // every reservation fails meanwhile

    std::unique_ptr<ado::Session> open(const ado::ConnectionString& settings) override {
        return std::make_unique<Session>(inner_.open(settings), *this);
    }

  private:
    class Session : public ado::Session {
      public:
        Session(std::unique_ptr<ado::Session> inner, RacingProvider& owner)
            : inner_(std::move(inner)), owner_(owner) {}
        std::optional<ado::Rowset> call_procedure(const std::string& name,
                                                  const std::vector<ado::Parameter>& parameters) override {
            if (name == "prdok_Registro_rezervacija" && owner_.refuse_reservations)
                throw ado::Error(ado::kErrorsInCommand, "refused");
            if (name == "prdok_Registro_rezervacija" && owner_.before_reservation) {
                auto hook = std::exchange(owner_.before_reservation, nullptr);
                hook();
            }
            return inner_->call_procedure(name, parameters);
        }
        std::optional<ado::Rowset> execute_text(const std::string& sql,
                                                const std::vector<ado::Parameter>& parameters) override {
            return inner_->execute_text(sql, parameters);
        }
        void begin_transaction() override { inner_->begin_transaction(); }
        void commit_transaction() override { inner_->commit_transaction(); }
        void rollback_transaction() override { inner_->rollback_transaction(); }

      private:
        std::unique_ptr<ado::Session> inner_;
        RacingProvider& owner_;
    };
    store::SqliteProvider inner_;
};

struct TwoClerks : RegistrationWindow {
    TwoClerks() { release_windows(); }

    std::string connection() const { return store::sqlite_connection_string(path); }

    // The written main numbers of register kind 1 in a year, and the held ones.
    std::set<int> numbers(int year, int state) {
        store::Database db = store::open_database(path);
        std::set<int> out;
        for (const auto& row : db.query("SELECT number_main FROM entries WHERE register_id = $1 AND"
                                        " number_year = $2 AND number_main > 0 AND state = $3",
                                        {register_id(registration::kVeiklos_isakymai), year, state})
                                   .rows)
            out.insert(row[0].to_long());
        return out;
    }

    // A record typed and saved as a clerk does: the date (and leaving its box),
    // the title, "Išsaugoti"; the number the window showed at the save.
    static std::string save_dated(frm_reg_Registras& w, ui::Driver& user, const std::string& date,
                                  const std::string& title) {
        user.type(w.t_Data_nuo(0), date);
        user.focus(w.t_Antraste);
        user.type(w.t_Antraste, title);
        const std::string shown = w.t_Iraso_numeris.Text();
        user.click(w.m_Issaugoti);
        return shown;
    }
};

// Clerk A back-dates records into last year (the year chosen in the window),
// clerk B saves this year's, in turns.
TEST_F(TwoClerks, BackDatedAndCurrentRecordsInTurnsGiveTwoGaplessNumberings) {
    // Last year's orders 001..005.
    for (int n = 1; n <= 5; ++n) {
        Registro_irasymo_argumentai a;
        a.Saraso_ID_l = register_id(registration::kVeiklos_isakymai);
        a.Data_d = DateTime{kYear - 1, 3, n};
        a.Indeksas_t100 = "00" + std::to_string(n);
        a.Antraste_t250 = "Pernai " + std::to_string(n);
        a.Imones_ID_l = store::kDemoCompanyId;
        ASSERT_GT(Registro_irasymas_su_ID(a), 0);
    }
    const std::set<int> this_year_before = numbers(kYear, 1);
    {
        Clerk a(connection()), b(connection());
        a([](frm_reg_Registras& w, ui::Driver& user) {
            ASSERT_TRUE(user.choose(w.b_Metai, std::to_string(kYear - 1))) << user.refusal();
            user.click(w.v_Nauja);
        });
        b([](frm_reg_Registras& w, ui::Driver& user) { user.click(w.v_Nauja); });
        for (int turn = 0; turn < 6; ++turn) {
            for (Clerk* clerk : {&a, &b}) {
                const bool back = clerk == &a;
                (*clerk)([&](frm_reg_Registras& w, ui::Driver& user) {
                    const std::string title = "Turn " + std::to_string(turn) + (back ? " A" : " B");
                    const std::string shown = save_dated(w, user, back ? "2023-12-20" : "2024-06-15", title);
                    const Variant main =
                        sql("SELECT number_main FROM entries WHERE antraste = $1 AND number_year = $2",
                            {title, back ? kYear - 1 : kYear});
                    ASSERT_FALSE(main.is_empty())
                        << title << ": saved in its date's year; "
                        << (user.boxes().empty() ? "" : user.boxes().back().request.text);
                    EXPECT_EQ(main.to_long(), leading_number(shown))
                        << title << ": saved under the number shown";
                    // A year without case files: no separator before the empty case index.
                    const std::string text =
                        sql("SELECT number_text FROM entries WHERE antraste = $1", {title}).to_string();
                    EXPECT_TRUE(!text.empty() && text.back() != '-') << text;
                });
            }
        }
        // While both windows are open, every number up to the highest is
        // written or held by one of them.
        for (int year : {kYear - 1, kYear}) {
            SCOPED_TRACE(year);
            std::set<int> taken = numbers(year, 1);
            const std::set<int> held = numbers(year, 0);
            EXPECT_LE(held.size(), 1u);
            taken.insert(held.begin(), held.end());
            ASSERT_FALSE(taken.empty());
            EXPECT_EQ(taken.size(), static_cast<std::size_t>(*taken.rbegin())) << "a number skipped";
        }
    }
    // Closed, the windows gave back what they held, and no hole is left.
    EXPECT_EQ(numbers(kYear - 1, 0).size() + numbers(kYear, 0).size(), 0u);
    const std::set<int> last_year = numbers(kYear - 1, 1), this_year = numbers(kYear, 1);
    EXPECT_EQ(last_year.size(), 5u + 6u);
    EXPECT_EQ(this_year.size(), this_year_before.size() + 6);
    EXPECT_EQ(last_year.size(), static_cast<std::size_t>(*last_year.rbegin())) << "a hole in last year's";
    EXPECT_EQ(this_year.size(), static_cast<std::size_t>(*this_year.rbegin())) << "a hole in this year's";
}

// The other clerk takes the very number this window proposed, between the
// window's number query and its reservation: the window shows and saves the
// number its reservation holds, for a main number and for a sub-number alike.
TEST_F(TwoClerks, ANumberOrSubNumberTakenMeanwhileIsNoticed) {
    auto racing = std::make_shared<RacingProvider>();
    const test_support::RegisteredProvider registered(racing, "Data Source=" + path);
    Clerk a(connection()), b(registered.connection_string());
    const Clerk::Step start = [](frm_reg_Registras& w, ui::Driver& user) { user.click(w.v_Nauja); };
    a(start);
    const std::int32_t a_held = [&] {
        std::int32_t id = 0;
        a([&](frm_reg_Registras&, ui::Driver&) { id = registration_values().mRezervuotas_ID; });
        return id;
    }();
    ASSERT_GT(a_held, 0);

    struct Case {
        const char* what;
        const char* date;   // B's registration date
        Clerk::Step other;  // what A does meanwhile
        const char* shown;  // what B shows: A took what B first proposed
    };
    // A saves 004 and its next record holds 005, the number B proposed; then A
    // back-dates its next record to 6 January, which files in as 002/1 (the
    // demo's orders 001..003 are dated 2 to 9 January), B's proposal too.
    const Case cases[] = {{"main number", "2024-06-15",
                           [](frm_reg_Registras& w, ui::Driver& user) {
                               user.type(w.t_Antraste, "A");
                               user.click(w.m_Issaugoti);
                           },
                           "006"},
                          {"sub-number", "2024-01-06",
                           [](frm_reg_Registras& w, ui::Driver& user) {
                               user.type(w.t_Data_nuo(0), "2024-01-06");
                               user.focus(w.t_Antraste);
                           },
                           "002/2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        racing->before_reservation = [&] { a(c.other); };
        b([&](frm_reg_Registras& w, ui::Driver& user) {
            if (!record_values(w).Naujas_irasas_tf)
                user.click(w.v_Nauja);
            else {
                user.type(w.t_Data_nuo(0), c.date);
                user.focus(w.t_Antraste);
            }
            const std::string shown =
                w.t_Iraso_numeris.Text() + (w.Yra_indeksiukas_tf ? "/" + w.t_Indeksiukas.Text() : "");
            EXPECT_EQ(shown, c.shown);
            const std::int32_t held = registration_values().mRezervuotas_ID;
            EXPECT_GT(held, 0);
            EXPECT_EQ(registration::main_and_sub(Registro_rezervacijos_numeris(held)).main,
                      leading_number(w.t_Iraso_numeris.Text()));
            user.type(w.t_Antraste, std::string("B ") + c.what);
            user.click(w.m_Issaugoti);
        });
        const std::string saved =
            sql("SELECT number_text FROM entries WHERE antraste = $1", {std::string("B ") + c.what})
                .to_string();
        EXPECT_EQ(saved.substr(0, std::string(c.shown).size()), c.shown) << saved;
    }
}

// A reservation the store refused (ID 0) is never taken for a held one: the
// window proposes no number and holds none, and the next date change reserves
// again.
TEST_F(TwoClerks, AFailedReservationIsNeverHeld) {
    auto racing = std::make_shared<RacingProvider>();
    const test_support::RegisteredProvider registered(racing, "Data Source=" + path);
    Clerk b(registered.connection_string());
    b([&](frm_reg_Registras& w, ui::Driver& user) {
        auto& r = registration_values();
        user.click(w.v_Nauja);
        ASSERT_GT(r.mRezervuotas_ID, 0);
        racing->refuse_reservations = true;
        user.type(w.t_Data_nuo(0), "2024-01-06");
        user.focus(w.t_Antraste);
        racing->refuse_reservations = false;
        EXPECT_EQ(r.mRezervuotas_ID, 0);
        EXPECT_FALSE(r.mRezervacija_galioja);
        EXPECT_EQ(w.t_Iraso_numeris.Text(), "") << "no number is proposed";

        user.type(w.t_Data_nuo(0), "2024-06-15");
        user.focus(w.t_Antraste);
        EXPECT_GT(r.mRezervuotas_ID, 0) << "reserved again";
        EXPECT_TRUE(r.mRezervacija_galioja);
        EXPECT_EQ(leading_number(w.t_Iraso_numeris.Text()),
                  registration::main_and_sub(Registro_rezervacijos_numeris(r.mRezervuotas_ID)).main);
    });
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE id = 0").to_long(), 0);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE state = 0").to_long(), 1) << "one number held";
}

}  // namespace
}  // namespace velmora
