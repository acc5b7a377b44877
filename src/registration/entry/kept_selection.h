#pragma once
// The person and vacationer tables of the window hold the record on view, and
// the steps that read other records' people (the name lookups of sort keys,
// the rows a page lists) go through the same tables. A KeptSelection puts
// them back as it goes, so that the record on view, a record typed or edited
// among them, keeps its own.

#include <cstdint>
#include <string>
#include <utility>

#include "registration/values/entry_values.h"

namespace velmora::registration {

class KeptSelection {
  public:
    explicit KeptSelection(Entry_values& w) : w_(w), kept_(tables_of(w)) {}
    KeptSelection(const KeptSelection&) = delete;
    KeptSelection& operator=(const KeptSelection&) = delete;
    ~KeptSelection() { put_back(w_, std::move(kept_)); }

  private:
    struct Tables {
        Asmenu_lentele Pasirinkimas, Issiuntimo_budai, Atostogaujanciu_pareigos, Asmenys_1, Asmenys_2;
        decltype(Entry_values::Atostogaujantys) Atostogaujantys;
        std::int32_t Pasirinktu_virsus_l, Atostogaujanciu_virsus_l, Atostogaujancio_eilute_l,
            Atostogaujancio_indeksas_l;
        std::int32_t Laikinas_ID_l;  // the free holders' last placeholder ID
        std::string Laisvi_vardai_t;
    };
    static Tables tables_of(const Entry_values& w) {
        return {w.Pasirinkimas,
                w.Issiuntimo_budai,
                w.Atostogaujanciu_pareigos,
                w.Asmenys_1,
                w.Asmenys_2,
                w.Atostogaujantys,
                w.Pasirinktu_virsus_l,
                w.Atostogaujanciu_virsus_l,
                w.Atostogaujancio_eilute_l,
                w.Atostogaujancio_indeksas_l,
                w.Laikinas_ID_l,
                w.Laisvi_vardai_t};
    }
    static void put_back(Entry_values& w, Tables&& t) {
        w.Pasirinkimas = std::move(t.Pasirinkimas);
        w.Issiuntimo_budai = std::move(t.Issiuntimo_budai);
        w.Atostogaujanciu_pareigos = std::move(t.Atostogaujanciu_pareigos);
        w.Asmenys_1 = std::move(t.Asmenys_1);
        w.Asmenys_2 = std::move(t.Asmenys_2);
        w.Atostogaujantys = std::move(t.Atostogaujantys);
        w.Pasirinktu_virsus_l = t.Pasirinktu_virsus_l;
        w.Atostogaujanciu_virsus_l = t.Atostogaujanciu_virsus_l;
        w.Atostogaujancio_eilute_l = t.Atostogaujancio_eilute_l;
        w.Atostogaujancio_indeksas_l = t.Atostogaujancio_indeksas_l;
        w.Laikinas_ID_l = t.Laikinas_ID_l;
        w.Laisvi_vardai_t = std::move(t.Laisvi_vardai_t);
    }

    Entry_values& w_;
    Tables kept_;
};

}  // namespace velmora::registration
