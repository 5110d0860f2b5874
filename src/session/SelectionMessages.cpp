/*
 * Builds the boxes for the currency question and for an option clicked without a value; showing
 * them is left to the caller.
 */
#include "SelectionMessages.h"

#include "model/StandardMessages.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

Message continueInKunaMessage() {
    Message message;
    message.title = u" Promjena valute"_s;
    message.text = u"Izvršili ste pretvorbu valute!"_s + kCrLf + u"Želite li nastaviti u kunama?"_s;
    message.icon = MessageIcon::Question;
    message.buttons = {u"Da"_s, u"Ne"_s};
    return message;
}

Message noValueMessage(bool unitBased) {
    // The wording stays that of noInputMessage(); only place and focus are set here.
    Message message = noInputMessage(unitBased);
    message.anchor = BoxAnchor::InputWidthMiddle;
    message.focusInput = true;
    return message;
}

} // namespace vesk
