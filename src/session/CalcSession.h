#pragma once

#include "ActionRecorder.h"
#include "InputBox.h"
#include "catalogue/ConvertBounds.h"
#include "catalogue/ServiceRow.h"
#include "engine/CalcState.h"
#include "engine/Outcome.h"
#include "model/Boxes.h"
#include "model/PositionedBoxes.h"
#include "model/WindowGeometry.h"
#include "model/WindowModel.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The one calculation of the window and the window model that shows it, with the user's
// road from a menu entry to the first price: choosing a service, a supervision kind or a
// consulting entry, the input box, the category and scale options, the compute command.
// Every front end drives this object; after each call the window model is up to date.
namespace vesk {

namespace testing_support {
struct StateEditor;
} // namespace testing_support

// When the window model is derived after an entry point: as it returns, for a window and
// anything that holds the model; or when window() is next read, for a run without a window
// that reads it between actions only (vesk-calc), so that the model is derived where it is read.
enum class WindowDerivation { OnRender, OnRead };

class RenderOnReturn;

class CalcSession {
public:
    CalcSession(Boxes& boxes, const WindowGeometry& geometry, std::int16_t standardHourPrice = 100,
                double vatRate = 25.0, WindowDerivation derivation = WindowDerivation::OnRender);
    CalcSession(const CalcSession&) = delete;
    CalcSession& operator=(const CalcSession&) = delete;

    const CalcState& state() const { return m_state; }
    // The calculation as the next computation sees it: the range and the category limits
    // converted for the present kunaFactor (a conversion of the currency leaves them behind).
    CalcState stateWithBoundsInForce() const;
    // The window model of the present state; read only.
    const WindowModel& window() const;
    PositionedBoxes& boxes() { return m_boxes; }
    // Told of every entry point the user reaches, of the commands' too; none by default.
    void setRecorder(ActionRecorder* recorder) { m_recorder = recorder; }
    ActionRecorder* recorder() const { return m_recorder; }
    // The calculation as a new session starts it, with these settings.
    void startOver(std::int16_t standardHourPrice, double vatRate);

    // Menus. An entry of the service menus or "&Nadzor" under "&Nadzor i savjet"; a
    // supervision option's path opens the panel first. False when no such entry exists.
    bool chooseMenuEntry(const QStringList& menuPath, QStringView caption);
    // The same by the plain path without "&" marks: "Arhitekti/Projekti zgrada",
    // "Nadzor i savjet/Nadzor", "Nadzor i savjet/Nadzor/zgrada".
    bool chooseMenuEntry(QStringView plainPath);
    void selectService(const ServiceRow& row); // any family
    void resetSelection();
    void openSupervisionPanel();
    void chooseSupervisionKind(int index); // optNdz(index), 0..14
    void chooseConsulting(const ServiceRow& row);
    // The question whether to go on in kuna, asked only after a conversion.
    void askContinueInKuna();
    // The answer of "&Željena valuta": kuna per unit of the currency the next calculation
    // counts in, as typed. The standard rate and the last conversion's name the euro, 1 the
    // kuna, any other a unit without a name ("v.j."). Value, price and amounts are in it.
    void chooseExchangeRate(double rate, const QString& typed);
    // The same answer in euro: euro per unit of the currency of the next calculation.
    void chooseUnitInEuro(double euroPerUnit);

    // The input box. The window asks acceptKey for every typed character and beeps on
    // false; it hands every other change of the text (an accepted key, Delete, a paste)
    // to editInput with the caret's place in it (none: the end), beeps when the verdict says
    // so and renders the model; the caret stays after the digits it followed.
    bool acceptKey(QChar key) const { return isInputKey(key); }
    InputVerdict editInput(const QString& proposedText, std::optional<int> caret = std::nullopt);
    // A text a job file recorded for the box, its points read as the box's own grouping.
    void replayInput(const QString& recordedText);
    void resetCategories();

    // The options; a click on a disabled, hidden or already chosen option changes nothing.
    void categoryClicked(Category category);
    void scaleClicked(int index); // optM(index), 0..2
    // Whether the option is shown and enabled now, so that a click on it is taken (unless it
    // is the one chosen already); what the window's options show.
    bool categoryClickable(Category category) const;
    bool scaleClickable(int index) const;

    void nameBoxFocused();
    void nameBoxEdited(const QString& text);

    // The price strip: a click on the lower total, the chosen amount or the upper total
    // chooses that variant once a price is shown; shows the engine's boxes.
    void chooseVariant(PriceVariant variant);
    // A phase's check box clicked into `included`; only a shown result's phases take it.
    void phaseIncludedClicked(int row, bool included);

    // Toolbar button 0 "Cijena bez uvjeta", for the services without category or scale.
    void computeCommand();
    // Enter: runs the compute command once after a choice that sets enterComputes; true
    // when the key was used.
    bool enterPressed();

    // The compute driver with the bounds in the currency of kunaFactor; shows its boxes.
    ComputeResult runComputation();
    // Shows a message at its anchor (or where the last box went); returns the button.
    int show(const Message& message);
    // Shows the boxes of an engine operation in turn.
    void showAll(const ComputeResult& result);
    // The window model to be derived from the state: at once outside an entry point (see
    // WindowDerivation), else when the outermost entry point returns.
    void render();

    // The accepted answers of the price and tax prompts. A new price reprices the amounts
    // on display; storing the setting is the caller's.
    void takeStandardHourPrice(double kuna, const QString& typed); // in kuna, rounded to whole
    void takeStandardEuroHourPrice(const TypedPrice& price);       // in euro, to the cent
    void takeOneOffHourPrice(double price, const QString& typed);  // this calculation's only
    void takeVatRate(double percent);

    // The "Valuta" setting and the standard euro price; a change applies from the next
    // choice of a service (at once while none is chosen).
    void useWorkingCurrency(Currency currency, const TypedPrice& euroHourPrice);

    // Buttons 2 "kn u €" and 1 "€ u kn": the shown calculation converted, its amounts
    // priced again; a calculation with no chosen amount says there is nothing to convert.
    void convertToEuro();
    void convertToKuna();
    // The euro rate of the last conversion to euro, kept for the next one while the
    // calculation is in kuna; nothing before the first.
    std::optional<double> lastEuroRate() const { return m_lastEuroRate; }

    // The norm-hour adjustments, with the answers their commands asked for. A general change
    // multiplies every phase's norm hours by `factor` and shows `note` in lblMV (none: no
    // note); undoing it restores the unchanged norm hours first.
    void undoGeneralChange();
    void applyGeneralChange(double factor, const std::optional<QString>& note);
    void sumPhaseNs();   // chosenNs from the phases' norm hours
    void pricePhases();  // each phase's amount at hourPrice, and their sum
    void roundPhaseNs(); // the phases' norm hours rounded to whole hours
    // The total norm hours from experience, spread over the phases by their shares.
    void spreadTotalNs(double normHours);
    void setPhaseNs(int index, double normHours);
    // Button 11: the results emptied, the options cleared.
    void clearCalculation();

    // The deviations dialog: the computation at the deviation's factor with its note in
    // lblOdstup (true when refused), the dialog left, and the variant chosen before it
    // chosen again.
    bool computeWithDeviation(const QString& note, double nsMultiplier);
    void leaveDeviations();
    void chooseVariantAgain(PriceVariant variant);

    // What the window shows beside the calculation.
    void showHelpTopic(const QString& topic); // the service's page of the help files
    void forgetHelpTopic();
    void hideSupervisionPanel();
    void showWaitNote(bool shown); // lblWait, while the update check runs
    // The window as its picture is taken: without the fee ratio, derived afresh.
    void prepareWindowPicture();

private:
    friend class RenderOnReturn;
    void enterAction() { ++m_actionDepth; }
    void leaveAction();
    void derive() const;

    void takeSettings(std::int16_t standardHourPrice, double vatRate);
    // A price put aside by a conversion, or any when takeEuroPrice, gives way to the standard
    // euro price.
    void enterWorkingCurrency(bool takeEuroPrice = false);
    void startInWorkingCurrency();
    void leaveFixedEuroRate();
    bool chooseRow(const ServiceRow* row);
    void selectDesign(const ServiceRow& row);
    void selectSpatialPlan(const ServiceRow& row);
    void takeServiceOf(const ServiceRow& row);
    void changeInput(const QString& digits);
    InputVerdict takeInput(const FilteredInput& input, const QString& proposedText,
                           std::optional<int> caret);
    void layoutCategories(int columns);
    void applyPhases(const ServiceRow& row);
    void hideRegions();
    void setBounds(const ServiceRow& row, bool withLimits);
    void keepBoundsInForce();
    void disableCategoriesAbove(int topCategory);
    void repriceShownAmounts();

    // The row whose kuna bounds are in force, and the factor they were converted with.
    struct BoundsSource {
        const ServiceRow* row = nullptr;
        double kunaFactor = 1.0;
        bool withLimits = false;
    };

    CalcState m_state;
    WindowDerivation m_derivation;
    mutable bool m_windowStale = false;
    // Made when first derived: a run that never reads it (a batch row) never builds it.
    mutable std::optional<WindowModel> m_window;
    // The entry points running now, one inside another; the outermost derives the model.
    int m_actionDepth = 0;
    // How often the model was derived, for the tests that count derivations per action.
    mutable int m_derivations = 0;
    PositionedBoxes m_boxes;
    BoundsSource m_bounds;
    ActionRecorder* m_recorder = nullptr;
    std::optional<double> m_lastEuroRate;

    friend struct testing_support::StateEditor;
};

} // namespace vesk
