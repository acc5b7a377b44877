/*
 * Builds the message a window shows when another user changed or deleted its row, and maps the
 * store's text answers to the two conflict codes. Kito_pakeitimo_pranesimas ties the parts
 * together. For a changed row it asks Eilutes_keitejas who wrote the row, and for a deleted one it
 * passes nothing. It hands that, with the window's word forms, to Kito_pakeitimo_tekstas and shows
 * the text in a box with an OK button.
 */
#include "common/row_conflicts.h"

#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {

// Who and when: ": Ona Onaitė, 2024-06-15 10:42:07"; a writer the store has
// no employee for is named by number, and one it never knew (a row written
// by no one in particular) only by the moment.
std::string kas_ir_kada(const Registro_keitimas& k) {
    // A known employee name comes first, then a positive writer ID, then only the time. With no
    // time either, the suffix is empty and the sentence ends right after "kitas naudotojas".
    if (!k.Keitejas_t.empty()) return ": " + k.Keitejas_t + ", " + k.Keista_t;
    if (k.Keitejo_ID_l > 0) return ": naudotojas Nr. " + std::to_string(k.Keitejo_ID_l) + ", " + k.Keista_t;
    return k.Keista_t.empty() ? std::string() : " " + k.Keista_t;
}

// Splits on decoded code points, so a letter that takes two bytes, such as "į", is not cut in
// half: "įrašas" becomes "Įrašas". An empty text comes back unchanged.
std::string capitalised(const std::string& s) {
    const std::u32string letters = text::decode(s);
    if (letters.empty()) return s;
    return text::upper(text::encode(letters.substr(0, 1))) + text::encode(letters.substr(1));
}

}  // namespace

std::string Kito_pakeitimo_tekstas(const Kito_pakeitimo_zodziai& z, Kito_veiksmas Veiksmas,
                                   const std::optional<Registro_keitimas>& Keitimas) {
    const std::string ji = z.Moteriska_tf ? "ją" : "jį";
    const std::string jo = z.Moteriska_tf ? "jos" : "jo";
    const std::string as = z.Moteriska_tf ? "a" : "as";
    // Any action other than Issaugoti is worded as a delete, which says "peržiūrėjote" (viewed)
    // instead of "redagavote" (edited).
    const bool redaguojant = Veiksmas == Kito_veiksmas::Issaugoti;
    const std::string kol = ", kol " + ji + (redaguojant ? " redagavote, " : " peržiūrėjote, ");
    // No change record means the row is gone. For a delete one sentence says so. For a save the
    // message adds that the typed values stay in the window and that the row leaves the window
    // once the button is pressed.
    if (!Keitimas) {
        if (!redaguojant) return z.Ka_t + " jau ištrynė kitas naudotojas.";
        return z.Ka_t + kol + "ištrynė kitas naudotojas. Jūsų pakeitimai neišsaugoti, " + z.Vardininkas_t +
               " nesugrąžint" + as + ". Įvestos reikšmės liko lange: jei " + z.Kilmininkas_t +
               " reikia, užregistruokite " + ji + " kaip naują. Paspaudus „" + z.Mygtukas_t + "“, " +
               z.Vardininkas_t + " dings " + z.Is_kur_t + ".";
    }
    const std::string pakeite = z.Ka_t + kol + "pakeitė kitas naudotojas" + kas_ir_kada(*Keitimas) + ". ";
    if (redaguojant)
        return pakeite + "Jūsų pakeitimai neišsaugoti, jie liko lange. Paspaudę „" + z.Mygtukas_t +
               "“, pamatysite išsaugotą " + z.Galininkas_t + " ir galėsite " + ji + " taisyti iš naujo.";
    // A delete refused over a changed row: the noun starts a new sentence, hence capitalised, and
    // the stored row is offered for another look.
    return pakeite + capitalised(z.Vardininkas_t) + " neištrint" + as + ". Dabar rodom" + as + " išsaugot" +
           as + " " + z.Vardininkas_t + ": peržiūrėkite " + ji + " ir, jei " + jo +
           " tikrai nereikia, ištrinkite iš naujo.";
}

void Kito_pakeitimo_pranesimas(const Kito_pakeitimo_zodziai& Zodziai, Kito_veiksmas Veiksmas,
                               const std::string& Lentele_t, std::int32_t ID_l, std::int32_t Atsakymas_l) {
    // Only the "changed" answer asks the store for the writer. Any other answer,
    // kIrasas_istrintas_kito included, is worded as a deletion.
    const std::optional<Registro_keitimas> keitimas =
        Atsakymas_l == kIrasas_pakeistas_kito ? Eilutes_keitejas(Lentele_t, ID_l) : std::nullopt;
    ui::MsgBox(Kito_pakeitimo_tekstas(Zodziai, Veiksmas, keitimas), ui::Buttons::Ok, ui::Icon::Exclamation);
}

// Exact text match. An empty or unknown answer gives 0, which equals neither code.
std::int32_t Kito_pakeitimo_atsakymas(const std::string& Atsakymas_t) {
    if (Atsakymas_t == kIrasas_pakeistas) return kIrasas_pakeistas_kito;
    if (Atsakymas_t == kIrasas_nerastas) return kIrasas_istrintas_kito;
    return 0;
}

}  // namespace velmora
