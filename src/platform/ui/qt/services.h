#pragma once
// The desktop's services in Qt: message boxes, the open and save dialogs and
// the clipboard. Each dialog runs Qt's nested loop until the person answers
// or the program ends.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/desktop.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"

class QDialog;
class QWidget;

namespace velmora::ui::qt {

class Renderer;

class QtMessageBoxes : public MessageBoxService {
  public:
    explicit QtMessageBoxes(const Renderer& r) : renderer_(r) {}
    Answer show(const MessageBoxRequest& request) override;
    void beep() override;

  private:
    const Renderer& renderer_;
};

class QtFileDialogs : public FileDialogService {
  public:
    explicit QtFileDialogs(const Renderer& r) : renderer_(r) {}
    std::vector<std::string> choose(const FileDialogRequest& request) override;

  private:
    const Renderer& renderer_;
};

class QtClipboard : public ClipboardService {
  public:
    std::string get_text() override;
    void set_text(const std::string& text) override;
    void clear() override;
};

// "Text files|*.txt;*.csv|All|*.*" as Qt's filters: "Text files (*.txt *.csv)",
// and Qt's own filter of every file, in its words ("Visi failai (*)").
QStringList qt_filters(const std::string& filter);

// Where the open and save dialogs start: the remembered folder when it
// exists, else the person's documents folder (else home).
QString start_folder(const std::string& remembered);

// The window dialogs open over: the model's active window, when shown.
QWidget* dialog_owner(const Renderer& r);
// Opens the dialog over its owner as a window of its own that the desktop
// keeps in front of the owner, not as the owner's child: a window the model
// disables while the dialog is open (or just before, not yet shown so) would
// disable a child dialog with it, leaving it unanswerable.
void open_over(QDialog& dialog, QWidget* owner);
// While the dialog is open, a request to end the program (ui/ending.h) runs
// `close` on it, as a person answering it would: the program never waits on
// a box nobody will answer.
void close_when_ending(QDialog& dialog, std::function<void()> close);

}  // namespace velmora::ui::qt
