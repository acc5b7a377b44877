#pragma once
// A user whom the store lets read only (an auditor's role, Tik_skaitymas of
// data/data_values.h): every window keeps its writing commands off, whatever
// its mode would allow, so that no save is begun that the store would refuse.

#include <initializer_list>
#include <string_view>

namespace velmora {

namespace ui {
class Control;
}

// Called last in a window's control rules: the commands that write (new,
// edit, delete, switching off and on for a year, forming a year) are turned
// off for such a user; for any other they stay as the rules set them.
void Tik_skaitymo_komandos(std::initializer_list<ui::Control*> Komandos);

// Said at a window's opening to such a user, once for the connection however
// many windows open on it: "Duomenų bazė leidžia jūsų naudotojui tik skaityti:
// <Ko_negalima> negalima." (savi_pranesimai of common/message_catalogue.h).
// Nothing for a user who may write.
void Tik_skaitymo_pranesimas(std::string_view Ko_negalima);

}  // namespace velmora
