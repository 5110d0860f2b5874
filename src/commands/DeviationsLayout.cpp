/*
 * Describes the dialog as plain data: one table of controls and one record for the window, both
 * handed out read-only. A control's place counts from its container, so optMale at 60, 300 inside
 * fraVrsta at 540, 180 stands at 600, 480 in the dialog's frame, and the frame's own 60, 60 puts
 * it at 660, 540 in the client area. Each sub-frame is listed ahead of the options that name it.
 * The container is matched by text, so renaming a sub-frame means changing its options too.
 * Trailing fields left out of a row keep their defaults.
 */
#include "DeviationsLayout.h"

#include <array>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = DeviationsControlKind;

// clang-format off
const std::array kControls{
    //                 name            kind            text                                                      container     x     y     w     h  border bold  blue  centre pt
    DeviationsControl{u"fraVrsta",     Kind::SubFrame, u"",                                                        u"",          540,  180, 3720,  600},
    DeviationsControl{u"optIste",      Kind::Option,   u"Jednake i uglavnom jednake zgrade",                       u"fraVrsta",   60,    0, 3600,  300},
    DeviationsControl{u"optMale",      Kind::Option,   u"Obiteljske kuće do 150 m2",                               u"fraVrsta",   60,  300, 2820,  300},
    DeviationsControl{u"lblRazlog",    Kind::Label,    u"Broj norma sati se temeljem pravilnika, članak br.",      u"",          180,  840, 4620,  600, true,  true,  true},
    DeviationsControl{u"lblUpis",      Kind::Label,    u"Upišite stopu odstupanja koju ste odredili prema pravilniku ", u"",     180, 1485, 3960,  660, true,  true},
    DeviationsControl{u"txtUnos",      Kind::TextBox,  u"",                                                        u"",         4230, 1725,  600,  420, false, false, false, true, 12},
    DeviationsControl{u"Label1",       Kind::Label,    u"%",                                                       u"",         4860, 1785,    0,    0},
    DeviationsControl{u"lblUnos",      Kind::Label,    u"stopa je broj bez zareza i decimala",                     u"",          915, 2130,    0,    0, false, false, true},
    DeviationsControl{u"lblUput",      Kind::Label,    u"Ako se za unesenu stopu, norma sati usluge umanjuju, svakako to naznačite.", u"", 465, 2400, 3390, 750, false, true, false, true},
    DeviationsControl{u"fraSmanji",    Kind::SubFrame, u"",                                                        u"",         4200, 2445,  945,  300},
    DeviationsControl{u"optSmanji",    Kind::Option,   u"Smanji",                                                  u"fraSmanji",   0,    0,  945,  300},
    DeviationsControl{u"cmdOdustajem", Kind::Button,   u"&Odustajem",                                              u"",         4245, 2865,  900,  375},
    DeviationsControl{u"cmdGotovo",    Kind::Button,   u"&Gotovo",                                                 u"",         4245, 3345,  900,  375},
    DeviationsControl{u"picUkras_0",   Kind::Picture,  u"",                                                        u"",          120, 3735, 1170,   75},
    DeviationsControl{u"picUkras_1",   Kind::Picture,  u"",                                                        u"",         1380, 3735, 1170,   75},
    DeviationsControl{u"picUkras_2",   Kind::Picture,  u"",                                                        u"",         2640, 3735, 1170,   75},
    DeviationsControl{u"picUkras_3",   Kind::Picture,  u"",                                                        u"",         3900, 3735, 1170,   75},
};
// clang-format on

} // namespace

// Built on the first call and shared by reference afterwards. The values are positional, in the
// order of the struct's fields. The frame leaves a margin of 60 on every side: 60 + 5220 + 60 =
// 5340 across and 60 + 3825 + 60 = 3945 down, so a new window size needs a new frame size as well.
const DeviationsLook& deviationsLook() {
    static const DeviationsLook kLook{
        u"  Odstupanja i primjedbe"_s,
        5340,
        3945,
        Rgb{255, 224, 192},
        Rgb{255, 230, 230},
        Rgb{240, 240, 240},
        60,
        60,
        5220,
        3825,
    };
    return kLook;
}

// The span owns nothing; it points at the table above, which lives as long as the program, so
// callers may keep it.
std::span<const DeviationsControl> deviationsControls() {
    return kControls;
}

} // namespace vesk
