/*
 * Words and places the boxes of the print commands. Those with a place of their own go through
 * showPlaced; the file and device errors call showMessage directly, without setting a position,
 * captions or the hook.
 */
#include "PrintBoxes.h"

#include "documents/DocumentBoxes.h"
#include "engine/Message.h"
#include "engine/Rounding.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

void showPlaced(PositionedBoxes& boxes, BoxPoint point, const QString& text, const QString& title,
                MessageIcon icon) {
    // Position, captions and hook must be ready before showMessage opens the box; set afterwards,
    // they would come too late for it.
    boxes.setPosition(point);
    boxes.setCaptions({kOkCaption});
    boxes.armBoxHook();
    boxes.showMessage(text, title, icon, BoxButtons::Ok);
}

} // namespace

void showNothingToPrint(PositionedBoxes& boxes) {
    showPlaced(boxes, documentQuestionPoint(boxes.geometry()),
               u"Nema ništa za ispis! Treba odabrati uslugu i norma sate."_s, u" Ne može"_s,
               MessageIcon::Question);
}

void showNoStoredPrints(PositionedBoxes& boxes, BoxPoint point) {
    showPlaced(boxes, point, u"Nema pohranjenih ispisa!"_s, u"  Nema mape"_s, MessageIcon::Error);
}

void showPrintFileError(PositionedBoxes& boxes, const QString& description) {
    boxes.showMessage(u"Error :"_s + description, u"Printing File..."_s, MessageIcon::Error);
}

void showSnapshotTooWide(PositionedBoxes& boxes) {
    const WindowGeometry& geometry = boxes.geometry();
    // Only the button's offset is scaled, and the window's own position is added after: an offset
    // of 600 in a window at 100 gives 500 + 100 = 600.
    const int x =
        static_cast<int>(roundHalfEven(geometry.buttonLeft(19) / 1.2)) + geometry.windowLeft();
    showPlaced(boxes, {x, geometry.toolbarHeight() + geometry.windowTop()},
               u"Slika okna prilagođena je A4 veličini papira."_s + kCrLf +
                   u"Smanjite okno na početnu veličinu pa ponovite naredbu."_s,
               u" Prevelika slika"_s, MessageIcon::Information);
}

void showDeviceFailure(PositionedBoxes& boxes, const WriteFailure& failure) {
    // Failure 482 reads "482", five spaces, then its sentence; with number 0 the gap is dropped
    // too.
    boxes.showMessage(failureText(failure, u"     "_s), u"Vesk"_s, MessageIcon::Error);
}

} // namespace vesk
