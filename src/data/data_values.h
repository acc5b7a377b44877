#pragma once
// The module values of the data layer, one set per thread (the component runs
// on its host's user-interface thread). Tests reset them in their fixture.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ado/ado.h"

namespace velmora {

struct DataValues {
    // The component's own connection; the commands run on it.
    std::shared_ptr<ado::Connection> mJungtis;
    // The command of the call in progress; none between calls.
    std::shared_ptr<ado::Command> mKomanda;
    // The parameter being appended.
    ado::Parameter mParametras;
    // The shared result: replaced by every executor call. A caller that needs
    // it after its next call keeps its own reference.
    std::shared_ptr<ado::Recordset> mRinkinys;
    // Reconnects of the executor call in progress.
    std::int16_t mBandymai = 0;
    // The documentation plan's flag of unsaved changes; the plan's own save
    // clears it after its call (saves of other windows leave it alone).
    bool mPakeista = false;
    // The person's action (ui::event_round) in which a failure of the store
    // was last told; none before the first.
    std::optional<std::uint64_t> told_failure_round;
    // The person's action in which a call found the store held by another
    // client, and what the clerk was told of it.
    std::optional<std::uint64_t> held_round;
    std::string held_text;
    // The person's action whose call the program's end cut short: the rest of
    // that action is given up with it.
    std::optional<std::uint64_t> cut_round;
    // The person's action a call of which gave up for a lost connection
    // (the connection-loss window told it).
    std::optional<std::uint64_t> lost_round;
    // The person's action that opens a window (opening_window).
    std::optional<std::uint64_t> opening_round;
    // The connection whose user was told that the store lets him read only
    // (common/read_only.h); told once for each connection.
    std::weak_ptr<ado::Connection> read_only_told;
};

DataValues& data_values();
void reset_data_values();

// mJungtis; when none was ever assigned, an empty, unopened connection is made
// in its place, so that calls fail and retry instead of finding nothing.
std::shared_ptr<ado::Connection> ensure_mJungtis();

// The database lets the user of mJungtis read only (an auditor's role): the
// windows offer no writing command, and a use of a list item is not counted.
bool Tik_skaitymas();

// What the plan's save does after its call, whatever its outcome.
void clear_mPakeista();

}  // namespace velmora
