#pragma once

#include <QString>
#include <span>

// How the deviations dialog frmOdstup looks: its size, caption and colours, and every
// control with its text and place. Lengths are twips; a control's place is relative to its
// container (the dialog's one frame, or the sub-frame it names). A width or height of 0
// lets the control take the size of its text.
namespace vesk {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

enum class DeviationsControlKind { SubFrame, Option, Label, TextBox, Button, Picture };

struct DeviationsControl {
    const char16_t* name;
    DeviationsControlKind kind;
    const char16_t* text;
    const char16_t* container; // u"" for the dialog's frame
    int x;
    int y;
    int width;
    int height;
    bool bordered = false;
    bool bold = false;
    bool blue = false;
    bool centred = false;
    int points = 0; // font size; 0 keeps the dialog's
};

struct DeviationsLook {
    QString caption; // "  Odstupanja i primjedbe"
    int width;       // the dialog's fixed client area
    int height;
    Rgb background;         // the dialog, &H00C0E0FF&
    Rgb frameBackground;    // the frame and the four pictures along its bottom edge
    Rgb subFrameBackground; // the grey of the sub-frame of the two kinds
    int frameX;
    int frameY;
    int frameWidth;
    int frameHeight;
};

const DeviationsLook& deviationsLook();
std::span<const DeviationsControl> deviationsControls();

} // namespace vesk
