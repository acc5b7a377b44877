#pragma once
// The names of many person ID lists over one combo, as a column's sort keys
// need them: each person is named once, however many records name him, so a
// year whose records name people at random is keyed in one pass.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora::ui {
class ComboBox;
}

namespace velmora::registration {

struct Entry_values;

class Person_names {
  public:
    Person_names(const Entry_values& people, const ui::ComboBox& combo) : people_(people), combo_(combo) {}

    // The names of a plain list (employee IDs above 0 joined by ",", an
    // optional group marker before them) as the window shows them joined;
    // nothing for any other list, whose names the window's own reading gives.
    std::optional<std::string> of(std::string_view list);

  private:
    const std::string& name_of(std::int32_t id);

    const Entry_values& people_;
    const ui::ComboBox& combo_;
    std::unordered_map<std::int32_t, std::string> names_;
};

}  // namespace velmora::registration
