#pragma once
// The two executors every wrapper hands its command (mKomanda) to, and the
// reconnect they share. A failing step is retried after a reconnect, up to six
// runs in all, unless no reconnect can mend it (a full disk, a store file
// removed or replaced). Every failure goes to the log; the clerk is told once
// per action of the person (ui::event_round), however many calls failed.
// Neither lets a failure out.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace velmora {

// Opens the result of mKomanda into mRinkinys. True when it has a row, left
// open on the first one; False when it has none (mRinkinys closed) or when
// the call gave up.
bool Uzklausos_vykdymas();

// Runs mKomanda. With Tik_vykdyti_tf false: column 0 of the first row, Empty
// when there is no row; with it true nothing is read and Empty comes back.
// mRinkinys is released (none) when the call succeeds.
Variant Reiksmes_gavimas(bool Tik_vykdyti_tf);

// Runs `step` (work on mJungtis that is no procedure call) as the executors
// run a call: a failure is retried after a reconnect, and the clerk is told
// once when it gives up. True when the step ran.
bool Veiksmas_su_atkurimu(const std::function<void()>& step);

// Closes mJungtis and opens it again with the connection string it holds;
// true when it opened. A failure is logged (the retried step then fails
// again and is counted).
bool Rysio_atnaujinimas();

// What a failed call tells the clerk. A lost server connection has the
// connection-loss window and a refused right a message of its own.
enum class StoreFailure {
    Full,      // no room left for the store's files
    Lost,      // the store file was removed or replaced while open
    ReadOnly,  // the store may not be written
    Damaged,   // a page of the store file does not read
    KeyClash,  // a new row's key is taken: an identity behind the copied IDs
    Other
};
// The message of each failure, set by the window services when their library
// loads (common/message_catalogue.cpp); unset, nothing is shown. `logged`:
// the log took the failure's line, and the message may send the person there.
using StoreFailureTexts = std::function<std::string(StoreFailure, bool logged)>;
bool set_store_failure_texts(StoreFailureTexts text);
const StoreFailureTexts& store_failure_texts();

// A right the database refused (its message, "permission denied for table
// companies (UPDATE)") in the clerk's words, naming the right and the object.
std::string refused_right_text(std::string_view said);

// The store held by another client's write for the whole wait (an import
// running, or a program stopped mid-transaction), in the clerk's words: who
// holds it where the store can tell, and that it is an import. A wait is
// not a lost connection: the call is given up, not run again.
std::string held_store_text(const std::string& holder, bool importing);
// Tells it once per action of the person, as every failure is told.
void tell_store_held(const std::string& holder, bool importing);

// The person's current action opens a window (the host's start). Once a
// write of it finds the store held, its later writes are given up unrun,
// not waited for again (a wait each before the window shows), while its
// reads still fill the window; the clerk is told once what the opening left
// unwritten, in place of an action not done.
void opening_window();

// What the clerk was told when a call of the person's current action found
// the store (or a register) held by another client; "" when none did.
std::string store_held_told();

// A failure was told during the person's current action: whoever gave up
// because of it adds no message of its own.
bool store_failure_told();
// The person's current action told its store's failure in a message of its
// own (an import's closing message): a later call of it that fails alike
// adds none.
void store_failure_told_by_action();

// Tells again (once per action) the last failure that no retry mends (a
// full disk, a lost, read-only or damaged store): for a step that finds a
// value missing because of it (the number a reservation did not give), so
// that the failure is told as what it is. False when there was none.
bool tell_last_store_failure();

// The failure no retry mends that gave a call of the person's current action
// up (the last, when several did); none when none did. A write it failed
// fails alike every write after it.
std::optional<StoreFailure> store_failure_met();

// A call of the person's current action gave up for a lost connection (the
// connection-loss window told it). Unlike store_failure_met, it may pass:
// a later call reconnects once the server is back.
bool connection_lost_met();

}  // namespace velmora
