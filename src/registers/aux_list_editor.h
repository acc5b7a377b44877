#pragma once
// The auxiliary-list editor frm_reg_Pagalbines: one numbered list of the
// company (the one it was opened for, Pogrupis_l), forty items a page, with
// paging, sorting of the shown page, a phrase filter and the commands new,
// edit, save, cancel, delete and close.
//
// It is opened only through Pagalbiniu_formos_atidarymas, which hands it the
// list; it reads, writes and hands back that list whatever another window
// puts into mPogrupis meanwhile. It is loaded once and afterwards only hidden
// and shown: every activation while browsing reads the list again and shows
// the caller's item (mPagalbines_ID of the list) on its page; one amid a new
// item or an edit keeps the list, the text and the mode. Closing hands the
// caller's item back in mGrazintas_ID and has the caller refill its lists.
//
// The current item (mGrazintas_ID) is the one the edit, save and delete
// commands act on. While browsing it follows the selected row, also after a
// page command or a delete, so that a command never acts on an item other
// than the one the user sees selected.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/resume_next.h"
#include "common/row_conflicts.h"
#include "common/window_methods.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/text_box.h"

namespace velmora {

namespace ado {
class Recordset;
}

class frm_reg_Pagalbines : public ui::Form, public Pagalbiniu_redaktorius {
  public:
    static constexpr std::int32_t kEiluciu_puslapyje = 40;

    ui::CommandButton m_Nauja{this, "m_Nauja"};
    ui::CommandButton m_Redaguoti{this, "m_Redaguoti"};
    ui::CommandButton m_Issaugoti{this, "m_Issaugoti"};
    ui::CommandButton m_Trinti{this, "m_Trinti"};
    // Made after "Uždaryti", so that in new and edit mode it lies in front.
    ui::CommandButton m_Uzdaryti{this, "m_Uzdaryti"};
    ui::CommandButton m_Atsaukti{this, "m_Atsaukti"};
    ui::Frame f_Tekstas{this, "f_Tekstas"};
    ui::TextBox t_Tekstas{f_Tekstas, "t_Tekstas"};
    ui::CommandButton m_Pirmas{this, "m_Pirmas"};
    ui::CommandButton m_Atgal{this, "m_Atgal"};
    ui::TextBox t_Pogrupio_numeris{this, "t_Pogrupio_numeris"};
    ui::CommandButton m_Pirmyn{this, "m_Pirmyn"};
    ui::CommandButton m_Paskutinis{this, "m_Paskutinis"};
    ui::Label z_Rezimas{this, "z_Rezimas"};
    ui::CheckBox v_Pavadinimo_filtravimas{this, "v_Pavadinimo_filtravimas"};
    ui::ListView lv_Sarasas{this, "lv_Sarasas"};

    frm_reg_Pagalbines();

    // Window state.
    // The list shown, read and written, and handed back on close.
    std::int32_t Pogrupis_l = 0;
    bool Nauja_tf = false;
    bool Redaguojama_tf = false;
    std::int32_t Puslapis_l = 0;
    std::int32_t Paskutinis_puslapis_l = 0;
    std::vector<std::int32_t> Puslapiu_pradzios_l{0};
    std::int32_t Skaitymo_saraso_ID_l = 0;
    std::int32_t Iskvietejo_ID_l = 0;
    std::string Atsimintas_tekstas_t;
    std::int32_t Atsimintas_puslapis_l = 0;
    std::int32_t Atsimintas_ID_l = 0;
    std::int32_t Zymima_eilute_l = 1;
    // Two clerks on one item (data/row_versions.h): the mark the list was read
    // under, and the edited item's. A rename the store refused leaves the
    // typed text in edit mode; "Atšaukti" then reads the list again.
    Skaitymo_versijos Versijos_;
    std::int32_t Redaguojamo_versija_l = -1;
    bool Pasenes_tf = false;

    // Browsing and paging.
    void Saraso_paruosimas(std::int32_t Eiluciu_kiekis_l);
    std::int32_t Iraso_pozicija(std::int32_t ID_l);
    void Puslapiu_skaiciavimas(std::int32_t Eiluciu_kiekis_l, std::int32_t Pozicija_l);
    void Navigacijos_busenos();
    void Puslapio_rodymas(bool Zymeti_esama_tf);
    void Mygtuku_busenos();
    void Teksto_rodymas();
    // In new and edit mode: the text field gets the focus.
    void Teksto_fokusas();
    // An item typed (new) or its text changed (edit).
    bool Ivestas_tekstas() const;
    bool Sarasas_atidaromas(std::int32_t Pogrupis) override;
    // The register a list is read and written for: the shown register's for
    // lists 1 to 10, 26 and 27, none (0) for the company's other lists.
    static std::int32_t Skaitymo_saraso_ID(std::int32_t Pogrupis);

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

  private:
    // A step of the editor's routines that goes on past its failure.
    template <class Step>
    static void step(std::string_view what, Step&& s) {
        resume_next("frm_reg_Pagalbines", what, std::forward<Step>(s));
    }

    // The kept result of the last read or phrase search; run again for every page.
    std::shared_ptr<ado::Recordset> Puslapiu_rinkinys;
    // A page is being filled (pending events run between its rows).
    bool Rodomas_puslapis_tf = false;

    void Saraso_skaitymas();
    void Puslapio_parinkimas(std::int32_t Puslapis);

    void lv_Sarasas_Click();
    void lv_Sarasas_ColumnClick(ui::ColumnHeader& ColumnHeader);
    void t_Pogrupio_numeris_KeyDown(int& KeyCode);
    void t_Pogrupio_numeris_KeyPress(int& KeyAscii);
    void v_Pavadinimo_filtravimas_Click();

    void m_Nauja_Click();
    void m_Redaguoti_Click();
    void m_Issaugoti_Click();
    void m_Atsaukti_Click();
    void m_Trinti_Click();
    void m_Uzdaryti_Click();
    // Ends new or edit mode as a close does: an item typed is asked about
    // first. False when the person keeps it, or its save was refused;
    // `Issaugota` tells whether it was saved.
    bool Rezimo_palikimas(bool* Issaugota = nullptr);
    // Another clerk renamed or deleted the item since it was read: the clerk
    // is told (common/row_conflicts.h).
    void Kito_pakeitimas(Kito_veiksmas Veiksmas, std::int32_t ID_l, std::int32_t Atsakymas_l);
};

}  // namespace velmora
