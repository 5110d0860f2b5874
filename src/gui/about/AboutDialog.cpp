/*
 * Builds the about box from labels at fixed twip positions, over a background it paints itself.
 * The constructor makes the widgets and registers the dialog as event filter of the two link
 * labels; eventFilter then switches their hover look and turns a left click into openWeb or
 * openMail. showEvent places the box over its parent's window each time it is shown. The mail link
 * closes the box afterwards, while the web link does not call for closing it.
 */
#include "AboutDialog.h"

#include "AboutEmblem.h"
#include "engine/Rounding.h"
#include "gui/boxes/QtBoxes.h"
#include "gui/placement/ScreenPlacement.h"
#include "gui/window/Twips.h"
#include "shell/AboutTexts.h"
#include "shell/MainCaption.h"
#include "shell/WebPages.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace vesk {
namespace {

// The box's client area and its elements are laid out in twips.
constexpr int kBoxWidthTwips = 5505;
constexpr int kBoxHeightTwips = 2400;

const QColor kLinkColour(0, 0, 192);
const QColor kLinkHoverColour(57, 109, 165);

// Changes only the text colour, on a copy of the palette, so the widget's other colours stay as
// they were.
void paint(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QFont arial(qreal points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Without Arial's metrics (a wider fallback face) the wrapped text may not fit
// its label: step the size down until it does.
void fitWrappedText(QLabel* label) {
    // The label needs its final text, size and font before this runs, since all three are
    // measured. The size falls in steps of 0.25 points, from 9.75 to 9.5 and so on, and stops at 6
    // points even if the text is still too high.
    QFont font = label->font();
    while (font.pointSizeF() > 6.0 &&
           QFontMetrics(font)
                   .boundingRect(QRect(QPoint(), label->size()), Qt::TextWordWrap, label->text())
                   .height() > label->height()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    label->setFont(font);
}

} // namespace

// The desktop is kept by reference and must outlive the dialog. The addresses are trimmed here, so
// one made only of spaces counts as not set.
AboutDialog::AboutDialog(const AboutContent& content, Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_desktop(desktop)
    , m_webAddress(content.webAddress.trimmed())
    , m_mailAddress(content.mailAddress.trimmed()) {
    setObjectName(QStringLiteral("frmOprog"));
    setWindowTitle(kAboutCaption);
    setFixedSize(twipsToPixels(kBoxWidthTwips), twipsToPixels(kBoxHeightTwips));
    // Labels that get no font of their own, such as lblVersion and lblEuro, inherit this one from
    // the dialog.
    setFont(arial(8.25, false));

    QLabel* title = addLabel("lblTitle", 2100, 600, 3330, 360, kAboutTitle);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setFont(arial(18, true));
    paint(title, QColor(0, 0, 192));

    QLabel* description =
        addLabel("lblOpis", 2100, 960, 3330, 735, captionDescription(content.mainCaption));
    description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    description->setWordWrap(true);
    description->setFont(arial(9.75, true));
    // Has to follow the setting of the font, which is the size the fitting starts from.
    fitWrappedText(description);
    paint(description, QColor(128, 0, 0));

    QLabel* version =
        addLabel("lblVersion", 3000, 1695, 1710, 225, aboutVersionText(content.version));
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    paint(version, QColor(0, 0, 255));

    // An address that is not set shows neither its link nor the caption in front of it.
    QLabel* webLead = addLabel("lblW", 60, 1800, 420, 195, kAboutWebLead);
    m_web = addLabel("lblWeb", 585, 1785, 2175, 195, m_webAddress);
    QLabel* mailLead = addLabel("lblCopr", 60, 2100, 705, 195, kAboutMailLead);
    m_mail = addLabel("lblEmail", 840, 2085, 2205, 195, m_mailAddress);
    for (QLabel* web : {webLead, m_web}) {
        web->setVisible(!m_webAddress.isEmpty());
    }
    for (QLabel* mail : {mailLead, m_mail}) {
        mail->setVisible(!m_mailAddress.isEmpty());
    }
    // A QLabel has no clicked signal, so the dialog watches the labels' events instead. Both
    // members are set before the first filter is installed, which eventFilter depends on when it
    // compares them.
    for (QLabel* link : {m_web, m_mail}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
        setLinkLook(link, false);
    }

    QLabel* euro = addLabel("lblEuro", 60, 150, 1980, 1560, kAboutEuro);
    euro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    euro->setWordWrap(true);
    paint(euro, QColor(0, 0, 128));

    QLabel* emblem = addLabel("imgEmblem", 3540, 210, 450, 270, {});
    emblem->setPixmap(aboutEmblem(emblem->size()));

    auto* close = new QPushButton(kAboutClose, this);
    close->setObjectName(QStringLiteral("cmdOK"));
    close->setGeometry(twipsRect(4095, 1995, 1200, 345));
    // As the default button it also answers to Enter.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* AboutDialog::addLabel(const char* name, int left, int top, int width, int height,
                              const QString& text) {
    // The dialog is the parent and deletes the label. Plain text format keeps an address or
    // caption that happens to contain tags from being shown as rich text.
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(twipsRect(left, top, width, height));
    return label;
}

// Sets the whole font and colour each time, so leaving the link fully undoes the bold hover look.
void AboutDialog::setLinkLook(QLabel* link, bool hovered) {
    QFont font = arial(8.25, hovered);
    font.setUnderline(true);
    link->setFont(font);
    paint(link, hovered ? kLinkHoverColour : kLinkColour);
}

// Halves of a pixel go to the even neighbour: a difference of 101 gives an offset of 50, one of
// 103 gives 52. When the box is larger than the main window the offset is negative and the box
// sticks out on both sides.
QPoint AboutDialog::centredOn(const QRect& mainFrame, const QSize& boxFrame) {
    const auto half = [](int value) { return static_cast<int>(roundHalfEven(value / 2.0)); };
    return {mainFrame.left() + half(mainFrame.width() - boxFrame.width()),
            mainFrame.top() + half(mainFrame.height() - boxFrame.height())};
}

void AboutDialog::showEvent(QShowEvent* event) {
    // Without a parent the box stays where the window system puts it. The parent may be a widget
    // inside the main window, so its top-level window is measured.
    if (const QWidget* main = parentWidget(); main != nullptr) {
        move(pointOnOwnersScreen(
            main, frameGeometry().size(),
            centredOn(main->window()->frameGeometry(), frameGeometry().size())));
    }
    QDialog::showEvent(event);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* link = qobject_cast<QLabel*>(watched);
    // The cast gives null for anything but a label, and null equals neither link, so such events
    // go to the base class.
    if (link != m_web && link != m_mail) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Enter:
        setLinkLook(link, true);
        break;
    case QEvent::Leave:
        setLinkLook(link, false);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            link == m_web ? openWeb() : openMail();
            // The click is used up here, so the label does not handle it again after openMail has
            // already closed the dialog.
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Child widgets are painted after their parent, so the gradient and the faint emblem lie behind
// the labels.
void AboutDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient wash(rect().topLeft(), rect().bottomRight());
    wash.setColorAt(0.0, QColor(255, 251, 242));
    wash.setColorAt(0.55, QColor(249, 236, 214));
    wash.setColorAt(1.0, QColor(214, 228, 245));
    painter.fillRect(rect(), wash);
    // The emblem again, large and faint, fills the left of the box.
    painter.setOpacity(0.16);
    painter.drawPixmap(twipsToPixels(150), twipsToPixels(150),
                       aboutEmblem(QSize(twipsToPixels(1800), twipsToPixels(1200))));
    // The painter keeps its opacity for later drawing; without this reset the rule would be almost
    // invisible too.
    painter.setOpacity(1.0);
    // A thin rule under the title block, in the colour of the description.
    painter.setPen(QPen(QColor(128, 0, 0, 120), 1));
    // The description label ends at 960 + 735 = 1695 twips, so the rule runs two pixels above its
    // lower edge, across the label's full width.
    const int ruleY = twipsToPixels(1695) - 2;
    painter.drawLine(twipsToPixels(2100), ruleY, twipsToPixels(2100 + 3330), ruleY);
}

void AboutDialog::openWeb() {
    openWebAddress(m_desktop, m_webAddress);
}

// The override cursor applies to the whole application and is stacked, so each set needs its
// restore. It is restored before the failure box opens, which would otherwise show the wait
// cursor. The dialog closes whether or not the link could be opened.
void AboutDialog::openMail() {
    const QString link = mailLink(m_mailAddress);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = m_desktop.openUrl(link);
    QApplication::restoreOverrideCursor();
    if (!opened) {
        QtBoxes(this).showMessage(mailFailureBox(link, kMailNotOpened));
    }
    accept();
}

} // namespace vesk
