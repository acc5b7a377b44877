// The component's message texts and the listing's column headers per register kind.
// Generated once from the catalogue; every blank and line feed is part of its text.

#include "common/message_texts.h"

namespace velmora {

// Returns the message catalogue by const reference. Callers pick a text by its position, which the
// trailing number on each row shows. The array is a function-local static, so it is built on the
// first call, and C++11 makes that first construction thread-safe. Each element is a
// std::string_view over a string literal. Literals have static storage duration, so a view taken
// from here never dangles. A position must stay below kPranesimu_kiekis: operator[] on std::array
// does no bounds check, while at() throws std::out_of_range.
const std::array<std::string_view, kPranesimu_kiekis>& Pranesimu_katalogas() {
    // Every initializer fills exactly one slot, in order. Entry 281 is written as two adjacent
    // literals that the compiler joins into one, so it still takes a single position. The empty
    // entries at 12 and 187 hold their places so that every later text keeps its number. If fewer
    // initializers are given than kPranesimu_kiekis, the remaining slots become empty views.
    // Several texts appear twice under different numbers, for example 47 and 71, or 31 and 86.
    // Each position is looked up on its own, so editing one copy leaves the other unchanged.
    // Inserting or removing a row shifts the position of every text below it.
    static const std::array<std::string_view, kPranesimu_kiekis> texts = {
        "Tuščias antraštės laukelis",                                                             // 0
        "Tuščias indekso laukelis",                                                               // 1
        "Ši byla figuruoja registruose",                                                          // 2
        "Šioje grupėje yra bylų",                                                                 // 3
        "Indekso keisti negalima, nes šis įrašas figuruoja registruose",                          // 4
        "Tuščias teksto laukelis",                                                                // 5
        "Teksto trinti negalima, nes jis figuruoja registruose",                                  // 6
        "Tuščias pavadinimo laukelis",                                                            // 7
        "Tuščias identifikatoriaus laukelis",                                                     // 8
        "Tuščias laikotarpio laukelis",                                                           // 9
        "Tuščias arba klaidingas datos laukelis",                                                 // 10
        "Tuščias numerio laukelis ar jis klaidingas",                                             // 11
        "",                                                                                       // 12
        "Tuščias atostogų rūšies laukelis",                                                       // 13
        "Klaidinga kalendorinė trukmė",                                                           // 14
        "Trukmė darbo dienom didedsnė už kalendorinę arba neužpildyta",                           // 15
        "Trūksta įgaliojimo veiksmo",                                                             // 16
        "Trūksta sutarties objekto",                                                              // 17
        "Trūksta automobilio markės pavadinimo",                                                  // 18
        "Trūksta automobilio registracijos numerio",                                              // 19
        "Trūksta nedarbingumo pažymėjimo numerio",                                                // 20
        "Pavaduoja tas, kas nedarbingas",                                                         // 21
        "Klaidingi metai",                                                                        // 22
        "Klaidingas menuo",                                                                       // 23
        "Klaidinga diena",                                                                        // 24
        "Klaidinga data",                                                                         // 25
        "Registras negali būti elektroniniu, nes nėra meniu šablono.\nAR PADARYTI JĮ PAPRASTU?",  // 26
        "Kompiuterio datos formatas neatitinka formato YYYY-MM-DD arba YYYY.MM.DD reikalavimų",   // 27
        "Registro ištrinti / išjungti negalima, nes jame yra dokumentų",                          // 28
        "Bylos indekso pririšti negalima, nes nėra meniu šablono\nAR PADARYTI BE PRIRIŠIMO?",     // 29
        "Įsakymo data mažesnė už nedarbingumo pradžios datą",                                     // 30
        "Šiandien",                                                                               // 31
        "Vakar ir šiandien",                                                                      // 32
        "Vakar",                                                                                  // 33
        "Ši savaitė",                                                                             // 34
        "Šis mėnuo",                                                                              // 35
        "Prėjusi savaitė",                                                                        // 36
        "Praėjęs mėnuo",                                                                          // 37
        "Praėjusi ir ši savaitė",                                                                 // 38
        "Praėjęs ir šis mėnuo",                                                                   // 39
        "Kurti naują įrašą neištrynus seno?",                                                     // 40
        "REDAGAVIMAS",                                                                            // 41
        "Pataisyti?",                                                                             // 42
        "Registrų sąraše nėra elektroninių registrų",                                             // 43
        "REGISTRAS",                                                                              // 44
        "Dokumentacijos planas",                                                                  // 45
        "BYLŲ GRUPĖS",                                                                            // 46
        "Išsaugoti pakeitimus?",                                                                  // 47
        "BYLŲ METAI",                                                                             // 48
        "AR JŪS ĮSITIKINĘS?",                                                                     // 49
        "SPAUSDINTI?\n(NE - palieka atverstą paruoštą dokumentą)",                                // 50
        "ANTRAŠTĖS",                                                                              // 51
        "PRIEDAI",                                                                                // 52
        "RENGĖJAI",                                                                               // 53
        "GAVĖJAI",                                                                                // 54
        "PASTABOS",                                                                               // 55
        "NUORODŲ KELIAI",                                                                         // 56
        "REZOLIUCIJOS",                                                                           // 57
        "IŠSIUNTIMAI",                                                                            // 58
        "ĮGALIOJIMAI",                                                                            // 59
        "MARKĖS",                                                                                 // 60
        "MODIFIKATORIAI",                                                                         // 61
        "LAIKOTARPIAI",                                                                           // 62
        "ATSAKINGI",                                                                              // 63
        "PLĖTINIAI",                                                                              // 64
        "ĮMONĖS",                                                                                 // 65
        "REGISTRAI",                                                                              // 66
        "DARBUOTOJAI",                                                                            // 67
        "ATOSTOGŲ RŪŠYS",                                                                         // 68
        "PAREIGOS",                                                                               // 69
        " METAI",                                                                                 // 70
        "Išsaugoti pakeitimus?",                                                                  // 71
        "Pavardė, vardas",                                                                        // 72
        "Atostogų laikotarpis",                                                                   // 73
        "Atostogų trukmė (dienomis)",                                                             // 74
        "kalendorinėmis",                                                                         // 75
        "darbo",                                                                                  // 76
        "Dokumento data                         numeris",                                         // 77
        "Markė",                                                                                  // 78
        "Reg. Nr.",                                                                               // 79
        "Pagaminta",                                                                              // 80
        "Nedarbingas",                                                                            // 81
        "nuo",                                                                                    // 82
        "iki",                                                                                    // 83
        "Galiojimo terminas",                                                                     // 84
        "Nutraukta nuo",                                                                          // 85
        "Šiandien",                                                                               // 86
        "Vakar",                                                                                  // 87
        "Ši savaitė",                                                                             // 88
        "Šis mėnuo",                                                                              // 89
        "Prėjusi savaitė",                                                                        // 90
        "Prėjęs mėnuo",                                                                           // 91
        "Prėjęs ir šis mėnuo",                                                                    // 92
        "Tekstas",                                                                                // 93
        "2X naujas irasas ar redagavimas",                                                        // 94
        " METŲ DOKUMENTACIJOS PLANAS",                                                            // 95
        " METŲ DOKUMENTŲ REGISTRŲ SĄRAŠAS",                                                       // 96
        "Naujas įrašas užregistruotas",                                                           // 97
        "Nenurodyta kas atostogaus",                                                              // 98
        "Įsakymo data mažesnė už prašymo datą",                                                   // 99
        "Bylos indeksas",                                                                         // 100
        "Bylos antraštė",                                                                         // 101
        "Saugoma",                                                                                // 102
        "Teisės akto ir jo punkto nuoroda",                                                       // 103
        "Atsakingas už bylos sudarymą",                                                           // 104
        "ID",                                                                                     // 105
        "Populiarumas",                                                                           // 106
        "Indeksas rūšiavimui",                                                                    // 107
        "Metu sarasas",                                                                           // 108
        "Išjungtų metu sarasas",                                                                  // 109
        "Pavadinimas",                                                                            // 110
        "Populiarumas",                                                                           // 111
        "ID",                                                                                     // 112
        "Nenurodytas dokumento sudarytojas",                                                      // 113
        "Atostogauja darbuotojas  ",                                                              // 114
        " METAI",                                                                                 // 115
        "Nieko nerasta",                                                                          // 116
        "atšaukimas",                                                                             // 117
        "Duomenys gauti sėkmingai",                                                               // 118
        "Failo nėra ar atidaryti nepavyko",                                                       // 119
        "Eil.Nr.",                                                                                // 120
        "Dokumentų registro pavadinimas",                                                         // 121
        "Identifikavimo žymuo",                                                                   // 122
        "Pildymo laikotarpis",                                                                    // 123
        "Atsakingo struktūrinio padalinio ar pareigų pavadinimas",                                // 124
        "Pririštas BI",                                                                           // 125
        "Elektroninis",                                                                           // 126
        "Pastabos",                                                                               // 127
        "Populiarumas",                                                                           // 128
        "ID",                                                                                     // 129
        "Numeris rusiavimui",                                                                     // 130
        "Metu sarasas",                                                                           // 131
        "Išjungtų metu sarasas",                                                                  // 132
        "Prisijungti prie ftp serverio nepavyko",                                                 // 133
        "Dokumento registracijos data neatitinka pasirinktų metų",                                // 134
        "Neprisegtas failas",                                                                     // 135
        "Ištrinti nepavyko",                                                                      // 136
        "Visi",                                                                                   // 137
        "Nepasirinktas darbuotojas",                                                              // 138
        "DOKUMENTACIJOS PLANAS",                                                                  // 139
        "Išvalyti registrą?",                                                                     // 140
        " asmuo iš imporotuojamo sąrašo yra tas pats asmuo iš programos sąrašo ",                 // 141
        "DS sudaręs darbuotojas",                                                                 // 142
        "nenumatoms",                                                                             // 143
        "Nenurodyta darbo sutarites kopijos pasiėmimo data",                                      // 144
        "Nenurodytas sutarties terminas",                                                         // 145
        "Nenurodyta darbo pradžios data",                                                         // 146
        "Nenurodyta darbo sutarties pabaiga",                                                     // 147
        "Šio tipo dokumentams nėra šablono",                                                      // 148
        "Nerastas šablonas",                                                                      // 149
        "Visos",                                                                                  // 150
        "Bylų grupės trynimas",                                                                   // 151
        "Bylos trynimas",                                                                         // 152
        "Nauja byla",                                                                             // 153
        "Nauja grupė",                                                                            // 154
        "KLAIDA",                                                                                 // 155
        "Byla su tokiu indeksu jau egzistuoja. PERRAŠYTI?",                                       // 156
        "AR FORMUOTI NAUJŲ METŲ BYLŲ SĄRAŠĄ?",                                                    // 157
        "Naujas bylų grupės indeksas viršyja didžiausią galimą",                                  // 158
        "Sąrašas tuščias",                                                                        // 159
        "Tuščias identifikatoriaus laukelis",                                                     // 160
        "Toks priedas jau prisegtas",                                                             // 161
        "Ar tikrai panaikinti šį prisegtą priedą?",                                               // 162
        "Priedo naikinimas",                                                                      // 163
        "Registras su tokiu numeriu jau yra. PERRAŠYTI?",                                         // 164
        "Norint įrašyti pakeitimus, uždarykite prisegtą(us) priedą(us)",                          // 165
        " priedas nerastas po atidarymo. Pašalinti priedą iš sąrašo?",                            // 166
        "TĘSTI",                                                                                  // 167
        "Ignoruoti galimus pakeitimus prieduose?",                                                // 168
        "Nepapavyko importuoti priedo",                                                           // 169
        "Priedas jau atidarytas",                                                                 // 170
        "Atidaryti priedą",                                                                       // 171
        "Negalima atidaryti priedo peržiūros režime",                                             // 172
        "Laukelis negali buti tuščias",                                                           // 173
        "Trūksta gauto dokumento datos",                                                          // 174
        "Nenurodyta ar klaidingai nurodyta nedarbingumo trukmė",                                  // 175
        "Nedarbingas ir pavaduojantis tas pats asmuo",                                            // 176
        "Neaprašytas atostogų šablono tipas",                                                     // 177
        "Ieškota čia:  ",                                                                         // 178
        "Darbuotojų grupė gali būti išleista tik apmokamų atostogų",                              // 179
        "Pakeitimai sąraše matysis pakartotinai pasirinkus registrą",                             // 180
        "BYLOS",                                                                                  // 181
        "ĮMONIŲ SĄRAŠAS",                                                                         // 182
        "TERMINAS",                                                                               // 183
        "ATSAKINGAS",                                                                             // 184
        "PROJEKTAS",                                                                              // 185
        "SUDARYTOJAS",                                                                            // 186
        "",                                                                                       // 187
        "TIEKĖJAS",                                                                               // 188
        "ATOSTOGAUJANTIS",                                                                        // 189
        "DOKUMENTO TIPAS",                                                                        // 190
        "DS INDEKSAS",                                                                            // 191
        "DS TIPAS",                                                                               // 192
        "BANDOMASIS LAIKOTARPIS",                                                                 // 193
        "DS NUTRAUKIMO PAGRINDAS",                                                                // 194
        "MIESTAS",                                                                                // 195
        "PAŠTO SERVERIS",                                                                         // 196
        "DS TERMINO TIPAS",                                                                       // 197
        "DS DARBO LAIKO NORMA",                                                                   // 198
        "ASMENS DOKUMENTO TIPAS",                                                                 // 199
        "SUSITARIMAS DĖL",                                                                        // 200
        "Atostogų  pradžios data mažesnė už įsakymo datą",                                        // 201
        "Administracija",                                                                         // 202
        " yra iš kitos grupės, todėl pereiti negalima",                                           // 203
        "AR FORMUOTI NAUJŲ METŲ REGISTRŲ SĄRAŠĄ?",                                                // 204
        "Klaidingas asmens kodo ilgis",                                                           // 205
        "Klaidingas pirmas skaitmuo",                                                             // 206
        "Klaidingi gimimo datos skaitmenys",                                                      // 207
        "Darbuotojai",                                                                            // 208
        "Registrai",                                                                              // 209
        "Antraštės",                                                                              // 210
        "Pastabos",                                                                               // 211
        "Priedai",                                                                                // 212
        "Įmonės",                                                                                 // 213
        "Automobilių markės",                                                                     // 214
        "Atosotgų rūšys",                                                                         // 215
        "Rezoliucijos",                                                                           // 216
        "Išsiuntimo būdai",                                                                       // 217
        "Bandomieji laikotarpiai",                                                                // 218
        "DS nutraukimo pagrindai",                                                                // 219
        "Projektai",                                                                              // 220
        "Įsakymo rengėjai",                                                                       // 221
        "DS tipas",                                                                               // 222
        "Prisegti failą",                                                                         // 223
        "Įsakymo gavėjai",                                                                        // 224
        "Sudarytojai",                                                                            // 225
        "Įgaliojimai",                                                                            // 226
        "Sutarties objektai",                                                                     // 227
        "Tiekėjai",                                                                               // 228
        "Nedarbingas asmuo",                                                                      // 229
        "Pavaduojantis asmuo",                                                                    // 230
        "Trūksta DS indekso",                                                                     // 231
        "Trūksta DS numerio",                                                                     // 232
        "Trūksta įmonės pavadinimo ar jos kodo",                                                  // 233
        "Trūksta įmonės telefono",                                                                // 234
        "Trūksta įmonės elektroninio pašto adreso ar serverio",                                   // 235
        "Trūksta darbuotojo vardo ar/ir pavardės",                                                // 236
        "Trūksta atsakingo už DS sudarymą vardo ir/ar pavardės",                                  // 237
        "Trūksta atsakingo už DS sudarymą pareigų",                                               // 238
        "Trūksta darbuotojo vardo ir/ar pavardės",                                                // 239
        "Trūksta darbuotojo pavardės",                                                            // 240
        "Nenurodytas dokumento tipas",                                                            // 241
        "Trūksta darbuotojo asmens kodo ar gimimo datos",                                         // 242
        "Trūksta įmonės adreso ar jis nepilnas",                                                  // 243
        "Trūksta darbuotojo adreso ar jis nepilnas",                                              // 244
        "Trūksta darbuotojo telefono",                                                            // 245
        "Trūksta darbuotojo elektroninio pašto adreso ar serverio",                               // 246
        "Trūksta darbovietės pavadinimo",                                                         // 247
        "Trūksta darbovietės adreso ar jis nepilnas",                                             // 248
        "Trūksta darbuotojo funkcijų",                                                            // 249
        "Trūksta darbuotojo atlygio",                                                             // 250
        "Nenurodytas DS tipas",                                                                   // 251
        "Nenurodytas DS termino tipas",                                                           // 252
        "Trūksta DS termino pabaigos",                                                            // 253
        "Trūksta darbo laiko normos",                                                             // 254
        "Nenurodytos DS papildomos sąlygos",                                                      // 255
        "Trūksta papildomų darbo sutarties sąlygų",                                               // 256
        "Trūksta darbo pradžios datos ar ji klaidinga",                                           // 257
        "Trūksta darbo pabaigos datos ar ji klaidinga",                                           // 258
        "Nenurodytas DS nutraukimo pagrindas",                                                    // 259
        "Trūksta dokumento numerio",                                                              // 260
        "Klaidingas pašto serveris",                                                              // 261
        "Nenurodyta DS pakeitimo data",                                                           // 262
        "Nenurodyta DS pakeitimo priežastis",                                                     // 263
        "Šablonas sukurtas",                                                                      // 264
        "Negalima išeiti, nes DS redaguojama",                                                    // 265
        "Ne visos eilutės importuotos",                                                           // 266
        "Importas nutrauktas",                                                                    // 267
        "Įrašyta eilučių: ",                                                                      // 268
        "Praleista eilučių (jau yra registre): ",                                                 // 269
        "Atmesta eilučių: ",                                                                      // 270
        "Eilutė ",                                                                                // 271
        ", Nr. ",                                                                                 // 272
        ": numeris byloje kartojasi",                                                             // 273
        ": numeris registre jau užimtas",                                                         // 274
        ": eilutės įrašyti nepavyko",                                                             // 275
        "Šablonas per didelis: dokumentas nesukurtas. Sumažinkite šabloną",                       // 276
        "Failo perdavimas per FTP serverį nutrūko. Bandykite dar kartą",                          // 277
        "Failo perdavimas sustojo: FTP serveris neatsako. Bandykite vėliau",                      // 278
        "Failas per didelis perduoti per FTP serverį. Kreipkitės į administratorių",              // 279
        "Failo perdavimas užtruko per ilgai ir nutrauktas. Bandykite vėliau",                     // 280
        "FTP serverio tapatybė nepatvirtinta: jo sertifikatas netikras ar nežinomas, todėl ryšys "
        "nutrauktas ir failas neperduotas. Kreipkitės į administratorių",  // 281
        "Failas išsaugotas čia: ",                                         // 282
    };
    // Returns a reference to the single static array rather than a copy. Holding this reference or
    // any view from it is valid for the rest of the program, because neither the array nor the
    // literals it points to are ever destroyed or changed before exit.
    return texts;
}

// Returns the column-header table as a const reference to a vector. Each element pairs an integer
// key with a brace list of header texts. The keys shown are 1, 2, 3, 4, 7, 8, 10, 32, 38, 39, 40,
// 44 and 60. They are not contiguous, so the key cannot be used as a position in the vector. A
// caller has to search the elements for a matching key, and a key with no row, such as 5, matches
// nothing here. The caller must handle that case.
const std::vector<Stulpeliu_antrastes>& Stulpeliu_katalogas() {
    // Built once on the first call as a function-local static, and kept until the program exits.
    // The header lists differ in length, from 9 texts for key 38 up to 17 for key 60. Every shown
    // list ends with the same three headers: "ID", "Numeris rusiavimui", "Prirsta byla". Their
    // positions therefore depend on the list length. For key 3 there are 10 headers, so "ID" is at
    // zero-based position 7. For key 60 there are 17, so "ID" is at position 14, just after "DS
    // ID" at 13. Adding a header anywhere except the end moves the positions of every header after
    // it.
    static const std::vector<Stulpeliu_antrastes> headers = {
        {1,
         {"Data", "Indeksas", "Įsakymo antraštė", "Įsakymo priedas", "Įsakymo rengėjas", "Įsakymo gavėjas",
          "Pastabos", "Įkelti failą", "ID", "Numeris rusiavimui", "Prirsta byla"}},
        {2,
         {"Data", "Indeksas", "Įsakymo antraštė", "Įsakymo priedas", "Įsakymo rengėjas", "Pastabos",
          "Įkelti failą", "Projektas", "ID", "Numeris rusiavimui", "Prirsta byla"}},
        {3,
         {"Data", "Indeksas", "Įsakymo antraštė", "Įsakymo priedas", "Įsakymo rengėjas", "Pastabos",
          "Įkelti failą", "ID", "Numeris rusiavimui", "Prirsta byla"}},
        {4,
         {"Data", "Indeksas", "Kam suteikiamos atostogos", "Pareigos", "Atostogų rūšis", "Prašymas",
          "Atostogos nuo", "Atostogos iki", "Trukmė kalend. d.", "Trukmė d. d.", "Įkelti failą", "ID",
          "Numeris rusiavimui", "Prirsta byla"}},
        {7,
         {"Reg. Nr.", "Gav. data", "Sudarytojas", "Dok. data", "Dok. Nr.", "Dokumento pavadinimas (antraštė)",
          "Rezoliucija", "Bylos nuoroda", "Pastabos", "Įkelti failą", "Projektas", "ID", "Numeris rusiavimui",
          "Prirsta byla"}},
        {8,
         {"Reg. Nr.", "Data", "Gavėjas (adresas arba įmonės pavadinimas)", "Dokumento pavadinimas (antraštė)",
          "Bylos nuoroda", "Darbuotojas", "Kaip išsiųsta", "Įkelti failą", "Projektas", "ID",
          "Numeris rusiavimui", "Prirsta byla"}},
        {10,
         {"Data", "Indeksas", "Kam išduotas", "Kokiam veiksmui", "Terminas", "Pastabos", "Įkelti failą", "ID",
          "Numeris rusiavimui", "Prirsta byla"}},
        {32,
         {"Eil. Nr.", "Tiekėjo pavadinimas", "Reg. Nr.", "Sutarties data", "Galioja iki", "Pastabos",
          "Sutarties objektas", "Įkelti failą", "ID", "Numeris rusiavimui", "Prirsta byla"}},
        {38,
         {"Data", "Indeksas", "Protokolo antraštė", "Protokolo priedas", "Pastabos", "Įkelti failą", "ID",
          "Numeris rusiavimui", "Prirsta byla"}},
        {39,
         {"Sut. data", "Sut. Nr.", "TP pavadinimas, reg. Nr., metai", "TP naudotojas", "TP savininkas",
          "Panaudos nutraukimas", "Įkelti failą", "ID", "Numeris rusiavimui", "Prirsta byla"}},
        {40,
         {"Indeksas", "Data", "Ned. Nr.", "Kam suteikiamas", "Nedarbingas nuo", "Nedarbingas iki",
          "Pavaduojantis asmuo", "Pastabos", "Failai", "ID", "Numeris rusiavimui", "Prirsta byla"}},
        {44,
         {"Data", "Indeksas", "Įsakymo antraštė", "Įsakymo priedas", "Įsakymo rengėjas", "Pastabos", "Failai",
          "ID", "Numeris rusiavimui", "Prirsta byla"}},
        {60,
         {"Data", "Indeksas", "Darbuotojas", "DS tipas", "AK / g. data", "Darbo pradžia", "SODRA",
          "Antrą egz. gavo", "DS nutraukta nuo", "Nutraukimo pagrindas", "Pakeitimo priežastis",
          "Pakeitimo data", "Failai", "DS ID", "ID", "Numeris rusiavimui", "Prirsta byla"}},
    };
    // Returns a reference to the static vector rather than a copy. Because the vector is const and
    // never changes after it is built, references to its elements and to their header lists stay
    // valid for as long as the program runs.
    return headers;
}

}  // namespace velmora
