#pragma once
// Small stand-ins for the four windows the dispatcher opens, doing what the
// start-up needs of them and recording what happens to them: the registration
// window checks the date format and reads the registers at load, the register
// list and the plan refuse to unload and close themselves, the contract
// editor refuses while a contract is being edited and is never set up.

#include <string>
#include <utility>
#include <vector>

#include "common/window_registry.h"
#include "platform/ui/ui.h"

namespace velmora::stand_in {

class Window : public ui::Form {
  public:
    using Form::Form;
    std::vector<std::string> events;
    int loads() const;
};

class frm_reg_Registras : public Window {
  public:
    ui::CheckBox v_Atostogaujantis{this, "v_Atostogaujantis"};
    frm_reg_Registras();

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
};

class frm_reg_Registru_sarasas : public Window {
  public:
    ui::CheckBox v_Darbas_su_metais{this, "v_Darbas_su_metais"};
    ui::CommandButton m_Atsaukti{this, "m_Atsaukti"};
    bool naujas_ar_redagavimas = false;  // a new entry or an edit is open
    frm_reg_Registru_sarasas();

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

class frm_reg_bylos : public Window {
  public:
    ui::CommandButton m_Uzdaryti{this, "m_Uzdaryti"};
    frm_reg_bylos();

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

class frm_reg_Darbo_sutartis : public Window {
  public:
    bool mDS_redaguojama = false;
    frm_reg_Darbo_sutartis();

  protected:
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

// Registers the four under their names for the life of the object (in place
// of the component's own windows), and at its end releases the thread's
// windows and puts back the factories registered before.
class Registered {
  public:
    Registered();
    ~Registered();
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

  private:
    std::vector<std::pair<std::string, WindowFactory>> previous_;
};

}  // namespace velmora::stand_in
