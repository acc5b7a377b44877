#pragma once
// The checks and copies the field check of every register kind shares: the
// registration date, the record number, a completed date box, a combo on an
// auxiliary list, and the copy of a value into the working row and the
// values array.

#include <cstdint>
#include <string>

#include "common/message_numbers.h"
#include "registration/records/field_check_view.h"

namespace velmora::registration {

// Messages of the field check.
// Auxiliary lists the check treats apart.
inline constexpr std::int32_t kProjektu_sarasas = 24;  // projects: an import list, never typed into
inline constexpr std::int32_t kDarbuotoju_sarasas = 17;

// The field check of every kind but 60 by its table of steps; false after the
// first failed step (its error box shown).
bool Rusies_lauku_patikra(Field_check_view& w, std::int32_t Registro_tipas_l);
// Kind 60's check and copy; after the contract editor (`Issamiau_tf`) a copy only.
bool Sutarties_laukai(Field_check_view& w, bool Issamiau_tf);

// Shows error box `Pranesimo_nr_l` and answers false.
bool Klaida(int Pranesimo_nr_l);

// Column and slot `Stulpelis_l` of the working row := the value.
void Laukelio_kopija(Field_check_view& w, int Stulpelis_l, const std::string& Tekstas_t);

// The ID list of a person table, made as the working selection makes it
// (its free names left in Laisvi_vardai_t).
std::string Asmenu_ID_sarasas(Field_check_view& w, const Asmenu_lentele& Lentele);

// Whether a person ID list names somebody: an ID other than 0 (a free name's
// is negative). An emptied picker leaves one nobody, "0".
bool Asmuo_nurodytas(const std::string& ids);

// The ID list `ids` of an edit, with the people of column `Stulpelis_l`'s
// stored list who are no longer employees put back in their places: no list
// offers them, so the clerk cannot have taken them off. Unchanged in new mode.
std::string Isejusieji_islieka(Field_check_view& w, int Stulpelis_l, const std::string& ids);

// Completes the date typed in a box and writes it back; false when the date
// routine found a fault (its own box has been shown).
bool Datos_uzbaigimas(ui::TextBox& Laukelis_ob, bool Siandien_jei_tuscia_tf);

// The registration date t_Data_nuo(0): completed (empty: today), message 10
// when empty or, with `Tikra_data_tf`, no real date; 134 when its year is not
// the year chosen (an empty year combo passes with `Be_metu_tf`). Then into
// column and slot 2.
bool Registracijos_datos_patikra(Field_check_view& w, bool Be_metu_tf, bool Tikra_data_tf);

// The record number: message 11 for an empty or zero number unless it is free
// text; column 3 := the composed number text, slot 3 := its part after "-".
bool Numerio_patikra(Field_check_view& w);

// A combo on auxiliary list `Sarasas_l` into column and slot `Stulpelis_l`
// (the list rule; `Kaip_irasyta_tf`: the typed-list rule, the column keeps
// the text as typed). A typed text that is no item is registered in the list,
// as leaving the combo does, never stored as another item; a name that is no
// employee is refused with message 138. False after that message.
bool Saraso_pasirinkimo_kopija(Field_check_view& w, ui::ComboBox& Laukelis_ob, std::int32_t Sarasas_l,
                               int Stulpelis_l, bool Kaip_irasyta_tf, bool Blokuoti_ivykius_tf = true);

}  // namespace velmora::registration
