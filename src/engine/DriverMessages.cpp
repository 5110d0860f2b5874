/*
 * Builds the error boxes for refused input. Each has a single button, sends the focus back to the
 * value box and carries its own MessageKind, so a caller can tell the refusals apart without
 * comparing texts.
 */
#include "DriverMessages.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

// Only the opening sentence depends on the flag: it speaks of the number of units or of the
// budgeted costs. The rest of the box is shared.
Message outOfRangeMessage(bool unitBased) {
    const QString first =
        unitBased ? u"Uneseni broj obračunskih jedinica izlazi iz okvira Pravilnika o standardu"_s
                  : u"Uneseni proračunski troškovi izlaze iz okvira Pravilnika o standardu"_s;
    return Message{
        u" Unos izvan granice"_s,
        first + kCrLf +
            u"usluga za strojni izračun. Za takve vrijednosti, usluga se ugovara posebno."_s +
            kCrLf + u"Detalje pogledajte u Pravilniku, članci 5 - 8! (tipka F1)"_s,
        MessageIcon::Error,
        {kOkCaption},
        BoxAnchor::InputFrame,
        true,
        MessageKind::OutOfRange};
}

Message aboveCategoryMessage() {
    return Message{u" Unos izvan granica"_s,
                   u"Uneseni proračunski troškovi prelaze gornju granicu"_s + kCrLf +
                       u"kategorije složenosti Pravilnika o standardu usluga. (tipka F1)"_s,
                   MessageIcon::Error,
                   {kOkCaption},
                   BoxAnchor::WindowRightMiddle,
                   true,
                   MessageKind::CategoryRefused};
}

// Also used when the running sum of the electrical design phases no longer fits 32 bits.
Message tooLargeMessage() {
    return Message{u" Prevelik iznos"_s,
                   u"Izračunati iznos je prevelik za strojni izračun."_s + kCrLf +
                       u"Provjerite unesenu vrijednost i cijenu norma sata!"_s,
                   MessageIcon::Error,
                   {kOkCaption},
                   BoxAnchor::InputFrame,
                   true,
                   MessageKind::TooLarge};
}

} // namespace vesk
