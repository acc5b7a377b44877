#pragma once
// The criteria of a search in filter mode, read from the entry controls of the
// register's kind (a criterion is empty while its all-values box is ticked).
// What the reading may touch is the view below; the window makes one for a
// search (search_criteria_view).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "data/register_search.h"
#include "platform/ui/ui.h"
#include "registration/entry_controls.h"
#include "registration/view_routines.h"

namespace velmora {
class frm_reg_Registras;
}

namespace velmora::registration {

struct Search_criteria_view {
    const Entry_controls& controls;  // the entry controls, as the window names them
};

Search_criteria_view search_criteria_view(frm_reg_Registras& w);

// The criteria of the view's controls for the current kind.
class Criteria {
  public:
    explicit Criteria(const Search_criteria_view& w) : w_(w) {}

    // A box that does not exist counts as ticked: no criterion.
    bool all(int box) const;
    std::string of(int box, const ui::EditBox& control) const;
    // A date criterion completed from today, with "_" for missing parts. An
    // emptied date box is no criterion, as every other emptied box: the
    // clerk asked for no date, not for today's.
    std::string completed(int box, const ui::EditBox& control) const;
    // A person slot: the chosen item's ID, "0" without a choice.
    static std::string slot(ui::ComboBox& combo);
    // N: the number, and the case index when its box is unticked.
    std::string number() const;
    // Kind 39's free number without its leading "39-".
    std::string number39() const;
    const Search_criteria_view& view() const { return w_; }

  private:
    const Search_criteria_view& w_;
};

// The person slots and the criteria of the kind into the search's arguments.
void fill_criteria(const Criteria& c, Registro_paieskos_argumentai& a);

// The longest criterion a search takes, in characters: the store matches
// patterns of a bounded length, and no stored text is searched by more.
inline constexpr std::size_t kKriterijaus_ilgis = 10000;
inline constexpr const char* kPer_ilgas_kriterijus =
    "Per ilgas paieškos kriterijus: daugiausia 10000 simbolių";
bool criterion_too_long(const Registro_paieskos_argumentai& a);

}  // namespace velmora::registration
