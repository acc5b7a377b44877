/*
 * Runs a line-based UI test script against a Driver and writes a transcript of what happened. run
 * splits the script into lines, and step executes one meaningful line at a time. step is also
 * installed as the idle source, so whatever invokes that source advances the script as well. Each
 * line is tokenized and dispatched to a host command registered with define, or else to the
 * built-in table, whose handlers act on the driver through a Line. Message boxes, file dialogs and
 * beeps that the driver reports become transcript lines, and any error stops the run with an ERROR
 * line.
 */
#include "platform/ui/scenario.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/com/calendar.h"
#include "platform/settings/clock.h"
#include "platform/text/text.h"
#include "platform/ui/buttons.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/driver.h"
#include "platform/ui/form.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture.h"
#include "platform/ui/small_controls.h"
#include "platform/ui/timer.h"
#include "platform/ui/toolkit.h"

namespace velmora::ui {

namespace {

// Aggregate-initialises the Interrupt base with the message, so run's Interrupt handler reports
// script errors too.
struct ScriptError : Interrupt {};

[[noreturn]] void fail(std::string message) {
    throw ScriptError{{std::move(message)}};
}

struct Token {
    std::string text;
    bool quoted = false;
};

// Blanks and tabs part the tokens; a line of nothing else is blank.
bool is_separator(char c) {
    return c == ' ' || c == '\t';
}

std::string_view without_separators(std::string_view line) {
    while (!line.empty() && is_separator(line.front())) line.remove_prefix(1);
    while (!line.empty() && is_separator(line.back())) line.remove_suffix(1);
    return line;
}

// A token runs to the next blank or tab, or it is a double-quoted text in which \n, \t and \r are
// decoded and any other escaped character stands for itself; for example \" gives a quote. A quote
// inside an unquoted word is kept literally. A backslash that ends the line is kept, and the
// missing close quote then fails.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (is_separator(line[i])) {
            ++i;
            continue;
        }
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) {
                    const char e = line[i++];
                    c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
                }
                t.text += c;
            }
            if (!closed) fail("a text has no closing quote");
        } else {
            while (i < line.size() && !is_separator(line[i])) t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return out;
}

// Quoted tokens never count as numbers, so choose "3" selects by text. from_chars accepts a
// leading minus but no plus or blanks, and an out-of-range value yields an error code, so it
// returns false.
bool whole_number(const Token& t, int& out) {
    if (t.quoted || t.text.empty()) return false;
    auto [end, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), out);
    return ec == std::errc() && end == t.text.data() + t.text.size();
}

int number_argument(const Token& t, const char* what) {
    int n = 0;
    if (!whole_number(t, n)) fail(std::string(what) + " must be a whole number: " + t.text);
    return n;
}

// Accepts exactly ten characters with dashes at offsets 4 and 7. The day is checked against
// days_in_month, so day 31 of a 30-day month is rejected. The time is midnight.
DateTime parse_date(const std::string& s) {
    int y = 0, m = 0, d = 0;
    if (s.size() != 10 || s[4] != '-' || s[7] != '-' ||
        std::from_chars(s.data(), s.data() + 4, y).ptr != s.data() + 4 ||
        std::from_chars(s.data() + 5, s.data() + 7, m).ptr != s.data() + 7 ||
        std::from_chars(s.data() + 8, s.data() + 10, d).ptr != s.data() + 10)
        throw std::invalid_argument("not a date YYYY-MM-DD: " + s);
    if (m < 1 || m > 12 || d < 1 || d > days_in_month(y, m))
        throw std::invalid_argument("no such date: " + s);
    return DateTime{y, m, d, 0, 0, 0};
}

}  // namespace

Scenario::Scenario(Driver& driver, std::ostream& transcript) : driver_(driver), out_(transcript) {
    // Each driver callback turns an event into one transcript line. A box without a title shows
    // application_title(), and "(default)" marks an answer the driver chose by default.
    driver_.on_box = [this](const BoxRecord& r) {
        const auto& q = r.request;
        write("BOX " + quoted(q.title.value_or(application_title())) + " " + quoted(q.text) + " [" +
              std::string(icon_name(q.icon)) + " " + std::string(buttons_name(q.buttons)) + "] -> " +
              std::string(answer_name(r.answer)) + (r.by_default ? " (default)" : ""));
    };
    driver_.on_file_dialog = [this](const FileDialogRecord& r) {
        std::string line = "FILE " + quoted(r.request.title) + " ->";
        // An empty answer list is written as cancel, which is what `file` with no non-empty paths
        // queues.
        if (r.answer.empty()) line += " cancel";
        for (const auto& path : r.answer) line += " " + quoted(path);
        write(line);
    };
    driver_.on_beep = [this] { write("BEEP"); };
    // Registered through define, so a host can replace it with its own today.
    define("today", [](const std::vector<std::string>& args) {
        if (args.size() != 1) throw std::invalid_argument("today takes YYYY-MM-DD");
        settings::set_fixed_clock(parse_date(args[0]));
    });
}

// The callbacks capture this, so they are cleared to keep the driver from calling into a destroyed
// Scenario.
Scenario::~Scenario() {
    driver_.on_box = nullptr;
    driver_.on_file_dialog = nullptr;
    driver_.on_beep = nullptr;
}

// Redefining a name replaces its handler in place and keeps its position. Because host commands
// are searched before kBuiltIn, a defined name also shadows a built-in, as start expects.
void Scenario::define(std::string name, Command command) {
    for (auto& [n, c] : commands_) {
        if (n == name) {
            c = std::move(command);
            return;
        }
    }
    commands_.emplace_back(std::move(name), std::move(command));
}

// Each line goes out at once: a run that is killed leaves what it reported.
void Scenario::write(const std::string& line) {
    out_ << line << '\n' << std::flush;
}

int Scenario::run_file(const std::string& path) {
    // Binary mode keeps any \r, which run strips from each line end. An unreadable file is
    // reported and returns 1 without running anything.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        write("ERROR cannot read the scenario " + path);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return run(text.str());
}

int Scenario::run(std::string_view script) {
    lines_.clear();
    std::size_t start = 0;
    // Using <= keeps the text after the last newline, even when it is empty: "a\nb\n" gives "a",
    // "b" and "". An empty script yields one blank line.
    while (start <= script.size()) {
        auto end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        std::string line(script.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
    next_ = 0;
    current_ = 0;
    // The previous idle source is saved and restored after the run, whether it succeeds or stops
    // on a caught error.
    auto previous = set_idle_source([this] { return step(); });
    int result = 0;
    try {
        while (step()) {
        }
    } catch (const Interrupt& e) {
        write("ERROR line " + std::to_string(current_) + ": " + e.what());
        result = 1;
    } catch (const std::exception& e) {
        write("ERROR line " + std::to_string(current_) + ": " + e.what());
        result = 1;
    }
    set_idle_source(std::move(previous));
    // Leftover queued answers do not make the run fail. They are only noted, and only after a run
    // that succeeded.
    if (result == 0 && !driver_.queued_answers().empty()) {
        std::string unused;
        for (Answer a : driver_.queued_answers()) unused += " " + std::string(answer_name(a));
        write("NOTE answers not used:" + unused);
    }
    return result;
}

bool Scenario::step() {
    // A stop request skips all remaining lines, so the current step returns false.
    if (stop_asked_ && stop_asked_()) next_ = lines_.size();
    while (next_ < lines_.size()) {
        const std::string line(without_separators(lines_[next_++]));
        if (line.empty() || line[0] == '#') continue;
        // current_ is set after the increment, so it is the 1-based line number. It stays 0 if the
        // run fails before any line executes.
        current_ = next_;
        execute(line);
        return true;
    }
    return false;
}

namespace {

// A line of a built-in command: its words and the driver they act on.
struct Line {
    Driver& driver;
    std::function<void(const std::string&)> write;
    std::string command;
    std::vector<Token> args;

    // Checks the argument count, not counting the command word, against an inclusive range.
    void need(std::size_t least, std::size_t most, const char* form) const {
        if (args.size() < least || args.size() > most) fail(std::string("usage: ") + form);
    }
    // Converts the driver's lookup error into a script error, so it is reported with the line
    // number.
    Form& window(const Token& t) const {
        try {
            return driver.window(t.text);
        } catch (const DriverError& e) {
            fail(e.what());
        }
    }
    Control& target(const Token& t) const {
        try {
            return driver.control(t.text);
        } catch (const DriverError& e) {
            fail(e.what());
        }
    }
    // A refused action is reported, but the script continues.
    void done(bool taken) const {
        if (!taken) write("REFUSED " + driver.refusal());
    }
    [[noreturn]] void wrong_kind(const Control& c) const {
        fail(command + " does not apply to " + c.control_key() + ", a " + kind_name(c.kind()));
    }
};

void command_click(Line& l) {
    l.need(1, 1, "click W.C");
    Control& c = l.target(l.args[0]);
    // A spinner is stepped up instead of clicked.
    if (auto* spinner = dynamic_cast<UpDown*>(&c))
        l.done(l.driver.spin(*spinner, true));
    else
        l.done(l.driver.click(c));
}

void command_double_click(Line& l) {
    l.need(1, 2, "dblclick W.C [ROW]");
    Control& c = l.target(l.args[0]);
    if (l.args.size() == 2) {
        auto* lv = dynamic_cast<ListView*>(&c);
        if (!lv) l.wrong_kind(c);
        l.done(l.driver.double_click_row(*lv, number_argument(l.args[1], "ROW")));
    } else {
        l.done(l.driver.double_click(c));
    }
}

void command_type(Line& l) {
    l.need(2, 2, "type W[.C] \"text\"");
    if (!l.args[1].quoted) fail("the text to type stands between double quotes");
    // A target without a dot names a window, and the text goes to whichever of its controls has
    // focus.
    if (l.args[0].text.find('.') == std::string::npos)
        l.done(l.driver.type_at_focus(l.window(l.args[0]), l.args[1].text));
    else
        l.done(l.driver.type(l.target(l.args[0]), l.args[1].text));
}

void command_key(Line& l) {
    l.need(2, 2, "key W.C CODE");
    int code = 0, shift = 0;
    if (!parse_key(l.args[1].text, code, shift)) fail("unknown key " + l.args[1].text);
    l.done(l.driver.key(l.target(l.args[0]), code, shift));
}

void command_choose(Line& l) {
    l.need(2, 2, "choose W.C INDEX|\"text\"");
    Control& c = l.target(l.args[0]);
    int n = 0;
    const bool by_index = whole_number(l.args[1], n);
    if (!by_index && !l.args[1].quoted) fail("choose takes a number or a text between double quotes");
    if (auto* combo = dynamic_cast<ComboBox*>(&c))
        l.done(by_index ? l.driver.choose(*combo, n) : l.driver.choose(*combo, l.args[1].text));
    else if (auto* lv = dynamic_cast<ListView*>(&c))
        l.done(by_index ? l.driver.choose_row(*lv, n) : l.driver.choose_row(*lv, l.args[1].text));
    else
        l.wrong_kind(c);
}

void command_tick(Line& l) {
    l.need(1, 2, "tick W.C [ROW]");
    Control& c = l.target(l.args[0]);
    // A list view takes an optional row, defaulting to row 0. A checkbox is toggled by a click and
    // rejects a row argument.
    if (auto* lv = dynamic_cast<ListView*>(&c))
        l.done(l.driver.tick_row(*lv, l.args.size() == 2 ? number_argument(l.args[1], "ROW") : 0));
    else if (c.kind() == Kind::CheckBox && l.args.size() == 1)
        l.done(l.driver.click(c));
    else
        l.wrong_kind(c);
}

void command_column(Line& l) {
    l.need(2, 2, "column W.C N");
    Control& c = l.target(l.args[0]);
    auto* lv = dynamic_cast<ListView*>(&c);
    if (!lv) l.wrong_kind(c);
    l.done(l.driver.click_column(*lv, number_argument(l.args[1], "N")));
}

void command_focus(Line& l) {
    l.need(1, 1, "focus W.C");
    l.done(l.driver.focus(l.target(l.args[0])));
}

void command_close(Line& l) {
    l.need(1, 1, "close W");
    l.done(l.driver.close(l.window(l.args[0])));
}

void command_answer(Line& l) {
    if (l.args.empty()) fail("usage: answer yes|no|ok|cancel ...");
    // Answers are queued in order. An unknown name fails the line after the earlier answers on it
    // have already been queued. Names match case-insensitively.
    for (const auto& a : l.args) {
        Answer answer{};
        if (!answer_from_name(text::lower(a.text), answer)) fail("unknown answer " + a.text);
        l.driver.answer(answer);
    }
}

void command_file(Line& l) {
    std::vector<std::string> paths;
    for (const auto& a : l.args)
        if (!a.text.empty()) paths.push_back(a.text);
    l.driver.answer_file(std::move(paths));
}

void command_show(Line& l) {
    l.need(1, 2, "show W [C]");
    Form& f = l.window(l.args[0]);
    if (l.args.size() == 1) {
        l.write(l.driver.picture(f));
    } else {
        Control* c = f.control_by_key(l.args[1].text);
        // Reports the window's Name rather than the token given for the window.
        if (!c) fail("unknown control " + f.Name() + "." + l.args[1].text);
        l.write(l.driver.picture(*c));
    }
}

void command_start(Line&) {
    fail("start is not bound here: the host binds it");
}

// The commands the language has of itself; the host's come first.
constexpr std::pair<std::string_view, void (*)(Line&)> kBuiltIn[] = {
    {"click", command_click},   {"dblclick", command_double_click},
    {"type", command_type},     {"key", command_key},
    {"choose", command_choose}, {"tick", command_tick},
    {"column", command_column}, {"focus", command_focus},
    {"close", command_close},   {"answer", command_answer},
    {"file", command_file},     {"show", command_show},
    {"start", command_start}};

}  // namespace

void Scenario::execute(std::string_view line) {
    if (echo_) write("> " + std::string(line));
    const auto tokens = tokenize(line);
    // The trimmed line is neither empty nor a comment, so it contains a non-separator character
    // and tokens has at least one element.
    const std::string& command = tokens[0].text;
    const std::vector<Token> args(tokens.begin() + 1, tokens.end());

    for (const auto& [name, handler] : commands_) {
        if (name != command) continue;
        // Host handlers receive plain texts, so they cannot tell whether an argument was quoted.
        std::vector<std::string> texts;
        for (const auto& a : args) texts.push_back(a.text);
        try {
            handler(texts);
        } catch (const Interrupt&) {
            throw;
        } catch (const std::exception& e) {
            fail(command + ": " + e.what());
        }
        return;
    }

    for (const auto& [name, built_in] : kBuiltIn) {
        if (name != command) continue;
        Line l{driver_, [this](const std::string& text) { write(text); }, command, args};
        built_in(l);
        return;
    }
    fail("unknown command " + command);
}

}  // namespace velmora::ui
