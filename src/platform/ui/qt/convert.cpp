/*
 * Converts the model's values to Qt's and back: packed and system colours, fonts, label and
 * text-box texts, caret positions, twips and pixels, and key events. A colour comes from its low
 * three bytes or from the application palette, and readable swaps in black or white when a text
 * colour's contrast on a background is too low. display_text turns CR LF into a line feed, and
 * display_position and model_position keep caret positions matched across that change and across
 * UTF-16 surrogate pairs. key_input maps a QKeyEvent to the toolkit's key code, shift mask and
 * typed character, and asks the input layer about keys Qt has no code for.
 */
#include "platform/ui/qt/convert.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "platform/text/text.h"
#include "platform/ui/input.h"
#include "platform/ui/metrics.h"

namespace velmora::ui::qt {

QString to_qstring(const std::string& s) {
    return QString::fromStdString(s);
}

std::string to_string(const QString& s) {
    return s.toStdString();
}

namespace {

// The original's system colour indexes and the palette roles that stand for
// them on this desktop.
QColor system_color(int index) {
    // The palette is read afresh on each call, and an index with no case below falls back to its
    // Window colour.
    const QPalette p = QApplication::palette();
    switch (index) {
        case 0x05:  // window background
            return p.color(QPalette::Base);
        case 0x08:  // window text
            return p.color(QPalette::Text);
        case 0x04:  // menu
        case 0x0F:  // button face
            return p.color(QPalette::Window);
        case 0x07:  // menu text
        case 0x12:  // button text
            return p.color(QPalette::ButtonText);
        case 0x0C:  // application workspace
        case 0x10:  // button shadow
            return p.color(QPalette::Mid);
        case 0x0D:
            return p.color(QPalette::Highlight);
        case 0x0E:
            return p.color(QPalette::HighlightedText);
        case 0x11:  // grey text
            return p.color(QPalette::Disabled, QPalette::Text);
        case 0x14:  // 3-D highlight
            return p.color(QPalette::Light);
        case 0x15:  // 3-D dark shadow
            return p.color(QPalette::Shadow);
        case 0x16:  // 3-D light
            return p.color(QPalette::Midlight);
        case 0x17:
            return p.color(QPalette::ToolTipText);
        case 0x18:
            return p.color(QPalette::ToolTipBase);
        case 0x02:  // active caption
            return p.color(QPalette::Highlight);
        case 0x09:  // caption text
            return p.color(QPalette::HighlightedText);
        default:
            return p.color(QPalette::Window);
    }
}

}  // namespace

QColor to_qcolor(Color c) {
    const auto v = static_cast<std::uint32_t>(c);
    // When the top bit is set, the low byte is the system colour index. Otherwise the low three
    // bytes are red, green and blue from the lowest up, so 0x00FF8000 gives red 0, green 128 and
    // blue 255.
    if (v & 0x80000000u) return system_color(static_cast<int>(v & 0xFF));
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        // Each channel is linearised before it is weighted, as in WCAG's relative luminance.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The larger luminance always goes on top, so the ratio is at least 1 and the order of the
    // arguments does not matter. Black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable(const QColor& text, const QColor& background) {
    constexpr double kReads = 4.5;
    // Below 4.5:1 the text colour is replaced whole by black or white, whichever contrasts more
    // with the background; a tie picks black.
    if (contrast(text, background) >= kReads) return text;
    const QColor black(Qt::black), white(Qt::white);
    return contrast(black, background) >= contrast(white, background) ? black : white;
}

QFont to_qfont(const StdFont& f) {
    QFont q(to_qstring(f.Name));
    // A size of zero or less falls back to 8.25 points.
    q.setPointSizeF(f.Size > 0 ? f.Size : 8.25);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.Strikethrough);
    return q;
}

QString label_text(const std::string& caption) {
    QString in = display_text(caption), out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // A lone ampersand is dropped. Two in a row keep one and consume both, so "Save && &Exit"
        // becomes "Save & Exit", and an ampersand at the very end vanishes.
        if (in[i] == u'&') {
            if (i + 1 < in.size() && in[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

Qt::Alignment horizontal_alignment(int alignment) {
    switch (alignment) {
        case vbRightJustify:
            return Qt::AlignRight;
        case vbCenter:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

QString display_text(const std::string& text) {
    QString s = to_qstring(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

int display_position(const std::string& text, int characters) {
    // Counts over the first `characters` code points: one above U+FFFF counts two UTF-16 units,
    // any other counts one, and the CR of a CR LF counts nothing because display_text drops it.
    // For "a\r\nb" and 3 characters, a gives 1, CR 0 and LF 1, so the result is 2.
    const std::u32string chars = text::decode(text);
    int units = 0;
    for (std::size_t i = 0; i < chars.size() && static_cast<int>(i) < characters; ++i) {
        if (chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') continue;
        units += chars[i] > 0xFFFF ? 2 : 1;
    }
    return units;
}

int model_position(const std::string& text, int display_units) {
    const std::u32string chars = text::decode(text);
    int units = 0;
    std::size_t i = 0;
    // Walks the code points until the units reach the target, so any CR passed on the way is
    // included in the count. For "a\r\nb" and 2 units it passes a, CR and LF and returns 3, which
    // undoes display_position's example.
    for (; i < chars.size() && units < display_units; ++i) {
        if (chars[i] == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') continue;
        units += chars[i] > 0xFFFF ? 2 : 1;
    }
    return static_cast<int>(i);
}

int px_x(double twips) {
    // Rounds to the nearest pixel; twips_x and twips_y multiply back without rounding.
    return static_cast<int>(std::lround(twips / TwipsPerPixelX()));
}
int px_y(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixelY()));
}
int twips_x(int px) {
    return px * TwipsPerPixelX();
}
int twips_y(int px) {
    return px * TwipsPerPixelY();
}

int shift_state(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
           (m & Qt::AltModifier ? vbAltMask : 0);
}

namespace {

int key_code_of(int key) {
    // Letters and digits map to their uppercase ASCII codes, and F1 to F24 map to consecutive
    // codes from vbKeyF1. Any key not matched returns 0, which key_input treats as having no code.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return vbKeyBack;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vbKeyTab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vbKeyReturn;
        case Qt::Key_Shift:
            return vbKeyShift;
        case Qt::Key_Control:
            return vbKeyControl;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return vbKeyEscape;
        case Qt::Key_Space:
            return vbKeySpace;
        case Qt::Key_PageUp:
            return vbKeyPageUp;
        case Qt::Key_PageDown:
            return vbKeyPageDown;
        case Qt::Key_End:
            return vbKeyEnd;
        case Qt::Key_Home:
            return vbKeyHome;
        case Qt::Key_Left:
            return vbKeyLeft;
        case Qt::Key_Up:
            return vbKeyUp;
        case Qt::Key_Right:
            return vbKeyRight;
        case Qt::Key_Down:
            return vbKeyDown;
        case Qt::Key_Insert:
            return vbKeyInsert;
        case Qt::Key_Delete:
            return vbKeyDelete;
        default:
            return 0;
    }
}

}  // namespace

bool key_input(const QKeyEvent& e, KeyInput& out) {
    out = {};
    out.shift = shift_state(e.modifiers());
    // Qt reports Shift+Tab as Backtab, so the Shift bit is also set from the key itself and not
    // only from the modifiers.
    if (e.key() == Qt::Key_Backtab) out.shift |= vbShiftMask;
    out.key_code = key_code_of(e.key());
    const QString typed = e.text();
    const std::u32string chars = typed.toStdU32String();
    const bool printable = chars.size() == 1 && chars[0] >= 32 && chars[0] != 127;
    if (out.key_code == 0 && printable) {
        // A key of the layout with no code of its own: the key that types it on
        // the original's keyboard, or a packet.
        int shift = 0;
        // Only the key code from this lookup is kept; the shift it reports is discarded.
        input::key_for_character(chars[0], out.key_code, shift);
    }
    if (out.key_code == 0) return false;
    // With Ctrl or Alt held, or with non-printable text, the character comes from the input
    // layer's mapping of code and shift instead of Qt's typed text.
    const bool plain = (out.shift & (vbCtrlMask | vbAltMask)) == 0;
    out.character =
        printable && plain ? static_cast<int>(chars[0]) : input::character_for_key(out.key_code, out.shift);
    // Tab never carries a character, whatever text Qt gave for it.
    if (out.key_code == vbKeyTab) out.character = 0;
    return true;
}

}  // namespace velmora::ui::qt
