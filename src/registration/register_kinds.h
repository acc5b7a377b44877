#pragma once
// The register kinds and what the registration window does per kind, as
// tables: the kind table (a row per kind: its entry frames, number form, list
// and every other question asked of a kind), the frame captions, the widths
// of the document list's columns, the tab order, and the combos that take an
// item handed back by a child window.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/message_numbers.h"
#include "registration/control_key.h"
#include "registration/kind_numbers.h"

namespace velmora::registration {

bool is_register_kind(std::int32_t kind);

// The kind frames f_Priedas(k) and their tops; a kind shown like another
// (KindLayout::like) uses that kind's frame.
struct KindFrame {
    int index;
    int top;
};
inline constexpr int kKind_frame_left = 45;
std::span<const KindFrame> kind_frames();
int kind_frame_of(std::int32_t kind);

// A caption: row `row` of the caption table of kind `of_kind` (0: the kind
// being set up), catalogue text `text`, or empty.
struct Caption {
    enum class From { Row, Text, Empty } from;
    int number = 0;
    std::int32_t of_kind = 0;
};
constexpr Caption row(int r, std::int32_t of_kind = 0) {
    return {Caption::From::Row, r, of_kind};
}
constexpr Caption text(int n) {
    return {Caption::From::Text, n, 0};
}
constexpr Caption empty() {
    return {Caption::From::Empty, 0, 0};
}

// A kind's row of the kind table.
enum class Title { Hidden, Typed, List };
enum class Notes { Hidden, People, List };
// What b_Darbuotojas is: a picker behind the side list, or an entry field of
// its own where a typed name is matched on the save.
enum class EmployeeField {
    Picker,
    Typed,     // the side list's groups go with it
    Contract,  // takes a name from its list only; no groups
};
enum class NumberForm {
    Structured,      // register number, sequence number, sub-number, case index
    RegisterNumber,  // free form, starting with the register's number
    EmptyDisabled,   // free form, empty, and the form cannot be switched
};
// A kind's row names only what differs from these defaults.
struct KindLayout {
    std::int32_t kind;
    Title title;
    Notes notes;
    int notes_width;  // of b_Pastabos, where the notes frame is shown
    NumberForm number;
    // Free-form number text of company 2, when it has one of its own.
    const char* company2_number = nullptr;
    bool project2 = false;           // f_Projektas(2) inside the shared frame
    bool vacation_dates = false;     // f_Atostogu_datos in the title's place
    bool incapacity_dates = false;   // f_Nedarbingumo_datos in the title's place
    bool project8 = false;           // f_Projektas(8) in the notes' place
    bool received_document = false;  // t_Data(7), t_Numeris(7) in f_Gaunamo_data_numeris
    bool contract_employee = false;  // b_Darbuotojas(2) there; f_Pakeitimo_data, m_DS_issamiau
    bool resolution = false;         // b_Rezoliucija, starting as "Nėra" (v_Nera(7))
    bool notes_none_box = false;     // the notes' "Nėra" box v_Nera(0)
    bool recipient_link = false;     // f_Imone(8)'s caption is a link for company 1
    // The frame, the file caption and the list.
    std::int32_t like = 0;           // a kind whose frame it shows and whose list rows it writes
    Caption file_caption = empty();  // the file frame's, while the record has no attachment
    bool number_first = false;       // the list shows the number in its first column
    int names_column = 0;            // the list row's people, their names joined by "$$"
    // The entry's people and the commands.
    EmployeeField employee = EmployeeField::Picker;
    bool empty_name_is_nobody = false;  // a selection of one empty name picks nobody
    bool notes_by_group = false;        // b_Pastabos's people are picked by group
    bool notes_frame_inert = false;     // a click on f_Pastabos opens no auxiliary list
    bool no_group_frame = false;        // f_Grupe stays hidden while a record is entered
    bool list_locked_when_new = false;  // the document list takes no click while a record is new
    // The field a clerk fills first (control key), which takes the focus
    // after "Naujas" and after each save of a new record.
    Control_key first_field;
    // The search.
    bool no_case_index = false;           // the number has no case index to search by
    bool search_hides_free_form = false;  // the number criterion shows no "Laisva forma" box
};
// Null for a value that is not a kind.
const KindLayout* layout_of(std::int32_t kind);
// The kind's row; for a value that is not a kind, a row of defaults (no flag set).
const KindLayout& kind_row(std::int32_t kind);

// Places of the frames that take a common frame's place, and of the change date.
struct Place {
    int left, top;
};
inline constexpr Place kTitle_place{4140, 785};
inline constexpr Place kNotes_place{4140, 1865};
inline constexpr Place kChange_date_place{10310, 1820};
// The notes frame's width; beside the change date it ends where that starts.
inline constexpr int kNotes_width = 9250, kNotes_beside_change_date = 6170;

struct FrameCaption {
    std::int32_t kind;
    Control_key frame;
    Caption caption;
};
// Per kind, in the order they are set; a frame not listed keeps its caption.
std::span<const FrameCaption> frame_captions();
// The file frame's caption while the record has no attachment.
Caption file_frame_caption(std::int32_t kind);

// Widths in twips of the document list's columns, in list order (0 hides a
// column, which still carries data); empty for a value that is not a kind.
std::span<const int> column_widths(std::int32_t kind);
// The kinds whose list shows the number in its first column.
bool columns_swapped(std::int32_t kind);
// Columns between the last header and the record ID's column: kinds 3 and 44
// write their rows in the layout of kind 2, which has one header more.
int key_column_offset(std::int32_t kind);

// The entry fields' tab order of a kind (control keys, first first); empty
// where the designed order stays.
std::span<const Control_key> tab_order(std::int32_t kind);

// The combo that takes an item handed back for auxiliary list `list`, and the
// heading text of the side pick list; null for other lists.
struct HandBackField {
    std::int32_t list;
    Control_key combo;
    int heading;
};
const HandBackField* hand_back_field(std::int32_t list);
inline constexpr std::int32_t kBylu_indeksai = 20;  // list of case indexes

}  // namespace velmora::registration
