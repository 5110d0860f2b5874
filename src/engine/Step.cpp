/*
 * Gives the Croatian prompt text for the user's next step.
 */
#include "Step.h"

namespace vesk {

QString stepPrompt(Step step) {
    // There is no default branch, so a compiler can warn when a new Step has no prompt here.
    switch (step) {
    case Step::ChooseService:
        return QStringLiteral("ODABERITE VRSTU USLUGE");
    case Step::ChooseSupervision:
        return QStringLiteral("ODABERITE VRSTU NADZORA");
    case Step::ValueThenCategory:
        return QStringLiteral("Unesite PV pa stupanj složenosti");
    case Step::ValueThenCompute:
        return QStringLiteral("Unesite PV i kliknite 'C'");
    case Step::UnitsThenCompute:
        return QStringLiteral("Unesite obr. jed. i kliknite 'C'");
    case Step::UnitsThenScale:
        return QStringLiteral("Unesite obr. jed. i odaberite mjerilo");
    case Step::ChooseVariant:
        return QStringLiteral("Odaberite broj Ns (min - sred - max)");
    case Step::Done:
        return QStringLiteral("G O T O V O");
    }
    // Reached only by a value outside the enumerators; the result is an empty string.
    return {};
}

} // namespace vesk
