#pragma once
// The CRM launcher frm_reg_CRM_pasirinkimas: the user picks a view of the CRM
// component (work plan, work calendar or reactions) and "Pasirinkti" creates
// the component by its class name, hands it the connection, the user's
// values, the FTP and folder settings, the language values and the inquiry
// ID, and asks it for the view. The registration window is disabled while
// the component's show call runs.
//
// The component frame is never visible and Load picks "Standartinis CRM", so
// the class created is "NorqCrm.CRM". A creation that fails leaves mCRM as it
// was; each later step that fails is skipped, and the window still hides and
// gives the registration window back. Captions are fixed: the launcher is
// neither translated nor coloured. A registration window that is not loaded
// is left alone rather than loaded again.

#include "platform/ui/buttons.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"

namespace velmora {

class frm_reg_CRM_pasirinkimas : public ui::Form {
  public:
    ui::Frame fr_Forma{this, "fr_Forma"};
    ui::ControlArray<ui::OptionButton> j_CRM_forma{fr_Forma, "j_CRM_forma"};
    ui::Frame fr_CRM{this, "fr_CRM"};
    ui::ControlArray<ui::OptionButton> j_CRM{fr_CRM, "j_CRM"};
    ui::CommandButton m_Pasirinkti{this, "m_Pasirinkti"};
    ui::CommandButton m_Atsaukti{this, "m_Atsaukti"};

    frm_reg_CRM_pasirinkimas();

  protected:
    void Form_Load() override;
    void Form_Terminate() override;

  private:
    void m_Pasirinkti_Click();
    void m_Atsaukti_Click();
};

}  // namespace velmora
