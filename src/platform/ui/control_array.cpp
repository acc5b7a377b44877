/*
 * Control arrays are kept in a map ordered by index, so LBound and UBound are its first and last
 * keys; the array owns each member.
 */
#include "platform/ui/control_array.h"

namespace velmora::ui {

int ControlArrayBase::LBound() const {
    if (members_.empty()) missing(0);
    return members_.begin()->first;
}

int ControlArrayBase::UBound() const {
    if (members_.empty()) missing(0);
    return members_.rbegin()->first;
}

Control* ControlArrayBase::member(int index) const {
    auto it = members_.find(index);
    return it == members_.end() ? nullptr : it->second.get();
}

std::vector<int> ControlArrayBase::indexes() const {
    std::vector<int> out;
    for (const auto& [index, c] : members_) out.push_back(index);
    return out;
}

void ControlArrayBase::adopt(std::unique_ptr<Control> c, int index) {
    c->index_ = index;
    c->array_ = this;
    members_.emplace(index, std::move(c));
}

// One error serves lookups and duplicates: an index present (add's case) reads "already exists".
// An empty LBound or UBound reports index 0.
void ControlArrayBase::missing(int index) const {
    throw Error(errNoSuchElement, "Control array element '" + std::to_string(index) + "' of " + name_ +
                                      (exists(index) ? " already exists" : " doesn't exist"));
}

}  // namespace velmora::ui
