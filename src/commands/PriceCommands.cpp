#include "PriceCommands.h"

#include "NumberEntry.h"
#include "engine/NumberFormat.h"
#include "engine/Rounding.h"
#include "engine/Tax.h"
#include "model/StandardMessages.h"
#include "session/RenderOnReturn.h"

#include <QStringBuilder>
#include <QStringList>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kStored = u" Upis u registar"_s;

QString oneOffKunaPrompt() {
    return QStringList{u"Odustajanje ne mijenja postojeću cijenu."_s,
                       u"Upišite željenu cijenu norma sata. Ta cijena će postojati samo za ovaj "
                       u"izračun i pretvorbu u €. Novim pokretanje ili povratom u kn, vraća se "
                       u"vaša standardna cijena."_s,
                       u"Nakon unosa cijene za \"jednokratnu uporabu\", sve će biti preračunato "
                       u"s tom cijenom norma sata."_s}
        .join(kCr);
}

// The one-off price of a calculation in euro: the standard euro price comes back with a new
// service or the way back from kuna.
QString oneOffEuroPrompt() {
    return QStringList{u"Odustajanje ne mijenja postojeću cijenu."_s,
                       u"Upišite željenu cijenu norma sata u eurima, s najviše dvije decimale "
                       u"(npr. 45,50). Ta cijena će postojati samo za ovaj izračun. Novim "
                       u"pokretanjem vraća se vaša standardna cijena u €."_s,
                       u"Nakon unosa cijene za \"jednokratnu uporabu\", sve će biti preračunato "
                       u"s tom cijenom norma sata."_s}
        .join(kCr);
}

// The price and tax prompts stand a third across the window under the toolbar.
std::optional<QString> askPriceEntry(PositionedBoxes& boxes, const QString& prompt,
                                     const QString& title, const QString& proposed) {
    boxes.setCaptions(PositionedBoxes::kPromptCaptions);
    boxes.placeThirdAcross();
    boxes.armBoxHook();
    return boxes.askText(prompt, title, proposed);
}

// The note that an accepted setting applies at once and is stored; or, where the store could
// not be written, that it holds only until the program closes.
void confirmStored(PositionedBoxes& boxes, const QString& text, bool stored) {
    boxes.setCaptions({kOkCaption});
    boxes.armBoxHook();
    if (stored) {
        boxes.showMessage(text, kStored, MessageIcon::Information);
        return;
    }
    boxes.showMessage(text % kCr %
                          u"Upis u postavke nije uspio (mapa postavki se ne može pisati): "
                          u"vrijednost vrijedi do zatvaranja programa, a pri idućem pokretanju "
                          u"vrijedi prijašnja."_s,
                      kStored, MessageIcon::Error);
}

struct AcceptedEntry {
    QString typed;
    double value = 0.0;
};

// Asks until `read` takes the entry (a refused one shows the bad-entry box and asks again);
// none when the prompt is left: cancelled, empty, or 0 where a 0 leaves it.
template <typename Read>
std::optional<AcceptedEntry> askUntilAccepted(PositionedBoxes& boxes, const QString& prompt,
                                              const QString& title, const QString& proposed,
                                              Read read, bool zeroLeaves) {
    for (;;) {
        const std::optional<QString> answer = askPriceEntry(boxes, prompt, title, proposed);
        if (!answer || answer->isEmpty()) {
            return std::nullopt;
        }
        const std::optional<double> value = read(*answer);
        if (zeroLeaves && value == 0.0) {
            return std::nullopt;
        }
        if (value) {
            return AcceptedEntry{*answer, *value};
        }
        boxes.showBadEntry();
    }
}

// A number from 0 up to the highest value, as `entry` reads it.
std::optional<double> inRange(std::optional<double> entry, double highest) {
    if (!entry || *entry < 0.0 || *entry > highest) {
        return std::nullopt;
    }
    return entry;
}

} // namespace

// A refused entry asks again. The accepted one is persisted as typed unless the store would
// read that text back as another number (a decimal point reads as a thousands separator).
void PriceCommands::setStandardHourPrice() {
    const RecordedEntry recorded(m_session.recorder(), RecordedAction::StandardHourPrice);
    const RenderOnReturn rendered{m_session};
    const CalcState& state = m_session.state();
    if (state.inEuro()) {
        setStandardEuroHourPrice();
        return;
    }
    PositionedBoxes& boxes = m_session.boxes();
    const QString prompt =
        QStringList{u"Odustajanje ostavlja postojeću cijenu norma sata."_s,
                    u"Cijena sata rada je vaš izračun, a unosite ga kao cijeli broj, bez "
                    u"decimala. Sadašnja je "_s %
                        state.hourPriceText % u" kn"_s,
                    u"Ogledni primjer unosa cijene sata je:"_s}
            .join(kCr);
    const std::optional<AcceptedEntry> entry = askUntilAccepted(
        boxes, prompt, u" Unos cijene norma sata"_s, u"120"_s,
        [](const QString& answer) -> std::optional<double> {
            const std::optional<double> value = parseEntry(answer, PointDecimal::Accepted);
            // The stored price is the whole number it rounds to.
            if (!value || *value < 0.0 || roundHalfEven(*value) > kHighestHourPrice) {
                return std::nullopt;
            }
            return value;
        },
        true);
    if (!entry) {
        return;
    }
    m_session.prices().takeStandardHourPrice(entry->value, entry->typed);
    const bool readsBack = parseShownNumber(entry->typed) == entry->value;
    const bool stored = m_settings.writeStandardHourPrice(
        readsBack ? entry->typed : formatNumber(entry->value, NumberPattern::General));
    confirmStored(boxes,
                  u"Cijena norma sate je "_s % entry->typed % u" kn i primjenjuje se odmah."_s,
                  stored);
}

// The euro price is stored to the cent; an entry with more decimals is refused, not rounded.
void PriceCommands::setStandardEuroHourPrice() {
    const CalcState& state = m_session.state();
    PositionedBoxes& boxes = m_session.boxes();
    const QString prompt = QStringList{u"Odustajanje ostavlja postojeću cijenu norma sata."_s,
                                       u"Cijena sata rada je vaš izračun, a unosite je u eurima, "
                                       u"s najviše dvije decimale (npr. 45,50). Sadašnja je "_s %
                                           state.euroHourPrice.text % u" €"_s,
                                       u"Ogledni primjer unosa cijene sata je:"_s}
                               .join(kCr);
    const std::optional<AcceptedEntry> entry = askUntilAccepted(
        boxes, prompt, u" Unos cijene norma sata u €"_s, u"45,50"_s,
        [](const QString& answer) { return inRange(euroPriceEntry(answer), kHighestEuroPrice); },
        true);
    if (!entry) {
        return;
    }
    const TypedPrice price{entry->value, formatNumber(entry->value, NumberPattern::Cents)};
    m_session.prices().takeStandardEuroHourPrice(price);
    const bool stored = m_settings.writeEuroHourPrice(price.text);
    confirmStored(boxes, u"Cijena norma sate je "_s % price.text % u" € i primjenjuje se odmah."_s,
                  stored);
}

void PriceCommands::setVatRate() {
    const RecordedEntry recorded(m_session.recorder(), RecordedAction::VatRate);
    const RenderOnReturn rendered{m_session};
    const CalcState& state = m_session.state();
    PositionedBoxes& boxes = m_session.boxes();
    const QString prompt =
        QStringList{u"Odustajanje ostavlja postojeću stopu poreza."_s,
                    u"Stopa se unosi kao cijeli broj, ev. s jednom decimalom. "_s
                    u"Sadašnja stopa je "_s %
                        formatNumber(state.vatRate, NumberPattern::General) % u" %"_s,
                    u"Ogledni primjer unosa stope je:"_s}
            .join(kCr);
    // Above the highest rate it would be stored, then read back as the default.
    const std::optional<AcceptedEntry> entry = askUntilAccepted(
        boxes, prompt, u" Unos stope poreza"_s, u"12,5"_s,
        [](const QString& answer) { return inRange(parseEntry(answer), kHighestVatRate); }, false);
    if (!entry) {
        return;
    }
    m_session.prices().takeVatRate(entry->value);
    const bool stored = m_settings.writeVatRate(entry->value);
    confirmStored(boxes,
                  u"Stopa poreza na dodanu vrijednost je "_s % entry->typed %
                      u" % i primjenjuje se odmah."_s,
                  stored);
}

// A negative price would turn every amount negative; it is refused like any other
// unreadable entry, and the command ends.
void PriceCommands::setOneOffHourPrice() {
    const RecordedEntry recorded(m_session.recorder(), RecordedAction::OneOffHourPrice);
    const RenderOnReturn rendered{m_session};
    const CalcState& state = m_session.state();
    PositionedBoxes& boxes = m_session.boxes();
    const bool inEuro = state.currency.price() == Currency::Euro && state.inEuro();
    const QString prompt = inEuro ? oneOffEuroPrompt() : oneOffKunaPrompt();
    const std::optional<QString> answer = askPriceEntry(
        boxes, prompt, u" Unos cijene norma sata - na mah"_s, inEuro ? u"45,50"_s : u"100"_s);
    if (!answer || answer->isEmpty()) {
        return;
    }
    const std::optional<double> value = inEuro ? euroPriceEntry(*answer) : parseEntry(*answer);
    if (value && *value == 0.0) {
        return;
    }
    const std::optional<double> plain = parseEntry(*answer);
    const bool tooHigh = plain && *plain > kHighestHourPrice;
    if (!value || *value < 0.0 || tooHigh) {
        const WindowGeometry& geometry = boxes.geometry();
        boxes.setPosition({geometry.windowLeft(), geometry.windowTop() + geometry.toolbarHeight()});
        if (tooHigh) {
            boxes.show(hourPriceLimitMessage());
        } else {
            boxes.showBadEntry();
        }
        return;
    }
    m_session.prices().takeOneOffHourPrice(*value, *answer);
}

} // namespace vesk
