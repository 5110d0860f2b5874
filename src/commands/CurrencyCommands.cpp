/*
 * Sets the rate or the currency that the session calculates with. chooseCurrency drops the present
 * selection, then asks for a rate until it gets a usable one or the user leaves, and passes it to
 * the session's workingCurrency() as a euro or a kuna rate. setWorkingCurrency asks nothing: it
 * stores the choice and applies it to the session.
 */
#include "CurrencyCommands.h"

#include "NumberEntry.h"
#include "session/RenderOnReturn.h"

#include <QStringList>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

// The rate is asked for until it is a number or the prompt is left; in euro it is euro per
// unit, otherwise kuna per unit.
void CurrencyCommands::chooseCurrency() {
    const RecordedEntry recorded(m_session.recorder(), RecordedAction::Currency);
    const RenderOnReturn rendered{m_session};
    // A unit-based calculation takes no other rate; it returns before the selection is reset.
    if (m_session.state().unitBased) {
        return;
    }
    // Read once, so that the prompt, the proposed rate and the final branch agree on the currency.
    const bool inEuro = m_session.state().inEuro();
    // This comes before the prompt, so the selection is reset even if the user then cancels.
    m_session.selection().resetSelection();
    PositionedBoxes& boxes = m_session.boxes();
    const QString prompt =
        inEuro ? QStringList{u"Odustajanje ne mijenja tečaj, obračun ostaje u eurima."_s,
                             u"Unesite tečaj valute koju želite, u eurima!"_s,
                             u"Tečaj se unosi za 1 v.j. (valutnu jedinicu), a ne za 100. "_s
                             u"Vrijedi za sljedeći izračun, nakon njega obračun je opet u €."_s,
                             u"Ogledni primjer unosa tečaja: 1 v.j. = x €."_s}
                     .join(kCr)
               : QStringList{u"Odustajanje ne mijenja polazni tečaj, 1 € = 7,5 Kn."_s,
                             u"Unesite tečaj valute koju želite!"_s,
                             u"Tečaj se unosi za 1 € (valutnu jedinicu), a ne za 100. "_s
                             u"Novim pokretanjem vraća se vaš standardni tečaj."_s,
                             u"Ogledni primjer unosa tečaja: 1 v.j. = x [kn]. Za €, to je:"_s}
                     .join(kCr);
    const QString proposed = inEuro ? u"1"_s : u"7,545"_s;
    // Place, captions and hook are set again in each round, because the message for a bad entry
    // moves the position.
    for (;;) {
        boxes.placeThirdAcross();
        boxes.setCaptions(PositionedBoxes::kPromptCaptions);
        boxes.armBoxHook();
        const std::optional<QString> answer =
            boxes.askText(prompt, u" Unos novog tečaja"_s, proposed);
        if (!answer || answer->isEmpty()) {
            return;
        }
        const std::optional<double> rate = parseEntry(*answer);
        // Zero leaves the prompt like Cancel, whereas -2 or an unreadable text shows the message
        // and asks again.
        if (rate && *rate == 0.0) {
            return;
        }
        // A negative rate would put a negative value into the curves.
        if (!rate || *rate < 0.0) {
            const WindowGeometry& geometry = boxes.geometry();
            boxes.setPosition({geometry.buttonLeft(15), geometry.windowTop() + 1000});
            boxes.showBadEntry();
            continue;
        }
        // The kuna branch also hands on the text as typed; the euro branch needs the number alone.
        if (inEuro) {
            m_session.workingCurrency().chooseUnitInEuro(*rate);
        } else {
            m_session.workingCurrency().chooseExchangeRate(*rate, *answer);
        }
        return;
    }
}

// The settings are written first, then the session switches, taking the euro hour price from its
// present state.
void CurrencyCommands::setWorkingCurrency(Currency currency) {
    const RenderOnReturn rendered{m_session};
    m_settings.writeWorkingCurrency(currency);
    m_session.workingCurrency().use(currency, m_session.state().euroHourPrice);
}

} // namespace vesk
