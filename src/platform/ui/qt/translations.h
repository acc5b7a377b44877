#pragma once
// Qt's own texts (the file dialog's labels and the types of files it names,
// an edit box's menu) in the windows' language, Lithuanian, whatever the
// desktop's is.

namespace velmora::ui::qt {

// Loads Qt's Lithuanian catalogue into the application once; true when Qt's
// texts now read in Lithuanian (false when the catalogue is not installed).
bool use_lithuanian_qt_texts();

}  // namespace velmora::ui::qt
