/*
 * Builds the Croatian notices that several commands share, as plain Message values; nothing is
 * shown from here. Each message function chooses a title, text, icon and, for most, a kind, and
 * passes them to standard(), which fills the Message. A flag from the caller selects the wording
 * for a missing file and for missing input.
 */
#include "StandardMessages.h"

#include "engine/CalcState.h"
#include "engine/NumberFormat.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets four fields and leaves the rest of Message at its defaults, so no place is chosen here. A
// call without a kind yields MessageKind::Other.
Message standard(const QString& title, const QString& text, MessageIcon icon,
                 MessageKind kind = MessageKind::Other) {
    Message message;
    message.title = title;
    message.text = text;
    message.icon = icon;
    message.kind = kind;
    return message;
}

} // namespace

Message fileMissingMessage(bool viewButtonPressed) {
    if (viewButtonPressed) {
        // This variant stays at kind Other; only the one below is marked FileMissing, so the two
        // differ by kind as well as by text.
        return standard(u" Datoteka nije za uvid"_s,
                        u"Uvid u ovu datoteku je već izvršen pa je nema u memoriji!"_s + kCr +
                            u"Ako je nužno poslužite se izbornikom 'Datoteke -> Pregled'"_s,
                        MessageIcon::Information);
    }
    return standard(u" Datoteke nema"_s, u"Tražena datoteka nije nađena!"_s,
                    MessageIcon::Information, MessageKind::FileMissing);
}

Message noServiceChosenMessage() {
    return standard(u" Ne može"_s,
                    u"Niste odabrali vrstu projekta i/ili stupanj složenosti građevine!"_s,
                    MessageIcon::Error, MessageKind::NoServiceChosen);
}

Message noNormHoursMessage() {
    return standard(u" Nema norma sati"_s, u"Odredite uslugu i pripadni broj norma sati!"_s,
                    MessageIcon::Question, MessageKind::NoNormHours);
}

Message noInputMessage(bool unitBased) {
    // unitBased changes the wording alone: billing units or budget value. Title, icon and kind
    // stay the same.
    return standard(u" Ne može"_s,
                    unitBased ? u"Niste unijeli broj obračunskih jedinica!"_s
                              : u"Niste unijeli proračunsku vrijednost!"_s,
                    MessageIcon::Question, MessageKind::NoInput);
}

Message nothingToConvertMessage() {
    return standard(u" Nema izračuna"_s,
                    u"Pretvarati se mogu samo iznosi koje"_s + kCrLf +
                        u"prvo odredite pa iza toga odaberete!"_s,
                    MessageIcon::Information, MessageKind::NothingToConvert);
}

Message getRegulationMessage() {
    return standard(u" Pravilnik uvijek pri ruci"_s,
                    u"Preuzmite pravilnik s matične stranice struke, imenujte ga na"_s + kCr +
                        u"odgovarajući način i odložite u podmapu 'Pravilnici' - v. upute."_s,
                    MessageIcon::Question);
}

// The figure is formatted from kHighestHourPrice, so the sentence follows the constant when it
// changes.
QString hourPriceLimitText() {
    return u"Cijena norma sata može biti najviše "_s +
           formatNumber(kHighestHourPrice, NumberPattern::Grouped) + u'.';
}

Message hourPriceLimitMessage() {
    // Title, icon and kind equal those of badEntryMessage; only the text tells the two apart.
    return standard(u" Ne može"_s, hourPriceLimitText(), MessageIcon::Error, MessageKind::BadEntry);
}

Message badEntryMessage() {
    return standard(u" Ne može"_s,
                    u"Vaš upis ne prolazi kontrolu?!"_s + kCr + u"Pokušajte ponovo!"_s,
                    MessageIcon::Error, MessageKind::BadEntry);
}

} // namespace vesk
