#pragma once
// Module values of the registration window's subsystems (the register, the
// listing, the entry fields, the record), one set per thread. They live here,
// below the windows, because the reservation wrappers and the combo filler
// read and write them at each call, and the other windows (register list,
// documentation plan, list editor, contract editor) hand back through them.
// The company, the register kind, the reservation rule and the event guard are
// the start-up's and the window services' (data/module_values.h). Tests
// reset them in their fixture.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/variant.h"

namespace velmora {

namespace ui {
class ComboBox;
class Form;
}  // namespace ui

// A combo box of some window, found again by window and control key whenever
// it is used: the window may unload (or be released) while the reference
// lives on in a module value.
struct ComboRef {
    ui::Form* window = nullptr;
    std::string key;  // "b_Imone(8)"
};
ComboRef combo_ref(ui::ComboBox& combo);
// The combo a reference names, while its window exists and holds it; null otherwise.
ui::ComboBox* combo_of(const ComboRef& ref);
// The reference names this very combo.
bool refers_to(const ComboRef& ref, const ui::ComboBox& combo);

struct RegistrationValues {
    // A reservation is held: set by the reservation, cleared by the release.
    bool mRezervacija_galioja = false;

    // The current register (its register-list ID), the record shown (-1 none)
    // and the record ID reserved for a new record.
    std::int32_t mSaraso_ID = 0;
    std::int32_t mRegistro_ID = 0;
    std::int32_t mRezervuotas_ID = 0;
    // Reservations whose release the store did not take (the connection was
    // lost): released again before the next reservation and when the
    // registration window closes, so that they leave no lasting gap.
    std::vector<std::int32_t> mNegrazintos_rezervacijos;

    // The registration window switches register or filter mode: pickers do
    // not start, the side pick list holds still, Activate ignores handed-back
    // IDs.
    bool mRegistro_keitimas = false;
    // Clicks in the registration window's side pick list are handled.
    bool mIsklotine_veikia = false;
    // The registration window is in filter mode.
    bool mFiltras = false;
    // The documentation plan closed with a chosen case file.
    bool mAtnaujinti_sarasus = false;
    // The auxiliary-list editor is closing: the caller refills its lists but
    // hands no item into a field, which keeps what it showed.
    bool mSarasas_uzdarytas = false;
    // The entry combo whose items the side pick list shows (the contract
    // editor's person combos put themselves here too).
    ComboRef mAktyvus_laukas;
    // Sort state shared by the listing and the lists of the plan, the
    // auxiliary-list editor and the register list: 0 ascending next, 1
    // descending, other values the natural order.
    std::int32_t mRusiavimas = 0;

    // The ID a child window handed back; while it is not 0 a combo's typed
    // text does not choose its item.
    std::int32_t mGrazintas_ID = 0;
    // The case file shown or chosen in the documentation plan; -1 none.
    std::int32_t mBylos_ID = -1;
    // The auxiliary list of the active entry field.
    std::int32_t mPogrupis = 0;
    // The window that opened the auxiliary-list editor last: the list goes
    // back to it when the editor closes.
    std::string mPagalbiniu_iskvietejas;
    // The employee-group filter of the import list (always "").
    std::string mDarbuotoju_grupe;

    // Per auxiliary list 0..40: the chosen item's ID (-1 none), and the choice
    // as the last fill left it.
    static constexpr std::size_t kLists = 41;
    std::array<std::int32_t, kLists> mPagalbines_ID{};
    std::array<std::int32_t, kLists> mPradinis_pagalbines_ID{};
    // Per list and combo row, the item's popularity: every list has the same
    // number of rows, which only grows.
    std::array<std::vector<std::int32_t>, kLists> mPopuliarumai;
    // Per row of the employee combo, the employee's position ID.
    std::vector<std::int32_t> mDarbuotoju_pareigos;

    // Kind 4: the side list shows the vacationers of the shown order.
    bool mAtostogaujanciu_perziura = false;
    // The selected row of the registration window's listing buffer.
    std::int32_t mPasirinkta_eilute = 0;
    // Kind 10: a holder typed outside the employee list was added.
    bool mLaisvas_gavejas_pridetas = false;
    // The registration window's listing: the page shown (from 1) and the
    // number of pages of 40 rows.
    std::int32_t mPuslapis = 1;
    std::int32_t mPuslapiu_kiekis = 0;
    // The employment contract's fields, shared by the registration window and
    // the contract editor.
    std::array<Variant, 51> mDS_laukai{};
    // The values of the word-processor template being made, one per key
    // element; emptied by every template run.
    std::array<std::string, 31> mSablono_reiksmes{};
    // The side pick list's sort state: 0 text ascending next, 1 descending,
    // other values popularity.
    std::int32_t mIsklotines_rusiavimas = 0;
    // The stored name generated for the attachment uploaded last.
    std::string mFTP_failo_vardas;
};

RegistrationValues& registration_values();
void reset_registration_values();

}  // namespace velmora
