#pragma once

#include "PrintDevices.h"
#include "PrintLines.h"
#include "documents/DocumentContext.h"
#include "engine/CalcState.h"

#include <QString>

// The window snapshot of button 19 "Slika okna": a picture of the window as displayed,
// printed on a landscape page under the caption and the date, or stored as a bitmap in
// "Ispisi" (menu "Po&hrana" of "&Slika okna"). Only the window's starting width fits the page.
namespace vesk {

inline constexpr int kSnapshotMaxWidth = 11265; // twips, the window's minimum width
inline constexpr int kSnapshotTextX = 2880;     // twips from the printable origin
inline constexpr int kSnapshotTextY = 3168;
inline constexpr int kSnapshotPictureX = 2880;
inline constexpr int kSnapshotPictureY = 3600;

// "Ispisi" + the name box as typed (its placeholder when empty), made safe and cut to the
// file system's longest name, + ".bmp".
QString snapshotPath(const QString& programFolder, const CalcState& state);

// Takes the snapshot and prints it (after the printer dialog) or, when `store`, writes it
// over any earlier bitmap of that name, making "Ispisi" first. A window too wide gets the
// " Prevelika slika" box and nothing else. Hides the fee ratio lblOdnos in the state before
// the picture is taken (the capture draws the window from the state). A stored picture is
// named in the status line. True when the picture was printed or stored.
bool takeWindowSnapshot(DocumentContext& context, PrintDevices& devices, const CalcState& state,
                        bool store);

} // namespace vesk
