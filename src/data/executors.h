#pragma once
// The two executors every wrapper hands its command (mKomanda) to, and the
// reconnect they share. A failing step is retried after a reconnect, up to six
// runs in all; the first-value executor shows every failure, the has-rows
// executor only the last. Neither lets a failure out.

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

// Closes mJungtis and opens it again with the connection string it holds;
// failures are ignored (the retried step then fails again and is counted).
void Rysio_atnaujinimas();

}  // namespace velmora
