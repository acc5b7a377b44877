/*
 * Keeps one ListEditorValues per thread, readable by reference or reset to its defaults.
 */
#include "registers/list_editor_values.h"

namespace velmora {

namespace {
thread_local ListEditorValues values;
}

ListEditorValues& list_editor_values() {
    return values;
}

void reset_list_editor_values() {
    values = ListEditorValues{};
}

}  // namespace velmora
