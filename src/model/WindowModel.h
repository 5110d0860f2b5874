#pragma once

#include "Element.h"

#include <array>

// The main window's elements by their window names, derived from the calculation state by
// showResults after every event and written by nothing else. The window renders it and
// forwards what the user does; it keeps no rules itself.
namespace vesk {

// One row of the phase grid fraFaze.
struct PhaseRowView {
    Element lblnf;  // name
    Element lblF;   // share in percent
    Element chkF;   // included
    Element lblFc;  // amount at the lower norm hours
    Element lblNs;  // norm hours of the chosen variant
    Element lblO;   // amount of the chosen variant
    Element lblFcm; // amount at the upper norm hours

    bool operator==(const PhaseRowView&) const = default;
};

// The rows the borderless mask fraMaskaFaza covers, by the service's phases.
enum class PhaseMask {
    None,             // eight phases
    ThreePhases,      // "Gtlo"
    FourPhases,       // "Ttopl", "Takust"
    SpatialPlan,      // five spatial phases
    ElectricalDesign, // five phases of "Einst"
};

struct WindowModel {
    WindowModel(); // the window as start-up shows it

    // Price box.
    Element lblnNs;  // "Ns, " and the currency
    Element lblcNs;  // hourPrice as it was last written
    Element lblKurs; // the exchange rate as it was last written

    // Input frame.
    Element lblOdstup; // the deviation note
    Element txtNaziv;  // the optional name of the job
    Element lblProjekt;
    Element lblSlijed;
    Element fraPV;
    Element lblPv;
    Element txtPV;
    Element lblValuta;
    Element lblOkvir;
    Element fraKat;
    std::array<Element, kCategoryCount> lblK; // numerals I..VI
    std::array<Element, kCategoryCount> optK;
    int categoryColumns = 5; // layoutCategories: 5 (I-V) or 6 (I-VI)
    Element fraMjerilo;
    std::array<Element, kScaleCount> optM; // 1:1000, 1:2000, 1:5000
    Element lblOdnos;
    Element lblMV;
    Element lblWait;

    // Phase frame.
    Element fraFaze;
    std::array<PhaseRowView, kMaxPhases> phaseRows;
    PhaseMask phaseMask = PhaseMask::None;

    // Price strip.
    Element picCijena;
    Element lblValutaF; // currency of the totals
    Element lblSumamin;
    Element lblSumaNs;
    Element lblOdabir;
    Element lblSumamax;

    // Supervision panel.
    Element picNdzr;
    std::array<Element, kSupervisionKinds> optNdz;

    // Where the focus goes; the window moves it whenever focusRequests grows.
    FocusTarget focus = FocusTarget::None;
    int focusRequests = 0;

    bool operator==(const WindowModel&) const = default;
};

} // namespace vesk
