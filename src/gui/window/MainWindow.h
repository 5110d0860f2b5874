#pragma once

#include "ControlResizer.h"
#include "WindowElements.h"
#include "model/MenuCommand.h"
#include "model/WindowModel.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QWidget;

// The main window frmGl. It draws the window model and turns every widget event into one
// signal (or, for the toolbar, one call of the toolbar dispatcher); the session behind it
// holds every rule of the calculation. Its own work is the layout: the designed geometry,
// the category columns, the phase mask, the rescale, the flat toolbar, the hover highlight
// and the window keys.
namespace vesk {

class HoverHighlight;
class MainMenu;
class ModelView;
class SettingsStore;
class Toolbar;
class WindowKeys;
struct ServiceRow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Start-up: placed at 1200 / 2100 twips, captioned with the running version, the flat
    // buttons item ticked from "Izgled", the chambers' texts filled, the resizer armed.
    explicit MainWindow(SettingsStore& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    const WindowElements& elements() const { return m_elements; }
    Toolbar& toolbar() const { return *m_elements.picTool; }
    MainMenu& mainMenu() const { return *m_menu; }
    HoverHighlight& hoverHighlight() const { return *m_hover; }
    ControlResizer& resizer() { return m_resizer; }
    // Inner width now / inner width at the first layout pass.
    double layoutScale() const { return m_layoutScale; }

    // Draws the model; the category columns and the phase mask follow it.
    void render(const WindowModel& model);

    // The one entry of every toolbar command: a click of cmd(index), or a control that
    // presses it. Goes to the dispatcher when one is set; without one, button 25 closes
    // the window and every other button does nothing.
    void pressToolbarButton(int index);
    void setToolbarDispatcher(std::function<void(int)> dispatcher);

    // Enables a menu item and gives it its command.
    void connectMenuCommand(MenuCommand command, std::function<void()> run);

    // Decides the Enter key: true when it was used up (see WindowKeys).
    void setEnterHandler(std::function<bool()> handler);

    // Five (I-V) or six (I-VI) category columns at their design lefts times layoutScale.
    void layoutCategories(int count);
    // Covers the phase rows the service does not use.
    void placePhaseMask(PhaseMask mask);

    // The "Plosne &tipke" option: tick, clip and store "1"; or untick, whole again, "0".
    void setFlatButtons(bool on);
    bool flatButtons() const;

    // The rescale of every resize; also for a command that changes the width.
    void rescale();

signals:
    void serviceChosen(const ServiceRow& row);
    void supervisionPanelChosen();
    void supervisionKindClicked(int index);
    void categoryClicked(vesk::Category category);
    void scaleClicked(int index); // optM(index), 0..2
    void phaseIncludedClicked(int row);
    void phaseNormHoursClicked(int row);
    void lowestClicked();                              // lblSumamin
    void middleClicked();                              // lblOdabir
    void highestClicked();                             // lblSumamax
    void hourPriceClicked();                           // lblcNs
    void rateClicked();                                // lblKurs
    void inputEdited(const QString& text, int cursor); // txtPV, as typed
    void nameEdited(const QString& text);              // txtNaziv
    void nameBoxFocused();
    void topicMenuOpened();      // "P&ostavke" or "&Pomoć" opened
    void serviceHelpRequested(); // F2, on release
    void rendered();             // after every drawing of the model

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startUp();
    void connectElements();
    void connectMenu();
    void keepLeftOnScreen();
    // The menu bar's font follows the window's; true when the bar's height changed.
    bool scaleMenuBar();
    void renderPhaseFrame(const Element& frame);

    SettingsStore& m_settings;
    WindowElements m_elements;
    std::unique_ptr<ModelView> m_view;
    MainMenu* m_menu = nullptr;
    HoverHighlight* m_hover = nullptr;
    WindowKeys* m_keys = nullptr;
    QWidget* m_phaseBlocker = nullptr; // takes the clicks while the phases are not clickable
    ControlResizer m_resizer;
    double m_layoutScale = 1.0;
    int m_categoryColumns = 5;
    PhaseMask m_phaseMask = PhaseMask::None;
    int m_focusRequests = 0;
    std::function<void(int)> m_dispatcher;
    std::function<bool()> m_enterHandler;
    bool m_rescaling = false;
    double m_menuPoints = -1.0; // the menu bar's font size at the first layout pass
};

} // namespace vesk
