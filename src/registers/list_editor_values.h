#pragma once
// Module values of the auxiliary-list editor, one set per thread.

namespace velmora {

struct ListEditorValues {
    // The editor's last list read returned rows; while false the page display
    // and the position search read nothing.
    bool mPagalbiniu_yra = false;
};

ListEditorValues& list_editor_values();
void reset_list_editor_values();

}  // namespace velmora
