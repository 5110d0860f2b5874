#include "DocumentBoxes.h"

#include "engine/Message.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

int askQuestion(PositionedBoxes& boxes, const QString& title, const QString& text,
                const QStringList& captions) {
    boxes.setPosition(documentQuestionPoint(boxes.geometry()));
    boxes.setCaptions(captions);
    boxes.armBoxHook();
    return boxes.showMessage(text, title, MessageIcon::Question, BoxButtons::YesNo);
}

} // namespace

BoxPoint documentQuestionPoint(const WindowGeometry& geometry) {
    return {geometry.windowLeft() + divideTwips(geometry.windowWidth(), 3),
            geometry.windowTop() + divideTwips(geometry.windowHeight(), 10)};
}

OverwriteChoice askOverwrite(PositionedBoxes& boxes) {
    const QString text = u"Datoteka tog naziva već postoji."_s + kCrLf +
                         u"Želite li ju natpisati?"_s + kCrLf +
                         u"Ako je vaš odgovor 'Nova' nazivu će biti dodan redni broj"_s;
    const int pressed = askQuestion(boxes, u" Natpisati ili stvoriti novu datoteku"_s, text,
                                    {u"Na&tpiši"_s, u"&Nova"_s});
    return pressed == 0 ? OverwriteChoice::Overwrite : OverwriteChoice::New;
}

bool askToViewOffer(PositionedBoxes& boxes, const QString& offerName) {
    const QString text = offerName + kCrLf + u"je završena i pohranjena"_s + kCrLf +
                         u"Želite li ju pregledati i ispisati odmah?"_s;
    return askQuestion(boxes, u" Pregled upravo gotove ponude"_s, text, {u"Da"_s, u"Ne"_s}) == 0;
}

void showWriteFailure(PositionedBoxes& boxes, const WriteFailure& failure) {
    const QString text =
        failure.busy
            ? u"Datoteku koristi drugi program!"_s + kCr + u"Za nastavak pohrane zatvorite ju."_s
            : QString::number(failure.number) + u" "_s + failure.description;
    boxes.showMessage(text, u"Vesk"_s, MessageIcon::Error, BoxButtons::Ok);
}

} // namespace vesk
