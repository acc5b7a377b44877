#pragma once
// The steps the field check of every register kind shares: the reading of
// what was typed for the refusal rules, the record number's copy, a
// completed date box, a combo on an auxiliary list, and the copy of a value
// into the working row and the values array.

#include <cstdint>
#include <string>

#include "common/message_numbers.h"
#include "registration/records/check_steps.h"
#include "registration/records/field_check_view.h"
#include "registration/records/refusals.h"
#include "registration/records/typed_entry.h"

namespace velmora::registration {

// The field check of every kind but 60 by its table of steps; false after the
// first failed step (its error box shown).
bool Rusies_lauku_patikra(Field_check_view& w, std::int32_t Registro_tipas_l);
// Kind 60's check and copy; after the contract editor (`Issamiau_tf`) a copy only.
bool Sutarties_laukai(Field_check_view& w, bool Issamiau_tf);

// Shows error box `Pranesimo_nr_l` and answers false.
bool Klaida(int Pranesimo_nr_l);

// What the clerk typed and chose, read from the entry controls for the
// refusal rules; it leaves the working selection of people as it found it.
Typed_entry Ivestas_irasas(Field_check_view& w);

// Shows the refusal's error box and answers false.
bool Atsisakymas(const Refusal& refusal);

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

// Completes the date typed in a box and writes it back, without a box: a
// fault is the refusal rules' to tell.
void Datos_irasymas(ui::TextBox& Laukelis_ob, bool Siandien_jei_tuscia_tf);

// The record number's copy: column 3 := the composed number text, slot 3 :=
// its part after "-".
void Numerio_kopija(Field_check_view& w);

// A combo on auxiliary list `Sarasas_l` into column and slot `Stulpelis_l`
// (the list rule; `Kaip_irasyta_tf`: the typed-list rule, the column keeps
// the text as typed). A typed text that is no item is registered in the list,
// as leaving the combo does, never stored as another item; a name that is no
// employee is refused: by `refused` when the refusal rules gave one, else
// with message 138. False after that message.
bool Saraso_pasirinkimo_kopija(Field_check_view& w, ui::ComboBox& Laukelis_ob, std::int32_t Sarasas_l,
                               int Stulpelis_l, bool Kaip_irasyta_tf, bool Blokuoti_ivykius_tf = true,
                               const Refusal* refused = nullptr);

}  // namespace velmora::registration
