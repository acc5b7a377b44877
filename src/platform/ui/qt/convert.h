#pragma once
// Conversions between the model's values and Qt's: colours (the original's
// &H00BBGGRR and system colours), fonts, texts, twips and pixels, keys.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "platform/ui/types.h"

class QKeyEvent;

namespace velmora::ui::qt {

QString to_qstring(const std::string& s);
std::string to_string(const QString& s);

// A system colour (top bit set) is taken from the application's palette.
QColor to_qcolor(Color c);
QFont to_qfont(const StdFont& f);
// The text colour as drawn on `background`: itself where it reads there
// (4.5:1, WCAG's measure), else black or white, whichever reads better. A
// site's colours, the desktop's theme and a window's own field colours are
// chosen apart; text on a field never vanishes into it.
QColor readable(const QColor& text, const QColor& background);
double contrast(const QColor& a, const QColor& b);

// A caption as a label shows it: "&&" is "&", a single "&" marks a mnemonic
// and is not shown; CR LF is a line feed.
QString label_text(const std::string& caption);
// A text as a text box shows it: CR LF as a line feed.
QString display_text(const std::string& text);
// A caret position in characters of the model's text, as a position in the
// displayed QString (UTF-16 units, CR of CR LF left out); and back.
int display_position(const std::string& text, int characters);
int model_position(const std::string& text, int display_units);

// The toolkit's vbLeftJustify, vbRightJustify or vbCenter as Qt's alignment.
Qt::Alignment horizontal_alignment(int alignment);

// Twips and pixels on the screen's resolution (the toolkit's metrics).
int px_x(double twips);
int px_y(double twips);
int twips_x(int px);
int twips_y(int px);

// A key event as the input layer takes it: false for keys it has no code for.
struct KeyInput {
    int key_code = 0;
    int shift = 0;
    int character = 0;
};
bool key_input(const QKeyEvent& e, KeyInput& out);
int shift_state(Qt::KeyboardModifiers m);

}  // namespace velmora::ui::qt
