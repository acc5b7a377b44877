#pragma once
// The note an import keeps in the store from its first step to its end, so
// that what may not change under it (its register switched off for a year)
// is refused while it runs, the clerk told who imports.

#include <cstdint>

namespace velmora {

class Importo_zyma {
  public:
    // Notes an import of register `Saraso_ID_l` by the user; first ends the
    // notes of earlier imports whose end the store did not take.
    Importo_zyma(std::int32_t Saraso_ID_l, std::int32_t Modifikatoriaus_ID_l);
    // The import ended: the note goes, unless its end went with the rows.
    // A store that does not take it (its disk full) tells no one: the rows'
    // outcome was told, and the note is ended again at the next import.
    ~Importo_zyma();
    Importo_zyma(const Importo_zyma&) = delete;
    Importo_zyma& operator=(const Importo_zyma&) = delete;

    // False when the store took no note (the call failed, and the clerk was told).
    bool Pazymeta() const { return ID_l > 0; }

    // Ends the note inside the transaction open on mJungtis, so that its end
    // is stored with the rows or not at all; Baigta once that commit stored it.
    void Pabaiga_kartu() const;
    void Baigta() { ID_l = 0; }

  private:
    std::int32_t ID_l = 0;
};

// Ends the notes of this store whose end the store did not take (a full disk).
void Nebaigtu_importu_pabaiga();

}  // namespace velmora
