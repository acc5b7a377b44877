#pragma once
// Values that windows and controls pass around: colours, fonts, key codes and
// the numbered constants of the original toolkit's properties. Properties that
// the original kept as numbers stay numbers here, so that the system's code can
// use them as its routines describe them.

#include <cstdint>
#include <string>

namespace velmora::ui {

// Colours in the original's byte order: &H00BBGGRR; system colours have the top
// bit set (&H8000000F is the face of a button).
using Color = std::int32_t;
inline constexpr Color vbButtonFace = static_cast<Color>(0x8000000F);
inline constexpr Color vbButtonText = static_cast<Color>(0x80000012);
inline constexpr Color vbWindowBackground = static_cast<Color>(0x80000005);
inline constexpr Color vbWindowText = static_cast<Color>(0x80000008);
inline constexpr Color vbWhite = 0xFFFFFF;
inline constexpr Color vbBlack = 0;

struct StdFont {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    int Charset = 186;  // Baltic
    bool operator==(const StdFont&) const = default;
};

// Shift state of key and mouse events.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;
inline constexpr int vbLeftButton = 1;

// Key codes of KeyDown and KeyUp. KeyPress carries the character's code point.
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyF1 = 112;
inline constexpr int vbKeyF2 = 113;
inline constexpr int vbKeyF4 = 115;
// Text typed as characters rather than keys of the layout (what the desktop
// sends for input that no key of the keyboard produces, such as "ą").
inline constexpr int vbKeyPacket = 231;

// Alignment of text boxes, labels and column headers.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// Check box values.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

// Window states.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// How a window is being unloaded (QueryUnload's UnloadMode).
inline constexpr int vbFormControlMenu = 0;
inline constexpr int vbFormCode = 1;
inline constexpr int vbAppWindows = 2;

// Window border styles.
inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;
inline constexpr int vbSizable = 2;
inline constexpr int vbFixedDialog = 3;
inline constexpr int vbFixedToolWindow = 4;
inline constexpr int vbSizableToolWindow = 5;

// Start-up positions.
inline constexpr int vbStartUpManual = 0;
inline constexpr int vbStartUpOwner = 1;
inline constexpr int vbStartUpScreen = 2;
inline constexpr int vbStartUpWindowsDefault = 3;

// Combo box styles.
inline constexpr int vbComboDropdown = 0;
inline constexpr int vbComboSimple = 1;
inline constexpr int vbComboDropdownList = 2;

// Button, check box and option button styles.
inline constexpr int vbButtonStandard = 0;
inline constexpr int vbButtonGraphical = 1;

// ZOrder's positions.
inline constexpr int vbBringToFront = 0;
inline constexpr int vbSendToBack = 1;

// List view sort orders.
inline constexpr int lvwAscending = 0;
inline constexpr int lvwDescending = 1;

// Units of ScaleX and ScaleY.
inline constexpr int vbTwips = 1;
inline constexpr int vbPixels = 3;

}  // namespace velmora::ui

namespace velmora::ui {

// Show's style.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

}  // namespace velmora::ui
