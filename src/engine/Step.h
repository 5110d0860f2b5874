#pragma once

#include <QString>

// The user's next step, which the prompt line lblSlijed names.
namespace vesk {

enum class Step {
    ChooseService,     // "ODABERITE VRSTU USLUGE"
    ChooseSupervision, // "ODABERITE VRSTU NADZORA"
    ValueThenCategory, // a design service: the budget value, then the category
    ValueThenCompute,  // consulting and the electrical percentages: the value, then 'C'
    UnitsThenCompute,  // a spatial plan: its units, then 'C'
    UnitsThenScale,    // a spatial plan with a map scale: its units, then the scale
    ChooseVariant,     // a result: lowest, middle or highest
    Done,              // "G O T O V O"
};

QString stepPrompt(Step step);

} // namespace vesk
