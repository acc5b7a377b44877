#include "data/executors.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "data/data_values.h"
#include "data/plain_sql/connection_loss_window.h"
#include "data/plain_sql/plain_sql_values.h"
#include "platform/ado/errors.h"
#include "platform/log/log.h"
#include "platform/ui/ending.h"
#include "platform/ui/message_box.h"
#include "platform/ui/toolkit.h"

namespace velmora {

namespace {
constexpr int kReconnects = 5;
// A reopen that failed only after this long met a server that does not
// answer (one that is down refuses at once).
constexpr std::chrono::seconds kUnansweredReopen{2};

// A lost connection is one message, the connection-loss window's "Nėra
// ryšio su DB serveriu", not a box per attempt; it goes once a call gets
// through again.
bool connection_lost(const std::exception& failure) {
    const auto* error = dynamic_cast<const ado::Error*>(&failure);
    return error != nullptr && error->number == ado::kConnectionUnusable;
}

// A step the program's end cut short (a signal to the host while the server
// did not answer): it is given up, never run again, and nothing is told, as
// the windows are closing. Its connection, closed under it, is opened again
// for what their closing sends (a number given back).
bool cut_by_ending(const std::exception& failure) {
    const auto* error = dynamic_cast<const ado::Error*>(&failure);
    if (error == nullptr || error->number != ado::kOperationCancelled) return false;
    data_values().told_failure_round = data_values().cut_round = ui::event_round();
    Rysio_atnaujinimas();
    return true;
}

// An action one of whose calls the program's end cut short runs no call
// after it (a save's write after the look-up that was cut): the action is
// given up whole. The windows' closing, an action of its own, still runs.
bool action_cut() {
    return data_values().cut_round == ui::event_round();
}

// A write of a window's opening (opening_window) after one that found the
// store held: it would wait out the bound again before the window shows, for
// what the clerk was told is left unwritten.
bool write_given_up_at_opening() {
    const auto& d = data_values();
    if (d.opening_round != ui::event_round() || d.held_round != ui::event_round()) return false;
    const auto& c = d.mKomanda;
    if (!c || c->command_type() != ado::CommandType::StoredProc) return false;
    const auto& connection = c->active_connection() ? c->active_connection() : d.mJungtis;
    if (!connection || !connection->procedure_writes(c->command_text())) return false;
    log::warning("database: " + c->command_text() +
                 " not run: the store is held (the window opens without it)");
    return true;
}

void connection_back() {
    if (plain_sql_values().mRysysOff_busena == 1) RysysOff_valdymas("hide", "");
}

// What the clerk is told of a failure: once per action of the person,
// however many calls the action makes fail, in the words set from above.
void tell(StoreFailure kind, bool logged) {
    if (store_failure_told()) return;
    data_values().told_failure_round = ui::event_round();
    const auto& text = store_failure_texts();
    ui::MessageBoxRequest box;
    box.text = text ? text(kind, logged) : std::string();
    box.buttons = ui::Buttons::Ok;
    box.icon = ui::Icon::Critical;
    box.title = "KLAIDA";
    if (!box.text.empty()) ui::message_box(box);
}

// What the store being held waits for: an import, or whatever another
// client's program does. On a server a program stopped mid-transaction is
// let go after the idle limit; a file's holder only when it runs again.
constexpr std::string_view kImportRunning = "Šiuo metu vyksta duomenų importas";
constexpr std::string_view kHeldByProgram = "Duomenų bazę šiuo metu užėmusi kito naudotojo programa";
constexpr std::string_view kNotDone =
    ", todėl veiksmas neatliktas ir nieko neišsaugota. Pakartokite jį vėliau; jei duomenų bazė lieka "
    "užimta, paprašykite to naudotojo baigti darbą arba kreipkitės į duomenų bazės administratorių.";
// A window's opening is not given up: the window shows what is stored, and
// what its opening writes (a new year's plan of case files) waits.
constexpr std::string_view kOpenedUnwritten =
    ", todėl langas atidaromas neįrašius to, kas atidarant įprastai įrašoma (pvz., naujų metų bylų "
    "plano), ir rodo tik tai, kas jau išsaugota. Išsaugoti galėsite, kai duomenų bazė atsilaisvins; jei ji "
    "lieka užimta, paprašykite to naudotojo baigti darbą arba kreipkitės į duomenų bazės administratorių.";

void show_box(const std::string& text) {
    ui::MessageBoxRequest box;
    box.text = text;
    box.buttons = ui::Buttons::Ok;
    box.icon = ui::Icon::Exclamation;
    box.title = "KLAIDA";
    ui::message_box(box);
}

// The last failure that gave a call up for good, for tell_last_store_failure,
// whether the log took its line, and the action of the person it ended a
// call of.
struct LastUnmendable {
    std::optional<StoreFailure> failure;
    bool logged = false;
    std::uint64_t round = 0;
};
LastUnmendable& last_unmendable() {
    static thread_local LastUnmendable last;
    return last;
}

// Failures that a reconnect and a second run cannot mend: the disk stays
// full, a lost store file stays lost, a taken key stays taken.
struct Unmendable {
    long number;
    StoreFailure told;
};
// A retry of a key clash would only walk an identity sequence up past IDs it
// keeps handing out again; the store numbers the clash with SQLite's extended
// codes (unique 2067, primary key 1555) on either engine.
constexpr Unmendable kUnmendable[] = {{ado::kStoreFull, StoreFailure::Full},
                                      {ado::kStoreLost, StoreFailure::Lost},
                                      {ado::kStoreReadOnly, StoreFailure::ReadOnly},
                                      {ado::kStoreDamaged, StoreFailure::Damaged},
                                      {2067, StoreFailure::KeyClash},
                                      {1555, StoreFailure::KeyClash}};

const Unmendable* unmendable(const std::exception& failure) {
    const auto* error = dynamic_cast<const ado::Error*>(&failure);
    if (!error) return nullptr;
    for (const Unmendable& u : kUnmendable)
        if (u.number == error->number) return &u;
    return nullptr;
}

// A right the database refused, in the clerk's words: the server's
// "permission denied for table companies (UPDATE)" names the object and the
// command that needed it; "must be owner of table entries" an object only its
// owner may change.
struct Word {
    std::string_view server, clerk;
};
constexpr std::string_view kOwnersOnly = "must be owner of ";
constexpr std::array<Word, 5> kRights{{{"(SELECT)", "skaityti"},
                                       {"(INSERT)", "įrašyti į"},
                                       {"(UPDATE)", "keisti"},
                                       {"(DELETE)", "trinti iš"},
                                       {"", "naudoti"}}};
constexpr std::array<Word, 5> kObjects{{{"table ", "lentelės"},
                                        {"schema ", "schemos"},
                                        {"sequence ", "sekos"},
                                        {"function ", "funkcijos"},
                                        {"", "objekto"}}};

std::string_view clerk_right(std::string_view said) {
    for (const Word& w : kRights)
        if (said.find(w.server) != std::string_view::npos) return w.clerk;
    return kRights.back().clerk;
}

// The object a refusal names, its kind in the clerk's words and its name
// whole, as the server writes it after "for table " or "of table ": quoted
// when it holds a blank, else up to the blank, bracket or line end that
// follows it (the server's text may go on with the statement's line).
std::pair<std::string_view, std::string> object_named(std::string_view said) {
    for (const Word& w : kObjects) {
        if (w.server.empty()) break;
        for (const std::string_view before : {"for ", "of "}) {
            const std::size_t found = said.find(std::string(before) + std::string(w.server));
            if (found == std::string_view::npos) continue;
            const std::size_t at = found + before.size() + w.server.size();
            if (at >= said.size()) continue;
            if (said[at] != '"')
                return {w.clerk, std::string(said.substr(at, said.find_first_of(" (\r\n\t", at) - at))};
            const std::size_t end = said.find('"', at + 1);
            return {w.clerk,
                    std::string(said.substr(at + 1, end == std::string_view::npos ? end : end - at - 1))};
        }
    }
    return {kObjects.back().clerk, {}};
}

}  // namespace

std::string refused_right_text(std::string_view said) {
    const auto [kind, name] = object_named(said);
    const std::string object = std::string(kind) + (name.empty() ? "" : " „" + name + "“");
    // A change only the object's owner may make is not a right to grant.
    if (said.find(kOwnersOnly) != std::string_view::npos)
        return "Duomenų bazė neleidžia jūsų naudotojui keisti " + object +
               ": tai gali tik jos savininkas. Kreipkitės į duomenų bazės administratorių.";
    return "Duomenų bazė neleidžia jūsų naudotojui " + std::string(clerk_right(said)) + " " + object +
           ". Kreipkitės į duomenų bazės administratorių, kad suteiktų šią teisę.";
}

namespace {

// A refused right does not come back on a retry: a refused write (a count
// kept on the side, as a list item's use) is shown once for the session, not
// once per attempt and call; a refused read, which leaves the window without
// what it shows, once per action of the person, as it is needed again.
// Either is the failure told in the action: nothing read is then taken for
// an empty answer ("no registers").
void show_refused_right(const std::string& description) {
    static thread_local std::set<std::string> shown;
    const bool told = store_failure_told();
    data_values().told_failure_round = ui::event_round();
    const bool read = description.find("(SELECT)") != std::string::npos;
    if (read ? told : !shown.insert(description).second) return;
    ui::MessageBoxRequest box;
    box.text = refused_right_text(description);
    box.buttons = ui::Buttons::Ok;
    box.title = "KLAIDA";
    ui::message_box(box);
}

bool refused_right_failure(const std::exception& failure) {
    const auto* error = dynamic_cast<const ado::Error*>(&failure);
    return error && error->number == ado::kPermissionDenied;
}

const ado::Command& command() {
    const auto& c = data_values().mKomanda;
    if (!c) throw ado::Error(91, "Object variable or With block variable not set");
    return *c;
}

// The retry step. True: the failed step is to run again (after a reconnect,
// on mJungtis itself even when the command had a connection string of its
// own); false: the call gives up. Every failure goes to the log; the clerk
// is told once, when the call gives up.
bool retry_after(const std::exception& failure) {
    auto& m = data_values();
    const std::string description = failure.what();
    const bool logged = log::error("database: " + description);
    if (cut_by_ending(failure)) return false;
    if (const auto* held = dynamic_cast<const ado::StoreHeld*>(&failure)) {
        tell_store_held(held->holder, held->importing);
        return false;
    }
    if (refused_right_failure(failure)) {
        show_refused_right(description);
        return false;
    }
    if (const Unmendable* u = unmendable(failure)) {
        last_unmendable() = {u->told, logged, ui::event_round()};
        tell(u->told, logged);
        return false;
    }
    bool lost = connection_lost(failure);
    // As the program ends, a server that does not answer gets one more try.
    if (m.mBandymai < (ui::ending_requested() ? 1 : kReconnects)) {
        const auto began = std::chrono::steady_clock::now();
        const bool reopened = Rysio_atnaujinimas();
        if (m.mKomanda) m.mKomanda->set_active_connection(ensure_mJungtis());
        ++m.mBandymai;
        if (reopened || std::chrono::steady_clock::now() - began < kUnansweredReopen) return true;
        // The server let the reopen wait out its limit: it hangs, and each
        // further try would hold the clerk up as long again before he is told.
        lost = true;
    }
    if (!lost) {
        tell(StoreFailure::Other, logged);
        return false;
    }
    // The connection-loss window is the message: nothing else is told in
    // this action.
    RysysOff_valdymas("show", "");
    data_values().told_failure_round = data_values().lost_round = ui::event_round();
    return false;
}
}  // namespace

namespace {
std::string held_text(const std::string& holder, bool importing, std::string_view outcome) {
    const std::string who = holder.empty() ? "" : " (naudotojas „" + holder + "“)";
    return std::string(importing ? kImportRunning : kHeldByProgram) + who + std::string(outcome);
}
}  // namespace

std::string held_store_text(const std::string& holder, bool importing) {
    return held_text(holder, importing, kNotDone);
}

void tell_store_held(const std::string& holder, bool importing) {
    auto& d = data_values();
    const bool told = store_failure_told();
    d.held_round = d.told_failure_round = ui::event_round();
    d.held_text = held_text(holder, importing, d.opening_round == d.held_round ? kOpenedUnwritten : kNotDone);
    if (!told) show_box(d.held_text);
}

void opening_window() {
    data_values().opening_round = ui::event_round();
}

std::string store_held_told() {
    const auto& d = data_values();
    return d.held_round == ui::event_round() ? d.held_text : std::string();
}

bool store_failure_told() {
    return data_values().told_failure_round == ui::event_round();
}

void store_failure_told_by_action() {
    data_values().told_failure_round = ui::event_round();
}

bool tell_last_store_failure() {
    const LastUnmendable& last = last_unmendable();
    if (!last.failure) return false;
    tell(*last.failure, last.logged);
    return true;
}

std::optional<StoreFailure> store_failure_met() {
    const LastUnmendable& last = last_unmendable();
    return last.round == ui::event_round() ? last.failure : std::nullopt;
}

bool connection_lost_met() {
    return data_values().lost_round == ui::event_round();
}

namespace {
StoreFailureTexts& texts() {
    static StoreFailureTexts set;
    return set;
}
}  // namespace

bool set_store_failure_texts(StoreFailureTexts text) {
    texts() = std::move(text);
    return true;
}

const StoreFailureTexts& store_failure_texts() {
    return texts();
}

// Each executor is a run of steps; a failure resumes at the step that failed,
// so a procedure that ran but gave no result set to read is not run again.

bool Uzklausos_vykdymas() {
    auto& m = data_values();
    if (action_cut() || write_given_up_at_opening()) return false;
    m.mBandymai = 0;
    enum class Step { NewResult, Open, Test, CloseEmpty, Done } step = Step::NewResult;
    bool has_rows = false;
    for (;;) {
        try {
            while (step != Step::Done) {
                switch (step) {
                    case Step::NewResult:
                        m.mRinkinys = std::make_shared<ado::Recordset>();
                        step = Step::Open;
                        break;
                    case Step::Open:
                        m.mRinkinys->open(command());
                        step = Step::Test;
                        break;
                    case Step::Test:
                        has_rows = !(m.mRinkinys->bof() && m.mRinkinys->eof());
                        step = Step::CloseEmpty;
                        break;
                    case Step::CloseEmpty:
                        if (!has_rows) m.mRinkinys->close();
                        step = Step::Done;
                        break;
                    case Step::Done:
                        break;
                }
            }
            connection_back();
            return has_rows;
        } catch (const std::exception& failure) {
            if (!retry_after(failure)) return false;
        }
    }
}

Variant Reiksmes_gavimas(bool Tik_vykdyti_tf) {
    auto& m = data_values();
    if (action_cut() || write_given_up_at_opening()) return Variant();
    m.mBandymai = 0;
    enum class Step { NewResult, Open, Test, Take, Close, Release, Done } step = Step::NewResult;
    Variant value;
    for (;;) {
        try {
            while (step != Step::Done) {
                switch (step) {
                    case Step::NewResult:
                        m.mRinkinys = std::make_shared<ado::Recordset>();
                        step = Step::Open;
                        break;
                    case Step::Open:
                        m.mRinkinys->open(command());
                        step = Tik_vykdyti_tf ? Step::Release : Step::Test;
                        break;
                    case Step::Test:
                        step = m.mRinkinys->bof() && m.mRinkinys->eof() ? Step::Close : Step::Take;
                        break;
                    case Step::Take:
                        value = m.mRinkinys->field(0);
                        step = Step::Close;
                        break;
                    case Step::Close:
                        m.mRinkinys->close();
                        step = Step::Release;
                        break;
                    case Step::Release:
                        m.mRinkinys.reset();
                        step = Step::Done;
                        break;
                    case Step::Done:
                        break;
                }
            }
            connection_back();
            return value;
        } catch (const std::exception& failure) {
            if (!retry_after(failure)) return value;
        }
    }
}

bool Veiksmas_su_atkurimu(const std::function<void()>& step) {
    if (action_cut()) return false;
    data_values().mBandymai = 0;
    for (;;) {
        try {
            step();
            connection_back();
            return true;
        } catch (const std::exception& failure) {
            if (!retry_after(failure)) return false;
        }
    }
}

bool Rysio_atnaujinimas() {
    const auto connection = ensure_mJungtis();
    try {
        connection->close();
    } catch (const std::exception&) {
        // Already closed: nothing to report.
    }
    try {
        connection->open();
        return true;
    } catch (const std::exception& e) {
        log::error(std::string("database: reconnecting: ") + e.what());
        return false;
    }
}

}  // namespace velmora
