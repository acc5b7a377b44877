#pragma once
// The FTP connection of the attachments, from the host's FTP settings.

#include "platform/ftp/ftp_client.h"

namespace velmora {

// Host (mDD_FTP_SERV without "ftp://"), user and password (mDD_FTP_PAR).
void FTP_nustatymai(ftp::Client& FTP);
// FTP_nustatymai, then connects. A failure is logged, shown as message 133
// and answered false.
bool Prisijungimas_prie_FTP(ftp::Client& FTP);

}  // namespace velmora
