/*
 * Builds the dialog's controls from the layout table and keeps them in step with the model, which
 * holds the state and decides when the dialog ends. A click or an edit is passed to the model,
 * then afterEvent() either closes the window or calls render() to draw the model again. Controls
 * are found by their table names in m_controls, and the few used later are kept as typed pointers.
 * Keys typed into the rate box pass through eventFilter() before the box sees them.
 */
#include "DeviationsDialogWidget.h"

#include "commands/DeviationsDialog.h"
#include "commands/DeviationsLayout.h"
#include "gui/boxes/QtBoxes.h"
#include "gui/placement/ScreenPlacement.h"
#include "gui/window/FitLabel.h"
#include "gui/window/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace vesk {

namespace {

QColor colourOf(Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// A child widget does not fill its background by default, so the palette colour would not show on
// the frames without setAutoFillBackground().
void paintBackground(QWidget* widget, Rgb rgb) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colourOf(rgb));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The container becomes the Qt parent: it owns the control, and the control's position counts from
// the container's corner.
QWidget* createControl(const DeviationsControl& control, QWidget* container) {
    const QString text = QString::fromUtf16(control.text);
    switch (control.kind) {
    case DeviationsControlKind::SubFrame: {
        auto* frame = new QFrame(container);
        frame->setFrameShape(QFrame::NoFrame);
        return frame;
    }
    case DeviationsControlKind::Option:
        return new QRadioButton(text, container);
    case DeviationsControlKind::Label: {
        auto* label = new FitLabel(QtBoxes::displayText(text), container);
        // Wrapping needs a given width. A label without one stays on a single line and takes its
        // size from its text in build().
        label->setWordWrap(control.width > 0);
        if (control.bordered) {
            label->setFrameShape(QFrame::Box);
        }
        if (control.centred) {
            label->setAlignment(Qt::AlignCenter);
        }
        return label;
    }
    case DeviationsControlKind::TextBox: {
        auto* box = new QLineEdit(container);
        if (control.centred) {
            box->setAlignment(Qt::AlignCenter);
        }
        return box;
    }
    case DeviationsControlKind::Button:
        return new QPushButton(text, container);
    case DeviationsControlKind::Picture: {
        auto* picture = new QFrame(container);
        picture->setFrameShape(QFrame::NoFrame);
        return picture;
    }
    }
    // build() uses the result at once, so each kind that appears in the table needs a case above.
    return nullptr;
}

// A push button's caption as drawn, without its access-key mark.
QString shownCaption(const QAbstractButton& button) {
    QString caption = button.text();
    return caption.remove(u'&');
}

// The width a push button's style leaves for its caption.
int captionRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// A button of the designed size whose caption is wider than its room gets a smaller font.
void fitCaption(QPushButton& button) {
    constexpr double kStep = 0.25;
    constexpr double kSmallest = 4.0;
    QFont font = button.font();
    // Shrinks in quarter points until the caption fits or the next step would fall below 4. From
    // 4.25 a step to 4.0 is still taken; at 4.0 the loop stops even if the caption is too wide. A
    // font sized in pixels reports -1 points, so it is left as it is.
    while (QFontMetrics(font).horizontalAdvance(shownCaption(button)) > captionRoom(button) &&
           font.pointSizeF() - kStep >= kSmallest) {
        font.setPointSizeF(font.pointSizeF() - kStep);
    }
    button.setFont(font);
}

void styleControl(QWidget* widget, const DeviationsControl& control) {
    QFont font = widget->font();
    font.setBold(control.bold);
    // Zero points in the table means the widget keeps its inherited size.
    if (control.points > 0) {
        font.setPointSize(control.points);
    }
    widget->setFont(font);
    if (control.blue) {
        QPalette palette = widget->palette();
        // WindowText is the role in which labels draw their text.
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        widget->setPalette(palette);
    }
}

} // namespace

// build() has to come first, since connectControls() and render() use the control pointers it
// fills in.
DeviationsDialogWidget::DeviationsDialogWidget(DeviationsDialog& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_model(model) {
    setObjectName(QStringLiteral("frmOdstup"));
    setModal(true);
    build();
    connectControls();
    render();
}

void DeviationsDialogWidget::build() {
    const DeviationsLook& look = deviationsLook();
    setWindowTitle(look.caption);
    setFixedSize(twipsToPixels(look.width), twipsToPixels(look.height));
    paintBackground(this, look.background);
    moveOntoOwnersScreen(
        *this, parentWidget(),
        QPoint(twipsToPixels(m_model.place().x), twipsToPixels(m_model.place().y)));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraOdstup"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setGeometry(twipsRect(look.frameX, look.frameY, look.frameWidth, look.frameHeight));
    paintBackground(frame, look.frameBackground);

    for (const DeviationsControl& control : deviationsControls()) {
        const QString container = QString::fromUtf16(control.container);
        // A container must stand in the table before the controls inside it. One not yet inserted
        // is not found, and its controls would land on the outer frame with their coordinates
        // counted from there.
        QWidget* parent = container.isEmpty() ? frame : m_controls.value(container, frame);
        QWidget* widget = createControl(control, parent);
        widget->setObjectName(QString::fromUtf16(control.name));
        styleControl(widget, control);
        if (control.width > 0 && control.height > 0) {
            widget->setGeometry(twipsRect(control.x, control.y, control.width, control.height));
            // Fitted only now because the caption's room depends on the button's final size, and
            // the shrinking starts from the font set by styleControl().
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                fitCaption(*button);
            }
        } else {
            // Without a full size in the table the control takes its natural one, measured after
            // styleControl() so that the font counts.
            widget->move(twipsToPixels(control.x), twipsToPixels(control.y));
            widget->adjustSize();
        }
        if (control.kind == DeviationsControlKind::SubFrame) {
            paintBackground(widget, look.subFrameBackground);
        } else if (control.kind == DeviationsControlKind::Picture) {
            paintBackground(widget, look.frameBackground);
        }
        m_controls.insert(widget->objectName(), widget);
    }
    // The sub-frame of the reduction shares the frame's colour: only the kinds are grey.
    paintBackground(m_controls.value(QStringLiteral("fraSmanji")), look.frameBackground);

    // These names must stay in the table with the matching kind: a missing name or another widget
    // class gives null, and the pointers are used without a check from here on.
    m_identical = qobject_cast<QRadioButton*>(m_controls.value(QStringLiteral("optIste")));
    m_familyHouses = qobject_cast<QRadioButton*>(m_controls.value(QStringLiteral("optMale")));
    m_reduce = qobject_cast<QRadioButton*>(m_controls.value(QStringLiteral("optSmanji")));
    m_reason = qobject_cast<QLabel*>(m_controls.value(QStringLiteral("lblRazlog")));
    m_rate = qobject_cast<QLineEdit*>(m_controls.value(QStringLiteral("txtUnos")));
    m_cancel = qobject_cast<QPushButton*>(m_controls.value(QStringLiteral("cmdOdustajem")));
    m_done = qobject_cast<QPushButton*>(m_controls.value(QStringLiteral("cmdGotovo")));
    // Enter presses this button. With autoDefault off, the cancel button does not take over as the
    // default when it receives the focus.
    m_done->setDefault(true);
    m_cancel->setAutoDefault(false);
    m_rate->installEventFilter(this);
}

void DeviationsDialogWidget::connectControls() {
    // clicked and textEdited come from the user's actions, not from setChecked() or setText(), so
    // render() does not feed its own changes back into the model.
    connect(m_identical, &QRadioButton::clicked, this, [this] {
        m_model.chooseIdentical();
        afterEvent();
    });
    connect(m_familyHouses, &QRadioButton::clicked, this, [this] {
        m_model.chooseFamilyHouses();
        afterEvent();
    });
    connect(m_reduce, &QRadioButton::clicked, this, [this] {
        m_model.chooseReduce();
        afterEvent();
    });
    connect(m_rate, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.editRate(text);
        afterEvent();
    });
    connect(m_done, &QPushButton::clicked, this, [this] {
        m_model.confirm();
        afterEvent();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_model.cancel();
        afterEvent();
    });
}

// The model may stay open after a confirm; then the dialog is only redrawn. Once the model is
// closed, done() ends the dialog with a result taken from confirmed().
void DeviationsDialogWidget::afterEvent() {
    if (!m_model.isOpen()) {
        done(m_model.confirmed() ? QDialog::Accepted : QDialog::Rejected);
        return;
    }
    render();
}

void DeviationsDialogWidget::render() {
    // Silences the options while the model's choice is written to them, so that drawing is not
    // taken for choosing.
    const QSignalBlocker identical(m_identical);
    const QSignalBlocker familyHouses(m_familyHouses);
    const QSignalBlocker reduce(m_reduce);
    m_identical->setChecked(m_model.identicalChosen());
    m_familyHouses->setChecked(m_model.familyHousesChosen());
    m_familyHouses->setEnabled(m_model.familyHousesEnabled());
    m_reduce->setChecked(m_model.reduceChosen());
    m_reason->setText(QtBoxes::displayText(m_model.reasonText()));
    // setText() moves the cursor to the end, so an equal text is left alone. Typing 2 between the
    // digits of 10 gives 120 in both places, and the cursor stays after the 2.
    if (m_rate->text() != m_model.rateText()) {
        m_rate->setText(m_model.rateText());
    }
    // The model counts its requests for the focus, and the last count served is kept here. When it
    // goes from 0 to 1 the focus moves once; the next render finds 1 on both sides and leaves the
    // focus where the user put it.
    if (m_model.rateFocusRequests() != m_rateFocusRequests) {
        m_rateFocusRequests = m_model.rateFocusRequests();
        m_rate->setFocus(Qt::OtherFocusReason);
    }
}

// Returning true swallows the key before the box handles it. Text pasted from the box's menu is no
// key press and goes to the model through textEdited.
bool DeviationsDialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_rate && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Enter, Escape, Tab and the editing keys keep their work; characters are filtered.
        if (text.size() == 1 && text[0].isPrint() && !DeviationsDialog::acceptsRateKey(text[0])) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Ignoring the event keeps the window from disappearing while the model still waits for a
// decision.
void DeviationsDialogWidget::closeEvent(QCloseEvent* event) {
    if (m_model.isOpen()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// QDialog turns Escape into a call of reject(), so the key is stopped here for as long as the
// model is open.
void DeviationsDialogWidget::reject() {
    if (!m_model.isOpen()) {
        QDialog::reject();
    }
}

} // namespace vesk
