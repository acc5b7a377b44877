// What one attachment's transfer may take, what the clerk sees while it runs,
// and what a failed one says.

#include <charconv>

#include "common/error_box.h"
#include "common/message_catalogue.h"
#include "common/message_numbers.h"
#include "common/progress_window.h"
#include "common/resume_next.h"
#include "data/module_values.h"
#include "platform/log/log.h"
#include "platform/settings/store.h"
#include "platform/ui/ending.h"
#include "platform/ui/toolkit.h"
#include "registration/documents/attachment_ftp.h"

namespace velmora {

namespace {

constexpr int kBe_pranesimo = 0;

struct Klaidos_tekstas {
    ftp::ErrorKind Klaida;
    int Tekstas;
};
constexpr Klaidos_tekstas kKlaidu_tekstai[] = {
    {ftp::ErrorKind::Connect, kNeprisijungta},       {ftp::ErrorKind::Login, kNeprisijungta},
    {ftp::ErrorKind::Transfer, kPerdavimas_nutruko}, {ftp::ErrorKind::Stalled, kPerdavimas_sustojo},
    {ftp::ErrorKind::TooLarge, kPer_didelis},        {ftp::ErrorKind::TimedOut, kPer_ilgai},
    {ftp::ErrorKind::Cancelled, kBe_pranesimo},      {ftp::ErrorKind::Certificate, kNepatvirtintas_serveris},
};

// What is wrong with the CA file, by the system's answer; a file read whole
// that holds no certificate has none.
struct CA_bedos {
    std::errc Priezastis;
    const char* Tekstas;
};
constexpr CA_bedos kCA_bedos[] = {
    {std::errc::no_such_file_or_directory, "nerastas"},
    {std::errc::is_a_directory, "yra aplankas, ne failas"},
    {std::errc::permission_denied, "neperskaitomas: šiam naudotojui neleidžiama jo skaityti"},
    {std::errc::operation_not_permitted, "neperskaitomas: šiam naudotojui neleidžiama jo skaityti"},
};

std::string CA_failo_bedos(const std::error_code& Priezastis) {
    if (!Priezastis) return "neturi PEM formato sertifikato";
    for (const auto& b : kCA_bedos)
        if (Priezastis == b.Priezastis) return b.Tekstas;
    return "neperskaitomas (" + Priezastis.message() + ")";
}

struct Riba {
    const char* Raktas;
    std::int64_t Numatyta;
};
constexpr Riba kDydis{"FTP_dydzio_riba_MB", 512};
constexpr Riba kSustojimas{"FTP_sustojimo_riba_s", 60};
constexpr Riba kLaikas{"FTP_laiko_riba_s", 900};
// The organisation's own certificate authority for an ftps:// server (a PEM
// file); empty for the system's authorities.
constexpr const char* kCA_failas = "FTP_CA_failas";

// A setting of section PARAMETRAI; `Numatyta_t` when it cannot be read.
std::string nustatymas(const char* Raktas_t, const std::string& Numatyta_t) {
    try {
        return settings::get_setting(module_values().mREG_AppName, "PARAMETRAI", Raktas_t, Numatyta_t);
    } catch (const std::exception& e) {
        log::warning(std::string(Raktas_t) + ": " + e.what());
        return Numatyta_t;
    }
}

std::int64_t riba(const Riba& r) {
    const std::string text = nustatymas(r.Raktas, std::to_string(r.Numatyta));
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number of megabytes beyond this would overflow the byte count.
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0 ||
        value > (std::int64_t{1} << 40)) {
        // A whole number only ("0,5" or "10 MB" is not one): the site is told
        // which of its values the default stands in for.
        log::warning(std::string(r.Raktas) + "=" + text + " is not a whole number above 0; " +
                     std::to_string(r.Numatyta) + " is used");
        return r.Numatyta;
    }
    return value;
}

}  // namespace

ftp::Limits FTP_ribos() {
    return {.max_bytes = static_cast<std::uint64_t>(riba(kDydis)) << 20,
            .stall = std::chrono::seconds(riba(kSustojimas)),
            .total = std::chrono::seconds(riba(kLaikas))};
}

std::filesystem::path FTP_CA_failas() {
    return nustatymas(kCA_failas, "");
}

int FTP_klaidos_tekstas(ftp::ErrorKind Klaida, int Kitaip_i) {
    for (const auto& k : kKlaidu_tekstai)
        if (k.Klaida == Klaida) return k.Tekstas;
    return Kitaip_i;
}

void FTP_klaidos_pranesimas(const ftp::Error& Klaida, int Kitaip_i, const std::filesystem::path& Aplankas) {
    using namespace savi_pranesimai;
    if (Klaida.kind == ftp::ErrorKind::NoRoom) {
        velmora::Klaidos_tekstas(kVietinis_diskas_pilnas + Aplankas.string() +
                                 kVietinis_diskas_pilnas_pabaiga);
        return;
    }
    if (Klaida.kind == ftp::ErrorKind::ServerFull) {
        velmora::Klaidos_tekstas(kFTP_serveris_pilnas);
        return;
    }
    if (Klaida.kind == ftp::ErrorKind::CaFile) {
        velmora::Klaidos_tekstas(kSertifikavimo_failas + FTP_CA_failas().string() +
                                 kSertifikavimo_failo_nustatymas + CA_failo_bedos(Klaida.cause) +
                                 kSertifikavimo_failo_pabaiga);
        return;
    }
    if (const int tekstas = FTP_klaidos_tekstas(Klaida.kind, Kitaip_i)) Klaidos_pranesimas(tekstas);
}

FTP_perdavimas::FTP_perdavimas(ftp::Client& FTP, ui::Form& Langas, const std::string& Tekstas_t)
    : FTP_(FTP), Langas_(Langas), Buvo_ijungtas_(Langas.Enabled()) {
    // The clerk can only wait or cancel while the file travels; showing the
    // progress window lets window events run already.
    Langas_.Enabled(false);
    Progreso_langas(Tekstas_t, 1, 100, true, true, true, 0, "");
    FTP_.progress([](std::uint64_t) {
        ui::DoEvents();
        // Cancel, or the program told to end: the transfer stops.
        return !(Progreso_busena(2) == Variant(true)) && !ui::ending_requested();
    });
}

FTP_perdavimas::~FTP_perdavimas() {
    FTP_.progress(nullptr);
    resume_next("FTP_perdavimas", [this] {
        if (ui::window_alive(&Langas_)) Langas_.Enabled(Buvo_ijungtas_);
        Progreso_langas("", 0, 0, false, false, false, 0, "");
    });
}

}  // namespace velmora
