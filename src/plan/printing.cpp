// The printed plan: the case files the list shows, in its order, written into
// the list template with a bold header row before each group's first case
// file; printed at once or left open for the user.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "common/combo_list_helpers.h"
#include "common/error_box.h"
#include "common/list_print.h"
#include "common/message_numbers.h"
#include "common/window_setup.h"
#include "plan/plan_helpers.h"
#include "plan/plan_window.h"
#include "platform/log/log.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "platform/ui/message_box.h"

namespace velmora {

namespace {

// The template as the suite ships it; the one before it was a binary .xlt.
constexpr const char* kSablonas = "Bylu_sarasas.xltx";
constexpr int kPirma_eilute = 17;
constexpr int kLapas = 1;
constexpr int kStulpeliai = 8;  // A..H; H holds the sort key, never printed

bool all_digits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// A step after the template is open: a failure shows its text and the print goes on.
template <class Step>
void print_step(std::string_view what, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        log::warning(std::string("frm_reg_bylos print: ") + std::string(what) + ": " + e.what());
        ui::MsgBox(e.what());
    }
}

office::RangeRef row_range(int row) {
    return {{row, 1}, {row, kStulpeliai}};
}

// Writes a row of values from column A, each cell plain and centred.
void write_row(office::Workbook& book, int row, const std::vector<std::string>& values) {
    print_step("row", [&] {
        book.set_bold(kLapas, row_range(row), false);
        book.set_alignment(kLapas, row_range(row), office::HorizontalAlignment::Center,
                           office::VerticalAlignment::Center);
        for (std::size_t c = 0; c < values.size(); ++c)
            book.set_text(kLapas, {row, static_cast<int>(c) + 1}, values[c]);
    });
}

// A case file's group and the key column H sorts it by: group, file and
// sub-number, padded.
struct IndexKey {
    std::int32_t group = 0;
    std::string key;
};

IndexKey index_key(const std::vector<std::string>& parts) {
    std::int32_t group = 0, file = 0, sub = 0;
    if (parts.size() <= 3) {
        group = whole_number_of(parts[0]);
        if (parts.size() > 1) file = whole_number_of(parts[1]);
        if (parts.size() > 2) sub = whole_number_of(parts[2]);
    }
    std::string key = padded(group, 2);
    if (parts.size() > 1) key += " " + padded(file, 4) + " " + padded(sub, 2);
    return {group, key};
}

// The group's number and title as the group list shows them ("3. Title"),
// split at the first point only: a title may hold points of its own ("ŪKIO IR
// APSK. REIKALAI"). "?" for both when the list does not hold the group.
std::vector<std::string> group_parts(ui::ComboBox& groups, std::int32_t group) {
    for (int k = 0; k < groups.ListCount(); ++k) {
        const std::string row = groups.List(k);
        const auto dot = row.find('.');
        if (plan::group_number_of_row(row) == group && dot != std::string::npos)
            return {row.substr(0, dot), row.substr(dot + 1)};
    }
    return {"?", "?"};
}

// The bold header row of a group, inserted at `r`.
void write_group_header(office::Workbook& book, int r, const std::vector<std::string>& parts) {
    const std::string head = text::trim(parts[0]);
    print_step("insert", [&] { book.insert_rows(kLapas, r + 2); });
    write_row(book, r,
              {head + ".", parts.size() > 1 ? text::trim(parts[1]) : "", "", "", "", "", "",
               all_digits(head) ? padded(whole_number_of(head), 2) : head});
    print_step("header", [&] {
        book.set_bold(kLapas, {{r, 1}, {r, 2}}, true);
        book.set_alignment(kLapas, {{r, 2}, {r, 2}}, office::HorizontalAlignment::Left,
                           office::VerticalAlignment::Unchanged);
    });
}

// A case file's row, inserted at `r`, its title to the left.
void write_case_file(office::Workbook& book, int r, const ui::ListItem& item, const std::string& index,
                     const std::string& key) {
    print_step("insert", [&] { book.insert_rows(kLapas, r + 2); });
    write_row(
        book, r,
        {index + ".", item.SubItems(1), item.SubItems(2), item.SubItems(3), item.SubItems(4), "", "", key});
    print_step("B", [&] {
        book.set_alignment(kLapas, {{r, 2}, {r, 2}}, office::HorizontalAlignment::Left,
                           office::VerticalAlignment::Unchanged);
    });
}

// Printed at once when the user says so; otherwise saved and opened for the
// user. Column H, the sort keys, lies outside the print area; the workbook
// left for the user has it cleared.
void hand_over(office::Workbook& book) {
    if (ui::MsgBox(Pranesimas(kSpausdinti), ui::Buttons::YesNo, ui::Icon::None, std::nullopt, 1) ==
        ui::Answer::Yes) {
        Saraso_perdavimas(book, "Bylu_sarasas", true, "frm_reg_bylos");
    } else {
        print_step("H", [&] { book.clear_contents(kLapas, office::parse_range("H1:H1048576")); });
        Saraso_perdavimas(book, "Bylu_sarasas", false, "frm_reg_bylos");
    }
}

}  // namespace

void frm_reg_bylos::m_Spausdinti_Click() {
    const auto& items = lv_Bylu_sarasas.ListItems();
    const int n = items.Count();
    if (n == 0) {
        Klaidos_pranesimas(kSarasas_tuscias);
        return;
    }
    std::optional<office::Workbook> book = Sablono_atidarymas(d_Failas, kSablonas);
    if (!book) return;

    print_step("A6", [&] {
        book->set_text(kLapas, office::parse_cell("A6"), b_Metai.Text() + Pranesimas(kMetu_planas));
    });
    print_step("A7", [&] { book->set_date(kLapas, office::parse_cell("A7"), settings::today()); });
    plan::step("pr_Progress", [&] {
        pr_Progress.Min(0);
        pr_Progress.Max(n);
        pr_Progress.Visible(true);
    });

    int r = kPirma_eilute;
    std::int32_t previous = 0;
    for (int i = 1; i <= n; ++i) {
        const ui::ListItem& item = items(i);
        if (!item.Text().empty()) {
            std::string index = item.Text();
            if (!index.empty() && index.back() == '.') index.pop_back();
            Indekso_dalys = text::split(index, ".");
            const IndexKey k = index_key(Indekso_dalys);
            if (k.group != previous) {
                previous = k.group;
                write_group_header(*book, r, group_parts(b_Grupe, k.group));
                ++r;
            }
            write_case_file(*book, r, item, index, k.key);
            ++r;
        }
        plan::step("pr_Progress", [&] { pr_Progress.Value(i - 1); });
    }
    plan::step("pr_Progress", [&] { pr_Progress.Visible(false); });
    print_step("spare rows", [&] { book->delete_rows(kLapas, r, 2); });
    print_step("print area", [&] {
        book->set_print_area(kLapas, office::parse_range("$A$1:$G$" + std::to_string(r + 20)));
    });
    hand_over(*book);
    book.reset();
    Eilute_is_naujo();
}

}  // namespace velmora
