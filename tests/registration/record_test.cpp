// The record as the write takes it, without a window: each kind's columns of
// the values array read into the record's named values and sent as the
// write's arguments; outgoing mail's recipient; the number a record is filed
// under; and which entry of the same number is the same document.

#include "registration/records/record.h"

#include <gtest/gtest.h>

#include "record_columns.h"
#include "registration/kind_numbers.h"

namespace velmora {
namespace {

using namespace registration;
using namespace record_columns;
using A = Registro_irasymo_argumentai;

// The write's argument behind each column of the entry, as text.
struct Argument {
    // Column name as it appears in a kind's column list from kind_writes(); argument() and the
    // unwritten-column check both match on it.
    const char* column;
    // Reads the argument out of the write's arguments as text, so text and numeric arguments
    // compare alike; numbers go through std::to_string, so an unset number reads as "0".
    std::string (*of)(const A&);
};
// Each entry is a captureless lambda that converts to the plain function pointer the struct holds,
// which lets the table be constexpr. It is both searched by name and walked in full to find the
// arguments a kind leaves unwritten.
constexpr Argument kArguments[] = {
    {"number_text", [](const A& a) { return a.Indeksas_t100; }},
    {"antrastes_id", [](const A& a) { return std::to_string(a.Antrastes_ID_l); }},
    {"priedo_id", [](const A& a) { return std::to_string(a.Priedo_ID_l); }},
    {"rengejo_id", [](const A& a) { return std::to_string(a.Rengejo_ID_l); }},
    {"gavejo_id", [](const A& a) { return std::to_string(a.Gavejo_ID_l); }},
    {"pastabos_id", [](const A& a) { return std::to_string(a.Pastabos_ID_l); }},
    {"attachment_paths", [](const A& a) { return a.Bylos_pavadinimas_mtxt; }},
    {"prasymo_data", [](const A& a) { return a.Prasymo_data_d; }},
    {"data_nuo", [](const A& a) { return a.Data_nuo_d; }},
    {"data_iki", [](const A& a) { return a.Data_iki_d; }},
    {"nedarbingumo_numeris", [](const A& a) { return a.Nedarbingumo_numeris_t200; }},
    {"number_flags", [](const A& a) { return std::to_string(a.Laisva_forma_tf); }},
    {"laisvas_irasas", [](const A& a) { return a.Laisvas_irasas_t; }},
    {"laisvas_irasas2", [](const A& a) { return a.Laisvas_irasas2_t; }},
    {"antraste", [](const A& a) { return a.Antraste_t250; }},
    {"projekto_id", [](const A& a) { return std::to_string(a.Projekto_ID_l); }},
    {"ftp_file_ids", [](const A& a) { return a.FTP_failo_ID_t250; }},
    {"tik_vardas", [](const A& a) { return a.Tik_vardas_t250; }},
    {"antras_egz_gautas", [](const A& a) { return a.Antras_egz_gautas_d; }},
};

// Linear search by column name. An unknown name records a non-fatal failure and returns empty
// text, so the calling loop goes on and reports every bad name, not just the first.
std::string argument(const A& a, std::string_view column) {
    for (const Argument& arg : kArguments)
        if (column == arg.column) return arg.of(a);
    ADD_FAILURE() << "no argument for " << column;
    return "";
}

// Round trip for every kind: values array to Record through record_of, then Record to write
// arguments through record_arguments, with each written column checked against the slot it came
// from.
TEST(RecordOfTheValues, EveryKindSendsItsColumnsAsTheirArguments) {
    for (const KindWrite& k : kind_writes()) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        // Every kind in kind_writes() must be one the write accepts; ASSERT stops this test here
        // rather than checking a kind the write would refuse.
        ASSERT_TRUE(Irasomas_tipas(k.kind));
        // 31 slots indexed by Column::slot; values_for fills the slots the kind's columns name.
        const std::array<Variant, 31> values = values_for(k);
        const Record r = record_of(k.kind, values);
        // The registration date is read the same way for every kind, so one expected date covers
        // them all.
        EXPECT_EQ(r.Data, "2024-06-15");
        const A a = record_arguments(k.kind, r);
        for (const Column& c : k.columns) {
            // The value the slot held, as text, for comparison with text columns.
            const std::string sent = values[static_cast<std::size_t>(c.slot)].to_string();
            // A Number column is expected to carry 200 plus its slot, so a column on slot 5 must
            // send "205"; a text column must send the slot's text unchanged.
            if (c.as == As::Number)
                EXPECT_EQ(argument(a, c.name), std::to_string(200 + c.slot)) << c.name;
            else
                EXPECT_EQ(argument(a, c.name), sent) << c.name;
        }
        // A column the kind does not write is sent empty.
        std::vector<std::string_view> written;
        // Names of the columns this kind fills, so the following loop looks only at the arguments
        // the kind leaves alone.
        for (const Column& c : k.columns) written.emplace_back(c.name);
        for (const Argument& arg : kArguments) {
            if (std::find(written.begin(), written.end(), arg.column) != written.end()) continue;
            // An unwritten argument may be empty text or "0", the two forms an unset text and an
            // unset number take.
            const std::string value = arg.of(a);
            // Two arguments are exempt from the empty rule. A supply contract always sends its
            // running number, 12, in rengejo_id. Outgoing mail's laisvas_irasas2 joins two slots
            // with ':', so it reads ":" even when both are empty.
            if (k.kind == kTiekimo_sutartys && std::string_view(arg.column) == "rengejo_id")
                EXPECT_EQ(value, "12") << "the running number";
            else if (k.kind != kSiunciami_dokumentai || std::string_view(arg.column) != "laisvas_irasas2")
                EXPECT_TRUE(value.empty() || value == "0") << arg.column << " = " << value;
        }
    }
}

// Kinds the write does not know keep only the date from slot 2. Their title in slot 4 is dropped,
// and they never match another entry as the same document.
TEST(RecordOfTheValues, AKindTheWriteDoesNotKnowHasOnlyItsDate) {
    std::array<Variant, 31> values{};
    values[2] = std::string("2024-06-15");
    values[4] = std::string("Dėl sutarties");
    // Both unwritable kinds get the same values array, so any difference would come from the kind
    // alone.
    for (const std::int32_t kind : {kNeparinktas, kNera_registru}) {
        EXPECT_FALSE(Irasomas_tipas(kind));
        const Record r = record_of(kind, values);
        EXPECT_EQ(r.Data, "2024-06-15");
        EXPECT_EQ(r.Antraste, "");
        // Compared against an empty number entry, so not even empty fields on both sides count as
        // a match.
        EXPECT_FALSE(Tas_pats_dokumentas(kind, r, Numerio_irasas{}));
    }
    // The other side of the rule: every kind in kRegistru_tipai is writable.
    for (const std::int32_t kind : kRegistru_tipai) EXPECT_TRUE(Irasomas_tipas(kind)) << kind;
}

// Outgoing mail's type picks its recipient. Type "0" sends the company id 41, type "1" sends the
// employee id 52 and sets the employee flag, and type "2" sends 0 with neither. Only "0" counts as
// a company.
TEST(RecordArguments, OutgoingRecipientsFollowTheirType) {
    struct Case {
        const char* type;
        std::int32_t gavejo_id;
        bool darbuotojas;
        bool imone;
    };
    // Each case lists the type text, the expected recipient id, the employee flag and the company
    // flag.
    const Case cases[] = {{"0", 41, false, true}, {"1", 52, true, false}, {"2", 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("type ") + c.type);
        // Both recipient ids are always present, so the case's type alone decides which one is
        // sent.
        const Record r{.Antraste = std::string(300, 'a'),
                       .Gavejo_tipas = c.type,
                       .Gavejo_imones_ID = "41",
                       .Gavejo_darbuotojo_ID = "52"};
        // A 300-character title goes in to show the argument is not cut short.
        const A a = record_arguments(kSiunciami_dokumentai, r);
        EXPECT_EQ(a.Gavejo_ID_l, c.gavejo_id);
        EXPECT_EQ(a.Gavejas_darbuotojas_tf, c.darbuotojas);
        EXPECT_EQ(Gavejas_imone(r), c.imone);
        EXPECT_EQ(a.Antraste_t250, std::string(300, 'a')) << "the whole title";
        // Another kind has no recipient type: its recipient is its item.
        EXPECT_EQ(record_arguments(kDarbo_sutartys, r).Gavejo_ID_l, 0);
    }
}

// Outgoing mail reads slot 4 as the company id, slot 5 as the employee id and slot 6 as the type.
// It joins slot 14 and slot 18 with ':' into the second free entry, so "41,42" and "7, 8" make
// "41,42:7, 8".
TEST(RecordOfTheValues, OutgoingMailJoinsItsSecondFreeEntryAndReadsItsRecipient) {
    std::array<Variant, 31> values{};
    // An int32 value in slot 4 still reads into the record as the text "41".
    values[4] = std::int32_t{41};
    values[5] = std::string("52");
    values[6] = std::int32_t{1};
    values[14] = std::string("41,42");
    values[18] = std::string("7, 8");
    const Record r = record_of(kSiunciami_dokumentai, values);
    EXPECT_EQ(r.Laisvas_irasas2, "41,42:7, 8");
    EXPECT_EQ(r.Gavejo_imones_ID, "41");
    EXPECT_EQ(r.Gavejo_darbuotojo_ID, "52");
    EXPECT_EQ(r.Gavejo_tipas, "1");
    // An empty Variant and a Null both read as nothing, leaving only the separator.
    values[14] = Variant();
    values[18] = Variant::null();
    EXPECT_EQ(record_of(kSiunciami_dokumentai, values).Laisvas_irasas2, ":")
        << "Empty and Null read as nothing";
    // The same values read as another kind leave the recipient type empty.
    EXPECT_EQ(record_of(kVeiklos_isakymai, values).Gavejo_tipas, "")
        << "only outgoing mail has a recipient type";
}

// Item ids are texts read as numbers. A negative text keeps its sign, and an empty or non-numeric
// text gives 0.
TEST(RecordArguments, ItemsAreTheirTextsReadAsNumbers) {
    const Record r{.Antrastes_ID = "-12", .Priedo_ID = "7", .Pastabos_ID = "", .Projekto_ID = "x"};
    const A a = record_arguments(kVeiklos_isakymai, r);
    EXPECT_EQ(a.Antrastes_ID_l, -12) << "a group's mark stays";
    EXPECT_EQ(a.Priedo_ID_l, 7);
    EXPECT_EQ(a.Pastabos_ID_l, 0);
    EXPECT_EQ(a.Projekto_ID_l, 0);
}

// For a supply contract the filed number is the running number followed by a dot, so "12" gives
// "12."; a running number of "0" or empty gives no number at all. For any other register the index
// is kept as it is, for example "1-007".
TEST(RecordNumber, ASupplyContractIsFiledUnderItsRunningNumberAlone) {
    struct Case {
        Record record;
        bool supply;
        const char* number;
    };
    const Case cases[] = {
        {{.Indeksas = "R-15", .Rengejo_ID = "12"}, true, "12."},
        {{.Indeksas = "R-15", .Rengejo_ID = "0"}, true, ""},
        {{.Indeksas = "R-15", .Rengejo_ID = ""}, true, ""},
        {{.Indeksas = "1-007", .Rengejo_ID = "12"}, false, "1-007"},
    };
    // The failure message shows the running number and the supply flag, since these decide the
    // case.
    for (const Case& c : cases)
        EXPECT_EQ(Irasomo_numerio_tekstas(c.record, c.supply), c.number) << c.record.Rengejo_ID << c.supply;
}

// The existing entry's title carries a trailing blank and its number list a leading one, so the
// matches below show that surrounding blanks are ignored on both sides.
TEST(RecordNumber, TheSameDocumentIsTheSameTitleOrWhatStandsForIt) {
    Numerio_irasas kitas;
    kitas.Antraste_t = "Dėl atostogų ";
    kitas.Nedarbingumo_numeris_t = " 5,6";
    kitas.Numeris_t = "R-15";
    struct Case {
        std::int32_t kind;
        Record record;
        bool same;
    };
    // For most kinds a match is decided by the title alone. A kind whose match rests on the number
    // list is shown by a case where the list matches and the title does not, and a case where the
    // title matches and the list does not.
    const Case cases[] = {
        {kVeiklos_isakymai, {.Antraste = " Dėl atostogų"}, true},
        {kVeiklos_isakymai, {.Nedarbingumo_numeris = " 5,6", .Antraste = "Dėl komandiruotės"}, false},
        {kDarbo_sutartys, {.Antraste = "Dėl atostogų"}, true},
        // The vacationers, the holders, the plate and the certificate stand for the title.
        {kAtostogu_isakymai, {.Nedarbingumo_numeris = "5,6", .Antraste = "kita"}, true},
        {kAtostogu_isakymai, {.Nedarbingumo_numeris = "5", .Antraste = "Dėl atostogų"}, false},
        {kIgaliojimai, {.Nedarbingumo_numeris = "5,6"}, true},
        {kAutomobiliu_naudojimas, {.Nedarbingumo_numeris = "5,7"}, false},
        {kNedarbingumo_isakymai, {.Nedarbingumo_numeris = "5,6 "}, true},
        // A supply contract: its registration number.
        {kTiekimo_sutartys, {.Indeksas = " R-15 ", .Antraste = "kita"}, true},
        {kTiekimo_sutartys, {.Indeksas = "R-16", .Antraste = "Dėl atostogų"}, false},
    };
    // The failure message names the kind, since several cases share one.
    for (const Case& c : cases) EXPECT_EQ(Tas_pats_dokumentas(c.kind, c.record, kitas), c.same) << c.kind;
}

}  // namespace
}  // namespace velmora
