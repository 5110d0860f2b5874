/*
 * Builds the main window, keeps its layout in step with its size and passes user actions on as
 * signals. The constructor creates the elements first, then the helpers that work on them, then
 * connects everything and sets the starting state. Data comes in through render(), which lets
 * ModelView draw and afterwards adjusts the phase frame, category columns, phase mask and focus
 * where the model changed. Toolbar clicks, menu items and the hour total label meet in
 * pressToolbarButton(). A resize leads to rescale(), where the resizer, menu font, toolbar and
 * window position are handled in a fixed order under a re-entry guard.
 */
#include "MainWindow.h"

#include "ClickLabel.h"
#include "FocusMarker.h"
#include "HoverHighlight.h"
#include "MainMenu.h"
#include "ModelView.h"
#include "Toolbar.h"
#include "Twips.h"
#include "WindowKeys.h"
#include "model/ToolbarButton.h"
#include "shell/MainCaption.h"
#include "shell/ProgramVersion.h"
#include "shell/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

// The icons live in a resource of this static library, which the linker keeps only when
// something names it.
static void initToolbarIcons() {
    // Q_INIT_RESOURCE declares an external function and so cannot be used inside a namespace,
    // which is why this helper stands outside vesk.
    Q_INIT_RESOURCE(toolbar);
}

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDesignWidth = 11145; // the inner area below the menu bar, as designed
constexpr int kDesignHeight = 4320;
// In twips like the other measures, but compared with the outer frame width, whereas kDesignWidth
// is the inner width; hence the extra 120.
constexpr int kMinimumWidth = 11265;
constexpr int kStartLeft = 1200;
constexpr int kStartTop = 2100;
constexpr int kScreenMargin = 1200; // the window stands this far from the screen's left edge
constexpr int kExitButton = 25;
constexpr int kSixColumns = 6;

struct CategoryColumns {
    std::array<int, kCategoryCount> optionLefts;
    std::array<int, kCategoryCount> numeralLefts;
};

// Option and numeral I stay where they are; with five columns VI keeps V's place, hidden.
constexpr CategoryColumns kFive{{120, 690, 1260, 1830, 2400, 2400},
                                {195, 750, 1305, 1860, 2460, 2460}};
// Six columns fit in almost the same width by moving closer together: steps of 450 to 480 twips
// instead of 570, so option VI begins at 2430 where V stood at 2400.
constexpr CategoryColumns kSix{{120, 570, 1035, 1500, 1950, 2430},
                               {195, 630, 1080, 1530, 2010, 2460}};

// Where the cover over the phase rows sits for one mask, as design measures in twips within its
// parent.
struct MaskPlace {
    PhaseMask mask;
    int top;
    int height;
};

// A mask without an entry here, such as PhaseMask::None, means that the cover is hidden.
constexpr std::array kMaskPlaces{
    MaskPlace{PhaseMask::ThreePhases, 1440, 2400},
    MaskPlace{PhaseMask::FourPhases, 1800, 1800},
    MaskPlace{PhaseMask::SpatialPlan, 2200, 2400},
    MaskPlace{PhaseMask::ElectricalDesign, 2220, 2500},
};

const QString kLogoText = u"HKA   HKIE\r\n HKIG  HKIS"_s;
const QString kChambersText = u"HRVATSKA KOMORA ARHITEKATA\r\n\r\n"
                              u"HRVATSKA KOMORA INŽENJERA ELEKTROTEHNIKE\r\n\r\n"
                              u"HRVATSKA KOMORA INŽENJERA GRAĐEVINARSTVA\r\n\r\n"
                              u"HRVATSKA KOMORA INŽENJERA STROJARSTVA"_s;

// CustomizeWindowHint switches off the default title bar buttons, so only those listed appear;
// there is no maximise button among them.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

// The order matters: buildWindowElements() fills m_elements before ModelView, the toolbar accessor
// and the connections use it, and the menu must exist before connectMenu() and startUp().
MainWindow::MainWindow(SettingsStore& settings, QWidget* parent)
    : QMainWindow(parent, kWindowFlags)
    , m_settings(settings) {
    initToolbarIcons();
    setObjectName(u"frmGl"_s);
    // Sized like the design's MS Sans Serif: Arial, or its metric twin Liberation Sans.
    QFont designFont = font();
    designFont.setFamilies({u"Arial"_s, u"Liberation Sans"_s, designFont.family()});
    designFont.setPointSizeF(8.25);
    setFont(designFont);

    auto* content = new QWidget(this);
    setCentralWidget(content);
    buildWindowElements(content, m_elements);
    m_view = std::make_unique<ModelView>(m_elements);
    m_phaseBlocker = new QWidget(m_elements.fraFaze);
    m_phaseBlocker->hide();
    // Installed only after m_phaseBlocker exists, because the filter resizes it whenever this
    // frame changes size.
    m_elements.fraFaze->installEventFilter(this);
    m_elements.txtNaziv->installEventFilter(this);

    m_menu = new MainMenu(*menuBar());
    new FocusMarker(*this);
    m_hover = new HoverHighlight(toolbar());
    // Handing it to the window as parent makes Qt delete it together with the window.
    m_hover->setParent(this);
    // The handlers read the window's state when they run, so setEnterHandler() can be called later
    // or again. With no Enter handler set the answer is false, meaning the key was not used up.
    m_keys = new WindowKeys(*this, WindowKeys::Handlers{
                                       [this] { close(); },
                                       [this] { return m_enterHandler && m_enterHandler(); },
                                       [this] { emit serviceHelpRequested(); },
                                   });
    connectElements();
    connectMenu();
    startUp();
}

// Defined here because the header only forward-declares ModelView, and the unique_ptr needs the
// complete type to delete it.
MainWindow::~MainWindow() = default;

// Brings the window to its designed size and contents before the resizer is initialised, so that
// it starts from the design and not from some default size.
void MainWindow::startUp() {
    const int width = twipsToPixels(kDesignWidth);
    move(twipsToPixels(kStartLeft), twipsToPixels(kStartTop));
    // The status line below the design says where a stored document went.
    statusBar()->setSizeGripEnabled(false);
    // The designed height covers only the area between the bars, so the menu bar and the status
    // line are added to it. The menu bar is asked for its height at this width because it may wrap
    // onto more lines.
    resize(width, menuBar()->heightForWidth(width) + twipsToPixels(kDesignHeight) +
                      statusBar()->sizeHint().height());
    setWindowTitle(mainWindowCaption(runningVersion()));
    // Sets only the tick, which neither writes the setting back nor alters the toolbar; the first
    // rescale() reads the tick and applies it there.
    m_menu->flatButtons()->setChecked(m_settings.flatButtons());
    m_elements.lblLogo->setText(labelText(kLogoText));
    m_elements.lblMaskaF->setText(labelText(kChambersText));
    m_resizer.setKeepRatio(true);
    m_resizer.setFontResize(true);
    m_resizer.InitializeResizer(*this);
    m_hover->start();
}

// Connects to clicked() and textEdited(), which report the user's actions and stay silent on
// setChecked() and setText(). Drawing a model into these widgets therefore does not come back as
// input. The loop values are captured by value, so each widget reports its own index.
void MainWindow::connectElements() {
    const WindowElements& e = m_elements;
    connect(e.picTool, &Toolbar::buttonClicked, this, &MainWindow::pressToolbarButton);
    for (const Category category : Category::all()) {
        connect(e.optK[static_cast<size_t>(category.index())], &QRadioButton::clicked, this,
                [this, category] { emit categoryClicked(category); });
    }
    for (int m = 0; m < kScaleCount; ++m) {
        connect(e.optM[static_cast<size_t>(m)], &QRadioButton::clicked, this,
                [this, m] { emit scaleClicked(m); });
    }
    for (int i = 0; i < kSupervisionKinds; ++i) {
        connect(e.optNdz[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { emit supervisionKindClicked(i); });
    }
    for (int i = 0; i < kMaxPhases; ++i) {
        const PhaseRowElements& row = e.phases[static_cast<size_t>(i)];
        connect(row.chkF, &QCheckBox::clicked, this, [this, i] { emit phaseIncludedClicked(i); });
        connect(row.lblNs, &ClickLabel::clicked, this,
                [this, i] { emit phaseNormHoursClicked(i); });
    }
    connect(e.lblSumamin, &ClickLabel::clicked, this, &MainWindow::lowestClicked);
    connect(e.lblOdabir, &ClickLabel::clicked, this, &MainWindow::middleClicked);
    connect(e.lblSumamax, &ClickLabel::clicked, this, &MainWindow::highestClicked);
    connect(e.lblSumaNs, &ClickLabel::clicked, this,
            [this] { pressToolbarButton(buttonIndex(ToolbarButton::TotalNs)); });
    connect(e.lblcNs, &ClickLabel::clicked, this, &MainWindow::hourPriceClicked);
    connect(e.lblKurs, &ClickLabel::clicked, this, &MainWindow::rateClicked);
    // The cursor position is read at the moment of the edit and sent along with the text, as the
    // signal of QLineEdit carries the text alone.
    connect(e.txtPV, &QLineEdit::textEdited, this, [this](const QString& text) {
        emit inputEdited(text, m_elements.txtPV->cursorPosition());
    });
    connect(e.txtNaziv, &QLineEdit::textEdited, this, &MainWindow::nameEdited);
}

void MainWindow::connectMenu() {
    connect(m_menu, &MainMenu::serviceChosen, this, &MainWindow::serviceChosen);
    connect(m_menu, &MainMenu::supervisionPanelChosen, this, &MainWindow::supervisionPanelChosen);
    connect(m_menu, &MainMenu::toolbarButtonPressed, this, &MainWindow::pressToolbarButton);
    // Leaving by the menu takes the same way as the title bar's close button, including any close
    // event handling.
    connect(m_menu, &MainMenu::exitChosen, this, &QWidget::close);
    connect(m_menu, &MainMenu::flatButtonsToggled, this, &MainWindow::setFlatButtons);
    connect(m_menu, &MainMenu::topicMenuOpened, this, &MainWindow::topicMenuOpened);
}

// Draws the view first and then settles what depends on more than one element. Columns and mask
// are laid out again only when they differ from the last ones applied, which saves work on the
// frequent calls. The members start at five columns and no mask, so a first model with those
// values leaves the built layout untouched.
void MainWindow::render(const WindowModel& model) {
    m_view->render(model);
    renderPhaseFrame(model.fraFaze);
    if (model.categoryColumns != m_categoryColumns) {
        layoutCategories(model.categoryColumns);
    }
    if (model.phaseMask != m_phaseMask) {
        placePhaseMask(model.phaseMask);
    }
    // The model counts focus requests, so drawing the same model again does not pull the focus
    // away from where the user has moved it. A count going from 0 to 1 moves the focus once; the
    // next drawing with 1 leaves it alone, and 2 can ask for the same box again.
    if (model.focusRequests != m_focusRequests) {
        m_focusRequests = model.focusRequests;
        if (model.focus == FocusTarget::InputBox) {
            m_elements.txtPV->setFocus();
        } else if (model.focus == FocusTarget::NameBox) {
            m_elements.txtNaziv->setFocus();
        }
    }
    emit rendered();
}

void MainWindow::renderPhaseFrame(const Element& frame) {
    QFrame* phases = m_elements.fraFaze;
    // True when the state differs from the wanted one, as isHidden() is the opposite of shown.
    // isHidden() looks at the widget's own flag, whereas isVisible() would also be false while the
    // window itself is not yet on screen.
    if (phases->isHidden() == frame.shown) {
        phases->setVisible(frame.shown);
    }
    // Not clickable is not greyed: a cover takes the clicks while the texts stay as they are.
    if (m_phaseBlocker->isHidden() == !frame.enabled) {
        // Sized again on showing and then raised, so that it lies over all children of the frame,
        // including the phase mask.
        m_phaseBlocker->setGeometry(phases->rect());
        m_phaseBlocker->setVisible(!frame.enabled);
        m_phaseBlocker->raise();
    }
}

void MainWindow::pressToolbarButton(int index) {
    // Out-of-range indexes end here, so a dispatcher is only given values from 0 to
    // kToolbarButtons - 1.
    if (index < 0 || index >= kToolbarButtons) {
        return;
    }
    if (m_dispatcher) {
        m_dispatcher(index);
    } else if (index == kExitButton) {
        close();
    }
}

// Once set, the dispatcher also receives the exit button and has to deal with it; an empty
// function brings back the built-in closing.
void MainWindow::setToolbarDispatcher(std::function<void(int)> dispatcher) {
    m_dispatcher = std::move(dispatcher);
}

// The command must already have an item in the menu, as the pointer is used unchecked. Each call
// adds a connection and replaces none, so connecting a command twice runs both functions on one
// click. The connection ends with the window.
void MainWindow::connectMenuCommand(MenuCommand command, std::function<void()> run) {
    QAction* item = m_menu->action(command);
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, std::move(run));
}

void MainWindow::setEnterHandler(std::function<bool()> handler) {
    m_enterHandler = std::move(handler);
}

// Any count other than six is laid out, and remembered, as five. Positions are changed in design
// coordinates and handed back to the resizer, which keeps them valid at later sizes too.
void MainWindow::layoutCategories(int count) {
    const CategoryColumns& columns = count == kSixColumns ? kSix : kFive;
    auto moveTo = [this](QWidget* element, int left) {
        QRect design = m_resizer.designGeometry(element);
        // moveLeft() shifts the whole rectangle; setLeft() would keep the right edge and change
        // the width. Going from five to six columns moves option IV from 1830 to 1500 twips.
        design.moveLeft(twipsToPixels(left));
        m_resizer.placeElement(element, design);
    };
    for (size_t k = 0; k < kCategoryCount; ++k) {
        moveTo(m_elements.optK[k], columns.optionLefts[k]);
        moveTo(m_elements.lblK[k], columns.numeralLefts[k]);
    }
    const bool six = count == kSixColumns;
    m_elements.optK[kCategoryCount - 1]->setVisible(six);
    m_elements.lblK[kCategoryCount - 1]->setVisible(six);
    m_categoryColumns = six ? kSixColumns : 5;
}

void MainWindow::placePhaseMask(PhaseMask mask) {
    // Stored before the early return as well, so that a mask without a place counts as applied and
    // render() does not come back to it.
    m_phaseMask = mask;
    QFrame* cover = m_elements.fraMaskaFaza;
    const auto* const place = std::find_if(kMaskPlaces.begin(), kMaskPlaces.end(),
                                           [mask](const MaskPlace& p) { return p.mask == mask; });
    if (place == kMaskPlaces.end()) {
        cover->hide();
        return;
    }
    QRect design = m_resizer.designGeometry(cover);
    // Top first, then height: setTop() keeps the bottom edge and so changes the height, which the
    // next line puts right. For ThreePhases the cover runs from 1440 to 1440 + 2400 = 3840 twips.
    design.setTop(twipsToPixels(place->top));
    design.setHeight(twipsToPixels(place->height));
    m_resizer.placeElement(cover, design);
    cover->show();
    cover->raise();
    // Raising the cover has put it above the click blocker, so the blocker is lifted over it
    // again.
    m_phaseBlocker->raise();
}

// Reached both from the menu, where the tick has already changed, and from code, where it has not.
// Setting the tick emits no triggered(), so this does not call itself.
void MainWindow::setFlatButtons(bool on) {
    m_menu->flatButtons()->setChecked(on);
    toolbar().setFlat(on);
    m_settings.writeFlatButtons(on);
}

bool MainWindow::flatButtons() const {
    return m_menu->flatButtons()->isChecked();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (testAttribute(Qt::WA_WState_Visible)) {
        rescale();
    } else {
        // The resize of a window that is just being shown: the first layout pass follows
        // once it shows, when a change of its size is a resize of its own.
        QTimer::singleShot(0, this, &MainWindow::rescale);
    }
}

// Does nothing while minimised or hidden, or when called from within itself: the resizing and
// layout steps below can cause further resize events.
void MainWindow::rescale() {
    if (isMinimized() || m_rescaling || !isVisible()) {
        return;
    }
    m_rescaling = true;
    const int frameExtra = frameGeometry().width() - width();
    // The guard is lifted for this one call so that the resize event it causes runs a full pass,
    // after which the outer pass carries on with the new size. At 15 twips to a pixel the minimum
    // is 751 pixels; with 8 pixels of frame the inner width becomes 743, which is the design
    // width.
    if (pixelsToTwips(frameGeometry().width()) < kMinimumWidth) {
        m_rescaling = false;
        resize(twipsToPixels(kMinimumWidth) - frameExtra, height()); // rescales again
        m_rescaling = true;
    }
    const bool flat = flatButtons();
    // The flat look clips the toolbar, so it is made whole while the resizer measures and places,
    // and gets its former look back afterwards.
    toolbar().setFlat(false);
    m_resizer.FormResized(*this);
    if (scaleMenuBar()) {
        m_resizer.FormResized(*this); // the taller menu bar leaves less room below it
    }
    toolbar().setFlat(flat);
    keepLeftOnScreen();
    // A scale of zero is replaced by 1.0, so layoutScale() does not hand out a factor that would
    // collapse a layout.
    m_layoutScale = m_resizer.scaleX() == 0.0 ? 1.0 : m_resizer.scaleX();
    m_rescaling = false;
}

bool MainWindow::scaleMenuBar() {
    if (!m_resizer.hasCaptured() || !m_resizer.fontResize()) {
        return false;
    }
    // The original size is taken once and every later size is worked out from it, so repeated
    // resizing does not pile up rounding or scale an already scaled font. A font sized in pixels
    // reports -1 here, and the check below then leaves it alone.
    if (m_menuPoints <= 0.0) {
        m_menuPoints = menuBar()->font().pointSizeF();
    }
    // The smaller factor wins, so the text does not outgrow the tighter direction: 9 points at
    // scales 1.5 and 1.2 become 10.8.
    const double points = m_menuPoints * std::min(m_resizer.scaleX(), m_resizer.scaleY());
    if (points <= 0.0 || menuBar()->font().pointSizeF() == points) {
        return false;
    }
    const int before = menuBar()->height();
    QFont font = menuBar()->font();
    font.setPointSizeF(points);
    menuBar()->setFont(font);
    layout()->activate(); // the bar and the inner area take their new heights now
    return menuBar()->height() != before;
}

// Sets the horizontal place after each rescale and leaves the vertical one as it is. On a screen
// 28800 twips wide, a window of 11265 gives 12465 with the margin and stands 1200 from the left
// edge; one of 28000 gives 29200 and is moved flush to the edge. An exact fit is not moved.
void MainWindow::keepLeftOnScreen() {
    const QScreen* display = screen();
    if (display == nullptr || isMaximized() || isFullScreen()) {
        return;
    }
    const int outer = pixelsToTwips(frameGeometry().width());
    const int screenWidth = pixelsToTwips(display->geometry().width());
    const int screenLeft = display->geometry().left(); // the screen it is on, of several
    if (outer + kScreenMargin > screenWidth) {
        move(screenLeft, pos().y());
    } else if (outer + kScreenMargin < screenWidth) {
        move(screenLeft + twipsToPixels(kScreenMargin), pos().y());
    }
}

// Only observes: the result comes from the base class, so both widgets still handle their events.
// No layout manages the blocker, which is why it has to follow the frame's size here. The name box
// signal also fires when render() puts the focus there.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_elements.fraFaze && event->type() == QEvent::Resize) {
        m_phaseBlocker->setGeometry(m_elements.fraFaze->rect());
    } else if (watched == m_elements.txtNaziv && event->type() == QEvent::FocusIn) {
        emit nameBoxFocused();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vesk
