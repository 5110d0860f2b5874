/*
 * Settles the calculation currency at startup. The question is built separately from the asking,
 * and the answer travels through the settings store rather than straight to the caller.
 */
#include "FirstStartCurrency.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

BoxRequest firstStartCurrencyQuestion() {
    BoxRequest request;
    request.title = u" Valuta obračuna"_s;
    request.text = u"Od 1. siječnja 2023. valuta Hrvatske je euro, po fiksnom tečaju "
                   u"1 € = 7,53450 kn."_s +
                   kCrLf +
                   u"Želite li obračune u eurima? Izbor se mijenja u izborniku Postavke, "
                   u"\"Obračun u eurima\"."_s;
    request.icon = MessageIcon::Question;
    request.buttons = BoxButtons::YesNo;
    request.captions = {u"Euro"_s, u"Kuna"_s};
    return request;
}

Currency chooseCurrencyOnFirstStart(SettingsStore& settings, Boxes& boxes) {
    if (settings.firstStart()) {
        // Answer 0 is the first caption, Euro; any other answer is stored as kuna.
        const bool euro = boxes.showMessage(firstStartCurrencyQuestion()) == 0;
        settings.writeWorkingCurrency(euro ? Currency::Euro : Currency::Kuna);
    }
    // Read back from the store, so first and later starts end in the same way.
    return settings.workingCurrency();
}

} // namespace vesk
