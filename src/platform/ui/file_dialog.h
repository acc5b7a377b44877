#pragma once
// The open-file dialog (the original's common dialog control, d_*) and the
// service behind it: the desktop's dialog, a script's answers, or headless
// nothing (every dialog is cancelled).

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace velmora::ui {

inline constexpr int cdlOFNAllowMultiselect = 0x200;
inline constexpr int cdlOFNExplorer = 0x80000;
inline constexpr int errCancelSelected = 32755;

struct FileDialogRequest {
    bool save = false;
    std::string title, init_dir, filter, file_name, default_ext;
    int filter_index = 1;
    bool multi_select = false;
};

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // The chosen full paths; none when the user cancelled.
    virtual std::vector<std::string> choose(const FileDialogRequest& request) = 0;
};

// Null restores the headless service, which cancels every dialog.
std::shared_ptr<FileDialogService> set_file_dialog_service(std::shared_ptr<FileDialogService> s);
FileDialogService& file_dialog_service();

class FileDialog : public Control {
  public:
    FileDialog(Container* in, std::string name);
    FileDialog(Container& in, std::string name) : FileDialog(&in, std::move(name)) {}
    Kind kind() const override { return Kind::FileDialog; }
    bool in_tab_order() const override { return false; }

    const std::string& DialogTitle() const { return s_.title; }
    void DialogTitle(std::string v) { s_.title = std::move(v); }
    const std::string& InitDir() const { return s_.init_dir; }
    void InitDir(std::string v) { s_.init_dir = std::move(v); }
    // "description|pattern|description|pattern..."
    const std::string& Filter() const { return s_.filter; }
    void Filter(std::string v) { s_.filter = std::move(v); }
    int FilterIndex() const { return s_.filter_index; }
    void FilterIndex(int v) { s_.filter_index = v; }
    // The chosen path; "" after a cancel. With several files chosen (multiple
    // selection): the folder, then each name, separated by NUL characters.
    const std::string& FileName() const { return s_.file_name; }
    void FileName(std::string v) { s_.file_name = std::move(v); }
    const std::string& FileTitle() const { return s_.file_title; }
    const std::string& DefaultExt() const { return s_.default_ext; }
    void DefaultExt(std::string v) { s_.default_ext = std::move(v); }
    int Flags() const { return s_.flags; }
    void Flags(int v) { s_.flags = v; }
    // A cancel fails with errCancelSelected when set.
    bool CancelError() const { return s_.cancel_error; }
    void CancelError(bool v) { s_.cancel_error = v; }

    void ShowOpen();
    void ShowSave();

  protected:
    void save_design() override;
    void restore_design() override;

  private:
    void show(bool save);
    struct State {
        std::string title, init_dir, filter, file_name, file_title, default_ext;
        int filter_index = 1, flags = 0;
        bool cancel_error = false;
    };
    State s_, s_design_;
};

}  // namespace velmora::ui
