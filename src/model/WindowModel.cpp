/*
 * Sets up the window as it stands before any calculation state is applied. The constructor is also
 * the base that windowOf in ShowResults.cpp builds on each time, so whatever the state does not
 * overwrite, such as tool tips, category numerals and most colours, has to be set here to appear
 * at all.
 */
#include "WindowModel.h"

#include "engine/CalcState.h"
#include "engine/Step.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

Element label(const QString& text, TextColour colour = TextColour::Default,
              const QString& toolTip = {}) {
    Element e;
    e.text = text;
    e.colour = colour;
    e.toolTip = toolTip;
    return e;
}

// Takes its element by value, so it can wrap a label() and keep that element's text, colour and
// tool tip for when it is shown.
Element hidden(Element e) {
    e.shown = false;
    return e;
}

} // namespace

WindowModel::WindowModel()
    : lblnNs(label(u"Ns, kn"_s))
    , lblcNs(label(u"100"_s, TextColour::Blue, u"Postavke"_s))
    , lblKurs(label(u"1"_s, TextColour::Blue, u"Postavke"_s))
    , lblOdstup(label({}, TextColour::Blue))
    , txtNaziv(label(kJobNamePlaceholder, TextColour::Default, u"Neobvezno, do 25 znakova"_s))
    , lblSlijed(label(stepPrompt(Step::ChooseService), TextColour::Blue))
    , fraPV(hidden({}))
    , lblPv(label(u"Proračunska vrijednost:"_s))
    , lblValuta(label(u"kn"_s))
    , lblOkvir(label({}, TextColour::Blue))
    , fraKat(hidden(label({}, TextColour::Default, u"Pomoć, tipka F1"_s)))
    , fraMjerilo(hidden({}))
    , lblOdnos(hidden(label({}, TextColour::Blue)))
    , lblMV(hidden(label({}, TextColour::Blue)))
    , lblWait(hidden(label(u"Strpljenja, provjeravam......"_s, TextColour::Blue)))
    , fraFaze(hidden({}))
    , picCijena(hidden({}))
    , lblValutaF(label(u"kn"_s))
    , lblSumamin(label({}, TextColour::Green, u"Klik, odabrano"_s))
    , lblSumaNs(label(u"0"_s, TextColour::Default, u"Klik, željeni Ns"_s))
    , lblOdabir(label(u"0"_s, TextColour::Blue, u"Klik, srednji broj Ns"_s))
    , lblSumamax(label({}, TextColour::DarkRed, u"Klik, odabrano"_s))
    , picNdzr(hidden({})) {
    for (const Category category : Category::all()) {
        lblK[static_cast<size_t>(category.index())].text = category.numeral();
    }
    // Matches the starting categoryColumns of 5; showOptions shows both again when the state has
    // 6.
    lblK[5].shown = false;
    optK[5].shown = false;
    fraMjerilo.enabled = true;
    fraFaze.enabled = false;
    // The colours repeat those of the price strip: green for the lower amount, blue for the chosen
    // one, dark red for the upper.
    for (PhaseRowView& row : phaseRows) {
        row.chkF.checked = true;
        row.lblFc.colour = TextColour::Green;
        row.lblNs.toolTip = u"Klik, ispravak"_s;
        row.lblO.colour = TextColour::Blue;
        row.lblFcm.colour = TextColour::DarkRed;
    }
}

} // namespace vesk
