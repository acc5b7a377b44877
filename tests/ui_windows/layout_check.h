#pragma once
// What a person reads on a window as the Qt face shows it, judged with Qt's
// own font metrics on each widget's font:
// - every caption of a shown control fits its control whole (a label that
//   wraps is judged by its wrapped height; a text box or combo may scroll its
//   value, but shows it from its start while it has no focus);
// - a combo's open list shows every item whole; a combo that is only chosen
//   from shows its chosen text whole in its face, or as its tip where the
//   face is too narrow;
// - every shown column's header of a list reads whole;
// - no text is cut by the frame or window it lies in;
// - no shown control lies over another one's text, and none crosses a frame's
//   border without lying inside it (a frame's own children lie inside it by
//   design).

#include <string>
#include <vector>

namespace velmora::ui {
class Form;
}
namespace velmora::ui::qt {
class Renderer;
}

namespace velmora {

// One line per fault: the control, the text that does not read and why.
std::vector<std::string> layout_faults(ui::qt::Renderer& renderer, ui::Form& window);

}  // namespace velmora
