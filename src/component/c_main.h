#pragma once
// The component's one creatable class, "Velmora.cMain". A host creates it,
// hands over its database connection and the signed-in user's values through
// write-only properties, and calls Paleisti_DLL with the number of the window
// to open. Driven by name (invoke) as an automation client drives it, or
// through the same members from C++.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/dispatch.h"

namespace velmora {

class cMain : public com::Dispatch {
  public:
    // Takes the component's folder from the library that holds this class.
    cMain();
    // Starts the component's own state and opens its own connection mJungtis
    // with the connection string of `cn` (an ado::Connection, or any object
    // with a ConnectionString property); the host's object is not kept.
    void Connectionas(const ObjectRef& cn);
    void mCNTVAL(std::int32_t V_l);
    void mAppPath_Dir(const std::string& V_t);
    // A text that is not a number keeps the earlier value; halves round to even.
    void mmydarid(const std::string& s_t);
    void mMYDARID_USERNAME(const std::string& s_t);
    void mUsers_Global(const std::string& s_t);
    void mREG_AppName(const std::string& s_t);
    void mDD_FTP_SERV(const std::string& DD_FTP_SERV_t);
    void mDD_FTP_PAR0(const std::string& DD_FTP_PAR_t);
    void mDD_FTP_PAR1(const std::string& DD_FTP_PAR_t);
    void mDD_FTP_IMG_ADR(const std::string& DD_FTP_IMG_ADR_t);
    void mDD_FTP_IMG_DIR(const std::string& DD_FTP_IMG_DIR_t);
    void mHTTP1(const std::string& HTTP1_t);
    void mDlgKK(const ObjectRef& DlgKK);

    // Settles the user's context and the company, then opens window
    // `Indeksas_l` (0 plan, 1 registration, 2 register list, 4 contracts)
    // modeless and returns; a company without electronic registers gets
    // text 43 and no window.
    void Paleisti_DLL(std::int32_t Indeksas_l, const std::string& Kompanija_t,
                      std::int32_t Vartotojo_imones_ID_l = 0,
                      const std::string& Vartotojo_imones_pavadinimas_t = "");

    // The members above by name: the properties take Let (Set for the two
    // objects) and cannot be read; Paleisti_DLL takes two to four arguments.
    // An argument that does not convert fails the call as the automation layer
    // would (type mismatch); nothing else the members do reaches the caller.
    Variant invoke(std::string_view member, Call call, std::vector<Variant>& args) override;
};

}  // namespace velmora
