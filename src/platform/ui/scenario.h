#pragma once
// Scenarios: one command a line, read from a file, run through the driver, with
// a transcript of what happened. Blank lines and lines starting with "#" are
// skipped. W is a window's name, C a control's name with an optional "(index)";
// texts stand between double quotes (\" \\ \n \t inside).
//
//   start N [KOMPANIJA [IMONES_ID [IMONES_PAVADINIMAS]]]   bound by the host
//   click W.C                  a spinner's click is its up arrow
//   dblclick W.C [ROW]         ROW: a list view's row, from 1
//   type W.C "text"            replaces the field's text, key by key
//   type W "text"              typed where the window's focus is, key by key,
//                              as a person types without aiming
//   key W.C CODE               Enter, Tab, Down, F5, Ctrl+A, Shift+Tab, 13...
//   choose W.C INDEX|"text"    a combo's item (INDEX from 0, as ListIndex) or a
//                              list view's row (INDEX from 1)
//   tick W.C [ROW]             a list row's check box (default: the selected
//                              row), or a check box
//   column W.C N               a list view's column header, from 1
//   focus W.C
//   close W                    the window's close box
//   answer yes|no|ok|cancel ...  answers for the next message boxes, in order
//   file PATH ...              the next file dialog's answer (none: cancel)
//   today YYYY-MM-DD           the clock's date
//   show W [C]                 prints the window, or one control, as text
//
// The transcript echoes each command ("> click ..."), writes every message box
// as a line "BOX "title" "text" [icon buttons] -> answer" (with "(default)"
// when no answer was queued for it), every file dialog as "FILE ...", every
// beep as "BEEP", an action the window refused as "REFUSED ...", and the
// pictures that "show" asks for. An unknown command, window or control, a
// malformed line, a box that the queued answer does not fit, or a modal window
// left waiting at the end stops the run with "ERROR line N: ..." and a
// non-zero result.
//
// A command that opens a modal window runs the following lines inside that
// window's loop, as a person would go on acting in it.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::ui {

class Driver;

class Scenario {
  public:
    using Command = std::function<void(const std::vector<std::string>& args)>;

    Scenario(Driver& driver, std::ostream& transcript);
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Binds a command the host provides ("start"), or replaces one ("today").
    // A command fails by throwing; the run reports it with the line number.
    void define(std::string name, Command command);

    // Asked before each line: once it answers true the run ends there, as if
    // the script ended (the program running it is being ended).
    void stop_when(std::function<bool()> asked) { stop_asked_ = std::move(asked); }

    // Whether the transcript echoes each command (it does unless told not to).
    void echo_commands(bool echo) { echo_ = echo; }

    // 0 when every line ran; 1 after an error (reported in the transcript).
    int run(std::string_view script);
    int run_file(const std::string& path);

  private:
    bool step();
    void execute(std::string_view line);
    void write(const std::string& line);

    Driver& driver_;
    std::ostream& out_;
    std::vector<std::pair<std::string, Command>> commands_;
    std::function<bool()> stop_asked_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::size_t current_ = 0;
    bool echo_ = true;
};

}  // namespace velmora::ui
