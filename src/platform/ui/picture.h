#pragma once
// A window as text, for tests and scenarios to compare: its caption and state,
// then every visible control in tab order, one line each, with its caption,
// text, chosen item or value; a list view adds its visible columns' headers and
// its rows, columns joined by " | ". Texts are quoted, line feeds written \n.
// A control that another one lies in front of is marked "[covered by C]".
//
//   frm_Pavyzdys "Pavyzdys" [active]
//     z_Vardas: label "Vardas"
//     t_Vardas: text "Jonas" <focus>
//     b_Imone: combo "UAB Alfa" [1 of 3]
//     v_Nera(0): check [x] "Nėra"
//     m_Gerai: button "Gerai" [disabled]
//     m_Uzdaryti: button "Uždaryti" [covered by m_Atsaukti]
//     lv_Sarasas: list, 2 rows
//       # Nr | Pavadinimas
//       > 1 | Alfa
//         2 | Beta

#include <string>

namespace velmora::ui {

class Form;
class Control;

std::string picture(const Form& window);
// One control, shown or not (a hidden one is marked "(hidden)").
std::string picture(const Control& control);
// A text quoted as the picture writes it.
std::string quoted(const std::string& text);

}  // namespace velmora::ui
