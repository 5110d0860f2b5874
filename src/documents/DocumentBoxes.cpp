/*
 * Words the messages of the document commands and turns the button pressed into a choice the
 * caller can act on. Questions go through askQuestion, which places and captions the box first;
 * failures go out as message boxes, and outcomes that need no answer as notes. The functions keep
 * no state of their own: everything passes through the PositionedBoxes they are given.
 */
#include "DocumentBoxes.h"

#include "engine/Message.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Position, captions and hook are set up before showMessage, since they must be in place when the
// box appears. The result is the index of the pressed button in the order of `captions`, which the
// callers compare with 0, 1 and 2.
int askQuestion(PositionedBoxes& boxes, const QString& title, const QString& text,
                const QStringList& captions, BoxButtons buttons = BoxButtons::YesNo) {
    boxes.setPosition(documentQuestionPoint(boxes.geometry()));
    boxes.setCaptions(captions);
    boxes.armBoxHook();
    return boxes.showMessage(text, title, MessageIcon::Question, buttons);
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

BoxPoint documentQuestionPoint(const WindowGeometry& geometry) {
    // A window at left 1200, top 600, 9000 wide and 6000 high gives 1200 + 3000 = 4200 and 600 +
    // 600 = 1200.
    return {geometry.windowLeft() + divideTwips(geometry.windowWidth(), 3),
            geometry.windowTop() + divideTwips(geometry.windowHeight(), 10)};
}

OverwriteChoice askOverwrite(PositionedBoxes& boxes) {
    const QString text = u"Datoteka tog naziva već postoji."_s + kCrLf +
                         u"Želite li ju natpisati?"_s + kCrLf +
                         u"Ako je vaš odgovor 'Nova' nazivu će biti dodan redni broj"_s;
    const int pressed = askQuestion(boxes, u" Natpisati ili stvoriti novu datoteku"_s, text,
                                    {u"Na&tpiši"_s, u"&Nova"_s}, BoxButtons::YesNoOrClose);
    switch (pressed) {
    case 0:
        return OverwriteChoice::Overwrite;
    case 1:
        return OverwriteChoice::New;
    // Closing the box lands here, as does any other result, so an earlier file is overwritten only
    // on an explicit press of the first button.
    default:
        return OverwriteChoice::Cancelled;
    }
}

ClosedOfferChoice askAfterClosingOffer(PositionedBoxes& boxes, const QString& offerName,
                                       bool offerPdf) {
    const QString text = offerName + kCrLf + u"je završena i pohranjena"_s + kCrLf +
                         u"Želite li ju pregledati i ispisati odmah?"_s;
    QStringList captions{u"Da"_s, u"Ne"_s};
    // The third caption and the YesNoOther buttons below depend on the same flag; they must change
    // together, or captions and buttons no longer match in number.
    if (offerPdf) {
        captions << u"Spremi kao &PDF"_s;
    }
    const int pressed = askQuestion(boxes, u" Pregled upravo gotove ponude"_s, text, captions,
                                    offerPdf ? BoxButtons::YesNoOther : BoxButtons::YesNo);
    if (pressed == 0) {
        return ClosedOfferChoice::View;
    }
    // Index 2 means the PDF button only when that button was offered. "Ne" and a closed box both
    // end as Nothing.
    return pressed == 2 && offerPdf ? ClosedOfferChoice::SavePdf : ClosedOfferChoice::Nothing;
}

void showWriteFailure(PositionedBoxes& boxes, const WriteFailure& failure) {
    // A busy file gets advice the user can follow instead of an error number.
    const QString text = failure.busy ? u"Datoteku koristi drugi program!"_s + kCr +
                                            u"Za nastavak pohrane zatvorite ju."_s
                                      : failureText(failure, u" "_s);
    // No position or captions are set here, unlike in askQuestion.
    boxes.showMessage(text, u"Vesk"_s, MessageIcon::Error, BoxButtons::Ok);
}

void showOfferInOtherCurrency(PositionedBoxes& boxes, Currency offer, Currency calculation) {
    Message message;
    message.title = u" Ponuda u drugoj valuti"_s;
    // %1 is the offer's currency and %2 the calculation's; swapping the arguments would reverse
    // the advice.
    message.text = u"Otvorena ponuda je u valuti %1, a ovaj izračun u valuti %2."_s.arg(
                       currencyName(offer), currencyName(calculation)) +
                   kCr +
                   u"Ponuda drži samo jednu valutu: zatvorite je (\"Zatvaranje\") pa izračun "
                   u"dodajte u novu ponudu, ili ga pretvorite u valutu ponude."_s;
    boxes.show(message);
}

void showViewFailure(PositionedBoxes& boxes, const QString& path) {
    Message message;
    message.icon = MessageIcon::Information;
    // Existence is checked at the time of the message, which separates a file that has gone from
    // one that no program opens.
    if (!QFileInfo::exists(path)) {
        message.title = u" Datoteke nema"_s;
        message.text = u"Tražena datoteka nije nađena!"_s + kCr + shown(path);
    } else {
        const QString suffix = QFileInfo(path).suffix();
        message.title = u" Nema programa za uvid"_s;
        message.text = u"Datoteka postoji, ali ju nema čime otvoriti:"_s + kCr + shown(path) + kCr +
                       u"Nedostaje program koji otvara datoteke %1 (zadani program sustava za "
                       u"tu vrstu datoteka)."_s.arg(suffix.isEmpty() ? u"te vrste"_s
                                                                     : u"vrste .%1"_s.arg(suffix));
    }
    boxes.show(message);
}

void noteStored(PositionedBoxes& boxes, StoredDocument document, const QString& path,
                const QString& registerFailure) {
    // Each text ends in a blank because the path is joined straight on.
    QString what;
    switch (document) {
    case StoredDocument::Report:
        what = u"Izračun je pohranjen u "_s;
        break;
    case StoredDocument::OfferPage:
        what = u"Izračun je dodan u ponudu "_s;
        break;
    case StoredDocument::ClosedOffer:
        what = u"Ponuda je zatvorena i pohranjena u "_s;
        break;
    case StoredDocument::WindowPicture:
        what = u"Slika okna je pohranjena u "_s;
        break;
    }
    boxes.showNote(what + shown(path) +
                   (registerFailure.isEmpty() ? QString() : u" "_s + registerFailure));
}

void noteNothingStored(PositionedBoxes& boxes) {
    boxes.showNote(u"Pohrana je otkazana: ništa nije zapisano."_s);
}

void noteNoOpenOffer(PositionedBoxes& boxes) {
    boxes.showNote(u"Nema otvorene ponude, pa nema što zatvoriti."_s);
}

} // namespace vesk
