// The scenario language, run on a small window with a modal list. Any script
// runs to its end or stops at an error that names its line; nothing faults,
// and a run that stops says so in its transcript.

#include <sstream>

#include "fuzz/fuzz_input.h"
#include "platform/log/log.h"
#include "platform/ui/driver.h"
#include "platform/ui/scenario.h"
#include "platform/ui/ui.h"

using namespace velmora;
using namespace velmora::ui;
using fuzz::check;

namespace {

class Sarasas : public Form {
  public:
    ListView lv_Asmenys{this, "lv_Asmenys"};
    Sarasas() : Form("frm_Sarasas") {
        lv_Asmenys.ColumnHeaders().Add("Vardas", 2000);
        lv_Asmenys.DblClick = [this] { Unload(); };
    }

  protected:
    void Form_Load() override {
        for (const char* name : {"Jonas", "Ona"}) lv_Asmenys.ListItems().Add(name);
    }
};

class Langas : public Form {
  public:
    TextBox t_Vardas{this, "t_Vardas"};
    ComboBox b_Imone{this, "b_Imone"};
    CheckBox v_Patvirtinta{this, "v_Patvirtinta"};
    CommandButton m_Rinktis{this, "m_Rinktis"};
    CommandButton m_Irasyti{this, "m_Irasyti"};
    Sarasas list;
    Langas() : Form("frm_Langas") {
        t_Vardas.MaxLength(20);
        b_Imone.AddItem("UAB Alfa");
        b_Imone.AddItem("UAB Beta");
        m_Rinktis.Click = [this] { list.Show(vbModal); };
        m_Irasyti.Click = [this] {
            if (MsgBox("Įrašyti " + t_Vardas.Text() + "?", Buttons::YesNo, Icon::Question) == Answer::Yes)
                v_Patvirtinta.Value(vbChecked);
        };
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        log::set_sink([](log::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string script(reinterpret_cast<const char*>(data), size);
    reset_toolkit();
    {
        Langas w;
        w.Show();
        Driver user;
        std::ostringstream transcript;
        Scenario scenario(user, transcript);
        const int result = scenario.run(script);
        const std::string out = transcript.str();
        check(result == 0 || result == 1);
        // A run that stops says so, naming the line, on a line of its own.
        const bool stopped =
            out.rfind("ERROR line ", 0) == 0 || out.find("\nERROR line ") != std::string::npos;
        check((result == 1) == stopped);
        w.list.Unload();
        w.Unload();
    }
    reset_toolkit();
    return 0;
}
