#pragma once
// The FTP connection of the attachments, from the host's FTP settings, and
// what one attachment's transfer may take and show.

#include <filesystem>
#include <string>

#include "platform/ftp/ftp_client.h"
#include "platform/ui/form.h"

namespace velmora {

// Host (mDD_FTP_SERV without "ftp://"; "ftps://host" speaks TLS to it), user
// and password (mDD_FTP_PAR), the limits of FTP_ribos and the CA file of
// FTP_CA_failas.
void FTP_nustatymai(ftp::Client& FTP);
// FTP_nustatymai, then connects. A failure is logged, shown as message 133
// (281 for a TLS server that did not prove itself, the CA file named with
// what is wrong with it; nothing when the user stopped it) and answered false.
bool Prisijungimas_prie_FTP(ftp::Client& FTP);

// The limits of one transfer, from the per-user settings of section
// PARAMETRAI: FTP_dydzio_riba_MB (512), FTP_sustojimo_riba_s (60, seconds
// without a byte) and FTP_laiko_riba_s (900). A value that is not a whole
// number above 0 gives the default.
ftp::Limits FTP_ribos();
// The per-user setting FTP_CA_failas of section PARAMETRAI: the certificate
// authority (a PEM file) that vouches for an ftps:// server; empty, the
// system's authorities.
std::filesystem::path FTP_CA_failas();

// The message of a failed transfer by what broke it, `Kitaip_i` for a failure
// that has no message of its own; 0 when the user stopped the transfer, which
// needs none.
int FTP_klaidos_tekstas(ftp::ErrorKind Klaida, int Kitaip_i);
// Shows a failed connect or transfer as the error box: a local file at fault
// is named with what is wrong with it (the CA file; a full disk by the folder
// `Aplankas` the copy was to go to), any other failure by FTP_klaidos_tekstas.
void FTP_klaidos_pranesimas(const ftp::Error& Klaida, int Kitaip_i,
                            const std::filesystem::path& Aplankas = {});

// For the length of one transfer: the progress window with `Tekstas_t` and
// Cancel, the window that asked for it disabled (its own state back after),
// and the client's hook letting window events run and stopping at Cancel.
class FTP_perdavimas {
  public:
    FTP_perdavimas(ftp::Client& FTP, ui::Form& Langas, const std::string& Tekstas_t);
    ~FTP_perdavimas();
    FTP_perdavimas(const FTP_perdavimas&) = delete;
    FTP_perdavimas& operator=(const FTP_perdavimas&) = delete;

  private:
    ftp::Client& FTP_;
    ui::Form& Langas_;
    bool Buvo_ijungtas_;
};

}  // namespace velmora
