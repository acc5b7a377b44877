/*
 * Keeps a replaceable file-dialog service in the toolkit state and turns a FileDialog control's
 * properties into requests for it. set_file_dialog_service swaps in a service and returns the old
 * one so the caller can put it back. When none is set, file_dialog_service installs one that
 * cancels every request. ShowOpen and ShowSave build a request from the control and write the
 * chosen paths back into its file name and title.
 */
#include "platform/ui/file_dialog.h"

#include "platform/ui/toolkit_state.h"

namespace velmora::ui {

namespace {

class Headless : public FileDialogService {
  public:
    std::vector<std::string> choose(const FileDialogRequest&) override { return {}; }
};

// Only '/' separates folders: a path without one has an empty folder, and its name is the whole
// path.
std::string folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<FileDialogService> set_file_dialog_service(std::shared_ptr<FileDialogService> s) {
    auto old = std::move(state().file_dialogs);
    state().file_dialogs = std::move(s);
    return old;
}

FileDialogService& file_dialog_service() {
    auto& s = state().file_dialogs;
    if (!s) s = std::make_shared<Headless>();
    return *s;
}

FileDialog::FileDialog(Container* in, std::string name) : Control(in, std::move(name)) {
    leave_tab_order();
}

void FileDialog::ShowOpen() {
    show(false);
}
void FileDialog::ShowSave() {
    show(true);
}

void FileDialog::show(bool save) {
    FileDialogRequest r;
    r.save = save;
    r.title = s_.title;
    r.init_dir = s_.init_dir;
    r.filter = s_.filter;
    r.filter_index = s_.filter_index;
    r.file_name = s_.file_name;
    r.default_ext = s_.default_ext;
    r.multi_select = (s_.flags & cdlOFNAllowMultiselect) != 0;
    const auto chosen = file_dialog_service().choose(r);
    // A cancel empties the file name and title, and raises errCancelSelected only when
    // cancel_error is set.
    if (chosen.empty()) {
        s_.file_name.clear();
        s_.file_title.clear();
        if (s_.cancel_error) throw Error(errCancelSelected, "Cancel was selected");
        return;
    }
    if (chosen.size() == 1) {
        s_.file_name = chosen.front();
        s_.file_title = name_of(chosen.front());
        return;
    }
    // Several paths become the first path's folder followed by every name, joined by NUL
    // characters: "/d/a.txt" and "/d/b.txt" give "/d\0a.txt\0b.txt", with an empty title.
    std::string joined = folder_of(chosen.front());
    for (const auto& path : chosen) {
        joined += '\0';
        joined += name_of(path);
    }
    s_.file_name = std::move(joined);
    s_.file_title.clear();
}

void FileDialog::save_design() {
    Control::save_design();
    s_design_ = s_;
}

void FileDialog::restore_design() {
    Control::restore_design();
    s_ = s_design_;
}

}  // namespace velmora::ui
