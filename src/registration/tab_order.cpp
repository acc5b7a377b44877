// The registration window's tab order, decided by where each control lies.

#include "registration/tab_order.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/ui/control.h"

namespace velmora {

namespace {

// Where Tab goes: from "Naujas" through the entry fields as a clerk fills a
// record, on to the rest of the command row ("Išsaugoti" first), the side
// pick list with its pager and the document list. A region holds the
// window's controls whose top left corner lies in it (twips of the window's
// inner area).
struct TabRegion {
    int left, top, right, bottom;
};
constexpr int kFar = 1 << 30;
constexpr TabRegion kTab_regions[] = {
    {0, 0, 1260, 585},       // "Naujas"
    {0, 585, 13560, 5200},   // entry frames
    {0, 0, 13560, 585},      // the other commands
    {13560, 0, kFar, 5200},  // side pick list and pager
    {0, 5200, kFar, kFar},   // document list
};

int tab_region(const ui::Control& c) {
    int r = 0;
    for (const TabRegion& g : kTab_regions) {
        if (c.Left() >= g.left && c.Left() < g.right && c.Top() >= g.top && c.Top() < g.bottom) return r;
        ++r;
    }
    return r;
}

// A control's place in the tab order: its region, then top to bottom and left
// to right among the controls of its frame, each frame as a whole where it
// lies among its neighbours.
std::vector<std::array<int, 3>> tab_place(const ui::Control& c) {
    std::vector<std::array<int, 3>> path;
    const ui::Control* outermost = &c;
    for (const ui::Control* at = &c; at; at = at->container().as_control()) {
        path.push_back({0, at->Top(), at->Left()});
        outermost = at;
    }
    std::reverse(path.begin(), path.end());
    path.front()[0] = tab_region(*outermost);
    return path;
}

}  // namespace

void design_tab_order(ui::Form& f) {
    std::vector<ui::Control*> order = f.tab_order();
    std::stable_sort(order.begin(), order.end(), [](const ui::Control* a, const ui::Control* b) {
        return tab_place(*a) < tab_place(*b);
    });
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->TabIndex(static_cast<int>(i));
}

}  // namespace velmora
