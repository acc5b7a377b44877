/*
 * Turns off writing commands for a read-only user and tells that user so once per connection,
 * using Tik_skaitymas and the connection kept in data_values.
 */
#include "common/read_only.h"

#include <string>

#include "common/message_catalogue.h"
#include "data/data_values.h"
#include "platform/ui/control.h"
#include "platform/ui/message_box.h"

namespace velmora {

void Tik_skaitymo_komandos(std::initializer_list<ui::Control*> Komandos) {
    if (!Tik_skaitymas()) return;
    for (ui::Control* komanda : Komandos) komanda->Enabled(false);
}

void Tik_skaitymo_pranesimas(std::string_view Ko_negalima) {
    auto& d = data_values();
    // read_only_told weakly holds the connection last told. A different connection compares
    // unequal, and the message is shown again.
    if (!Tik_skaitymas() || d.read_only_told.lock() == d.mJungtis) return;
    d.read_only_told = d.mJungtis;
    ui::MsgBox(savi_pranesimai::kTik_skaityti + std::string(Ko_negalima) + savi_pranesimai::kNegalima,
               ui::Buttons::Ok, ui::Icon::Information);
}

}  // namespace velmora
