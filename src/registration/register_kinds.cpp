/*
 * Keeps the registration window's per-kind settings as static tables and answers each question
 * about a kind by a linear search over them. Most answers come from the kind's KindLayout row: its
 * frame through `like`, its file caption, whether the number leads the list, and the key column
 * offset. A kind missing from kLayouts gets kNo_kind, a row of defaults, so those answers never
 * fail; only layout_of returns null instead. The caption list is built on the first call into a
 * function-local static, and every span or pointer handed out refers to storage that lasts for the
 * whole program, so no call order is needed.
 */
#include "registration/register_kinds.h"

#include <algorithm>
#include <vector>

namespace velmora::registration {

namespace {

// Short aliases for the enum values, so that the rows of kLayouts read shorter.
constexpr Title kTyped = Title::Typed, kTitle_list = Title::List, kNo_title = Title::Hidden;
constexpr Notes kPeople = Notes::People, kNotes_list = Notes::List, kNo_notes = Notes::Hidden;
constexpr NumberForm kStructured = NumberForm::Structured, kRegister_number = NumberForm::RegisterNumber,
                     kEmpty_disabled = NumberForm::EmptyDisabled;

// One entry per frame f_Priedas(index) with its top. Kinds 3 and 44 have no frame of their own,
// since kind_frame_of sends them to frame 2 through `like`. Frames 10 and 39 sit higher than the
// rest, at 3680 instead of 3845.
constexpr std::array<KindFrame, 11> kFrames = {{{1, 3845},
                                                {2, 3845},
                                                {4, 3845},
                                                {7, 3845},
                                                {8, 3845},
                                                {10, 3680},
                                                {32, 3845},
                                                {38, 3845},
                                                {39, 3680},
                                                {40, 3845},
                                                {60, 3845}}};

// Each kind's row; a field left out takes KindLayout's default. The file
// captions of kinds 8, 10, 32, 39 and 60, left unnamed by the original, are
// their list's file column header, so that the frame never stands unnamed.
constexpr std::array<KindLayout, 13> kLayouts = {{
    {.kind = 1,
     .title = kTyped,
     .notes = kNotes_list,
     .notes_width = 9050,
     .number = kStructured,
     .file_caption = row(8, 1),
     .names_column = 15,
     .empty_name_is_nobody = true,
     .first_field = "t_Antraste",
     .search_hides_free_form = true},
    {.kind = 2,
     .title = kTyped,
     .notes = kPeople,
     .notes_width = 9050,
     .number = kStructured,
     .project2 = true,
     .file_caption = row(8, 1),
     .names_column = 15,
     .empty_name_is_nobody = true,
     .notes_by_group = true,
     .notes_frame_inert = true,
     .first_field = "t_Antraste"},
    {.kind = 3,
     .title = kTyped,
     .notes = kPeople,
     .notes_width = 9050,
     .number = kStructured,
     .like = 2,
     .file_caption = row(8, 1),
     .names_column = 15,
     .empty_name_is_nobody = true,
     .notes_by_group = true,
     .first_field = "t_Antraste"},
    {.kind = 4,
     .title = kNo_title,
     .notes = kNo_notes,
     .notes_width = 0,
     .number = kStructured,
     .vacation_dates = true,
     .file_caption = row(11),
     .empty_name_is_nobody = true,
     .no_group_frame = true,
     .list_locked_when_new = true,
     .first_field = "v_Atostogaujantis"},
    {.kind = 7,
     .title = kTyped,
     .notes = kPeople,
     .notes_width = 9050,
     .number = kRegister_number,
     .received_document = true,
     .resolution = true,
     .notes_none_box = true,
     .file_caption = row(10),
     .number_first = true,
     .names_column = 18,
     .notes_frame_inert = true,
     .no_group_frame = true,
     .first_field = "b_Imone(7)"},
    {.kind = 8,
     .title = kTyped,
     .notes = kNo_notes,
     .notes_width = 0,
     .number = kRegister_number,
     .project8 = true,
     .recipient_link = true,
     .file_caption = row(8),
     .number_first = true,
     .empty_name_is_nobody = true,
     .first_field = "b_Imone(8)"},
    {.kind = 10,
     .title = kTitle_list,
     .notes = kNotes_list,
     .notes_width = 9050,
     .number = kStructured,
     .file_caption = row(7),
     .first_field = "b_Antraste"},
    {.kind = 32,
     .title = kTitle_list,
     .notes = kNotes_list,
     .notes_width = 9050,
     .number = kEmpty_disabled,
     .file_caption = row(8),
     .number_first = true,
     .no_group_frame = true,
     .first_field = "b_Imone(32)",
     .no_case_index = true},
    {.kind = 38,
     .title = kTyped,
     .notes = kNotes_list,
     .notes_width = 9050,
     .number = kStructured,
     .file_caption = row(8, 1),
     .no_group_frame = true,
     .first_field = "t_Antraste"},
    {.kind = 39,
     .title = kNo_title,
     .notes = kNo_notes,
     .notes_width = 0,
     .number = kStructured,
     .company2_number = "39-PS/",
     .file_caption = row(7),
     .first_field = "b_Marke",
     .no_case_index = true},
    {.kind = 40,
     .title = kNo_title,
     .notes = kNotes_list,
     .notes_width = 9050,
     .number = kStructured,
     .incapacity_dates = true,
     .file_caption = row(9),
     .number_first = true,
     .employee = EmployeeField::Typed,
     .list_locked_when_new = true,
     .first_field = "t_Numeris(40)"},
    {.kind = 44,
     .title = kTyped,
     .notes = kNotes_list,
     .notes_width = 9050,
     .number = kStructured,
     .like = 2,
     .file_caption = row(8, 1),
     .first_field = "t_Antraste"},
    {.kind = 60,
     .title = kTyped,
     .notes = kNotes_list,
     .notes_width = 6060,
     .number = kStructured,
     .contract_employee = true,
     .file_caption = row(13),
     .employee = EmployeeField::Contract,
     .first_field = "b_Darbuotojas(2)"},
}};
// Value-initialised row returned by kind_row for a value with no row: kind 0, Title::Hidden,
// Notes::Hidden, NumberForm::Structured, like 0 and every flag false, because those enumerators
// come first and so are zero. Example: key_column_offset(999) reads like 0 here and returns 3.
constexpr KindLayout kNo_kind{};

// The frames of the entry form per kind. Kinds 1, 2, 3, 38 and 44 share their
// common captions; their notes and file captions are kind 1's.
std::vector<FrameCaption> make_frame_captions() {
    std::vector<FrameCaption> out;
    // Each of the five shared kinds gets the same five common captions. f_Pastabos reads row 7 of
    // kind 1's caption table whatever kind is being set up, so kind 38 shows kind 1's notes
    // caption.
    for (std::int32_t k : {1, 2, 3, 38, 44}) {
        out.push_back({k, "f_Data_nuo_iki(0)", row(1)});
        out.push_back({k, "f_Indeksas", row(2)});
        out.push_back({k, "f_Antraste", row(3)});
        out.push_back({k, "f_Pastabos", row(7, 1)});
        out.push_back({k, "f_Priedas(1)", row(4)});
    }
    // Only kinds 1 and 2 get an f_Rengejas caption, each from its own row 5; kinds 3, 38 and 44
    // leave that frame's caption as it was.
    out.push_back({1, "f_Rengejas(1)", row(5)});
    out.push_back({2, "f_Rengejas(2)", row(5)});
    // Captions of the remaining kinds. `text(n)` takes catalogue text n instead of a row of the
    // kind's table. `empty()` blanks a frame's caption, here f_Atostogu_datos and
    // f_Nedarbingumo_datos.
    const FrameCaption rest[] = {
        {1, "f_Gavejas", row(6)},
        {4, "f_Data_nuo_iki(0)", row(1)},
        {4, "f_Indeksas", row(2)},
        {4, "f_Kam_atostogos", row(3)},
        {4, "f_Darbuotojas(4)", text(72)},
        {4, "f_Pareigos", row(4)},
        {4, "f_Atostogu_rusis", row(5)},
        {4, "f_Atostogu_datos", empty()},
        {4, "f_Data(4)", row(6)},
        {4, "f_Data_nuo_iki(4)", text(73)},
        {4, "f_Data_nuo(4)", text(82)},
        {4, "f_Data_iki(4)", text(83)},
        {4, "f_Atostogu_trukme", text(74)},
        {4, "f_Trukme(4)", text(75)},
        {4, "f_Trukme(0)", text(76)},
        {7, "f_Data_nuo_iki(0)", row(2)},
        {7, "f_Indeksas", row(1)},
        {7, "f_Antraste", row(6)},
        {7, "f_Pastabos", row(9)},
        {7, "f_Imone(7)", row(3)},
        {7, "f_Gaunamo_data_numeris", text(77)},
        {7, "f_Rezoliucija", row(7)},
        {8, "f_Data_nuo_iki(0)", row(2)},
        {8, "f_Indeksas", row(1)},
        {8, "f_Antraste", row(4)},
        {8, "f_Imone(8)", row(3)},
        {8, "f_Darbuotojas(8)", row(6)},
        {8, "f_Issiuntimo_budas", row(7)},
        {10, "f_Data_nuo_iki(0)", row(1)},
        {10, "f_Indeksas", row(2)},
        {10, "f_Antraste", row(4)},
        {10, "f_Pastabos", row(6)},
        {10, "f_Darbuotojas(10)", row(3)},
        {10, "f_Data_iki(10)", text(84)},
        {32, "f_Data_nuo_iki(0)", row(4)},
        {32, "f_Indeksas", row(1)},
        {32, "f_Antraste", row(7)},
        {32, "f_Pastabos", row(6)},
        {32, "f_Imone(32)", row(2)},
        {32, "f_Numeris(32)", row(3)},
        {32, "f_Data_iki(32)", row(5)},
        {39, "f_Data_nuo_iki(0)", row(1)},
        {39, "f_Indeksas", row(2)},
        {39, "f_Marke", text(78)},
        {39, "f_Registracijos_numeris", text(79)},
        {39, "f_Pagaminta", text(80)},
        {39, "f_Darbuotojas(39)", row(4)},
        {39, "f_Data_nuo(39)", text(85)},
        {40, "f_Data_nuo_iki(0)", row(2)},
        {40, "f_Indeksas", row(1)},
        {40, "f_Pastabos", row(8)},
        {40, "f_Nedarbingumo_datos", empty()},
        {40, "f_Numeris(40)", row(3)},
        {40, "f_Darbuotojas(40)", row(4)},
        {40, "f_Data_nuo_iki(40)", text(81)},
        {40, "f_Data_nuo(40)", text(82)},
        {40, "f_Data_iki(40)", text(83)},
        {40, "f_Darbuotojas(0)", row(7)},
        {60, "f_Data_nuo_iki(0)", row(1)},
        {60, "f_Indeksas", row(2)},
        {60, "f_Antraste", row(11)},
        {60, "f_Pastabos", row(4)},
        {60, "f_AK_GD", row(5)},
        {60, "f_Gaunamo_data_numeris", text(142)},
    };
    // Appended after the shared block and the f_Rengejas rows, so kind 1's f_Gavejas is set after
    // its common captions; callers receive the list in this order.
    out.insert(out.end(), std::begin(rest), std::end(rest));
    return out;
}

// One kind's column widths in twips, in the document list's column order.
struct Widths {
    std::int32_t kind;
    std::vector<int> widths;
};
// Built on the first call into a function-local static, so the spans handed out by column_widths
// stay valid. Rows differ in length, from 10 entries for kind 3 to 17 for kind 60; the trailing
// zeros are hidden columns that still carry data.
const std::vector<Widths>& all_widths() {
    static const std::vector<Widths> widths = {
        {1, {1000, 1250, 5000, 1500, 1500, 1500, 3000, 3000, 0, 0, 0}},
        {2, {1000, 1050, 6000, 1500, 1500, 8000, 1000, 1000, 0, 0, 0}},
        {3, {1000, 1050, 6000, 1500, 1500, 8000, 3000, 0, 0, 0}},
        {4, {1000, 1050, 4000, 0, 1700, 1000, 1300, 1300, 1500, 1500, 3000, 0, 0, 0}},
        {7, {1250, 1000, 2500, 1000, 1200, 5000, 1500, 1250, 4000, 1000, 1000, 0, 0, 0}},
        {8, {1250, 1000, 3500, 6000, 1250, 2000, 1500, 1000, 1000, 0, 0, 0}},
        {10, {1000, 1250, 1500, 3500, 1000, 6000, 1500, 0, 0, 0}},
        {32, {0, 3000, 1250, 1200, 1000, 4500, 5000, 1500, 0, 0, 0}},
        {38, {1000, 1250, 4000, 1500, 4000, 2000, 0, 0, 0}},
        {39, {1000, 1250, 5000, 2500, 3000, 2000, 1500, 0, 0, 0}},
        {40, {1000, 1250, 1500, 2500, 1400, 1400, 2500, 5500, 3000, 0, 0, 0}},
        {44, {1000, 1050, 6000, 1500, 1500, 8000, 3000, 0, 0, 0}},
        {60, {1000, 1250, 2500, 2500, 1000, 1500, 1000, 1500, 1500, 2500, 2500, 1500, 3000, 0, 0, 0, 0}},
    };
    return widths;
}

// A kind's tab order as control keys, first first.
struct Order {
    std::int32_t kind;
    std::vector<Control_key> keys;
};
// Only kinds 4, 7 and 8 have an order here; tab_order gives every other kind an empty span, which
// keeps the designed order.
const std::vector<Order>& all_tab_orders() {
    static const std::vector<Order> orders = {
        {4,
         // The working days follow the calendar days, as the clerk counts
         // them; the attachment's "+" comes after the vacation.
         {"t_Data_nuo(0)", "v_Atostogaujantis", "b_Atostogu_rusis", "t_Data(4)", "t_Data_nuo(4)",
          "t_Data_iki(4)", "t_Trukme(4)", "t_Trukme(0)", "m_Prisegti_faila"}},
        {7,
         {"t_Data_nuo(0)", "b_Imone(7)", "t_Data(7)", "t_Numeris(7)", "t_Antraste", "b_Rezoliucija",
          "m_Pastabos", "m_Prisegti_faila", "b_Projektas(7)"}},
        {8,
         {"t_Data_nuo(0)", "b_Imone(8)", "t_Antraste", "m_Darbuotojas(8)", "m_Issiuntimo_budas",
          "m_Prisegti_faila", "b_Projektas(8)"}},
    };
    return orders;
}

// Maps an auxiliary list number to the combo that takes its handed-back item and to the heading
// text of the side pick list. Lists 25, 26 and 27 share heading 213 but fill different company
// combos; lists 5 and 31 both fill b_Pastabos, with different headings. Each list number appears
// once, so the first match found by hand_back_field is the only one.
constexpr std::array<HandBackField, 12> kHand_back = {{
    {1, "b_Antraste", 210},
    {2, "b_Priedas(2)", 212},
    {5, "b_Pastabos", 211},
    {7, "b_Rezoliucija", 216},
    {8, "b_Issiuntimo_budas", 217},
    {10, "b_Marke", 214},
    {18, "b_Atostogu_rusis", 215},
    {25, "b_Imone(7)", 213},
    {26, "b_Imone(8)", 213},
    {27, "b_Imone(32)", 213},
    {31, "b_Pastabos", 222},
    {33, "b_Pagrindas", 219},
}};

}  // namespace

// Searches kRegistru_tipai only; kLayouts is not consulted.
bool is_register_kind(std::int32_t kind) {
    return std::find(kRegistru_tipai.begin(), kRegistru_tipai.end(), kind) != kRegistru_tipai.end();
}

// The span views kFrames, which has static storage duration, so it never dangles.
std::span<const KindFrame> kind_frames() {
    return kFrames;
}

// Follows `like` one step only. Kind 44 (like 2) gives frame 2 and kind 7 gives 7; a value with no
// row reads kNo_kind's like 0 and gets itself back.
int kind_frame_of(std::int32_t kind) {
    const std::int32_t like = kind_row(kind).like;
    return like != 0 ? like : kind;
}

// Linear scan of the 13 rows; the pointer refers into the static kLayouts and stays valid for the
// program's lifetime.
const KindLayout* layout_of(std::int32_t kind) {
    for (const KindLayout& l : kLayouts)
        if (l.kind == kind) return &l;
    return nullptr;
}

// Never null, so a caller that only reads fields needs no check and gets the defaults for a value
// with no row.
const KindLayout& kind_row(std::int32_t kind) {
    const KindLayout* l = layout_of(kind);
    return l ? *l : kNo_kind;
}

// The function-local static is initialised once, on the first call (thread-safe since C++11), and
// the span views it for the rest of the run.
std::span<const FrameCaption> frame_captions() {
    static const std::vector<FrameCaption> captions = make_frame_captions();
    return captions;
}

// For example, kind 1 gives row 8 of its own table, and kinds 3, 38 and 44 give row 8 of kind 1's
// table. A value with no row gets empty(), the field's default.
Caption file_frame_caption(std::int32_t kind) {
    return kind_row(kind).file_caption;
}

// The span views a row's inner vector inside the static from all_widths, which is never changed. A
// value with no entry gets an empty span.
std::span<const int> column_widths(std::int32_t kind) {
    for (const Widths& w : all_widths())
        if (w.kind == kind) return w.widths;
    return {};
}

// True for kinds 7, 8, 32 and 40, whose rows set number_first, and false for all others, including
// values with no row.
bool columns_swapped(std::int32_t kind) {
    return kind_row(kind).number_first;
}

// Kinds with `like` set (3 and 44) write their rows in kind 2's layout and get 2. Every other kind
// gets 3, and so does a value with no row.
int key_column_offset(std::int32_t kind) {
    return kind_row(kind).like != 0 ? 2 : 3;
}

// An empty span for every kind without an entry in all_tab_orders.
std::span<const Control_key> tab_order(std::int32_t kind) {
    for (const Order& o : all_tab_orders())
        if (o.kind == kind) return o.keys;
    return {};
}

// Null for a list not in kHand_back, for example kBylu_indeksai (20).
const HandBackField* hand_back_field(std::int32_t list) {
    for (const HandBackField& f : kHand_back)
        if (f.list == list) return &f;
    return nullptr;
}

}  // namespace velmora::registration
