/*
 * Turns what the user does in the main window into session calls. Handlers pass their action to
 * rendered(), which runs it and then draws the whole model, so the widgets end up showing what the
 * session decided, even where it refused. The constructor makes the connections, sets the Enter
 * handler and draws once. Characters typed into txtPV meet an event filter first, before the box
 * changes.
 */
#include "SessionBinding.h"

#include "MainWindow.h"
#include "session/CalcSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace vesk {

SessionBinding::SessionBinding(MainWindow& window, CalcSession& session)
    : QObject(&window)
    , m_window(window)
    , m_session(session) {
    connectMenus();
    connectInput();
    connectResults();
    // The inner action runs before rendered() returns, so `used` is settled when it is handed
    // back. The model is drawn even when Enter was not used.
    m_window.setEnterHandler([this] {
        bool used = false;
        rendered([this, &used] { used = m_session.computation().enterPressed(); });
        return used;
    });
    render();
}

void SessionBinding::render() {
    m_window.render(m_session.window());
}

void SessionBinding::connectMenus() {
    connect(&m_window, &MainWindow::serviceChosen, this, [this](const ServiceRow& row) {
        // Capturing the row by reference is enough, because rendered() runs the action at once and
        // does not keep it.
        rendered([this, &row] { m_session.selection().selectService(row); });
    });
    connect(&m_window, &MainWindow::supervisionPanelChosen, this,
            [this] { rendered([this] { m_session.supervision().openSupervisionPanel(); }); });
    connect(&m_window, &MainWindow::supervisionKindClicked, this, [this](int index) {
        rendered([this, index] { m_session.supervision().chooseSupervisionKind(index); });
    });
}

void SessionBinding::connectInput() {
    m_window.elements().txtPV->installEventFilter(this);
    connect(&m_window, &MainWindow::inputEdited, this, [this](const QString& text, int cursor) {
        rendered([this, &text, cursor] {
            // The beep depends on what the session answers to the edit; the drawing follows either
            // way.
            if (beeps(m_session.input().editInput(text, cursor))) {
                QApplication::beep();
            }
        });
    });
    connect(&m_window, &MainWindow::categoryClicked, this, [this](Category category) {
        rendered([this, category] { m_session.options().categoryClicked(category); });
    });
    connect(&m_window, &MainWindow::scaleClicked, this,
            [this](int index) { rendered([this, index] { m_session.options().scaleClicked(index); }); });
    // After the click that brought the focus has placed the caret, so the selection stays.
    connect(&m_window, &MainWindow::nameBoxFocused, this, [this] {
        // With this object as context, Qt drops the waiting call if the binding is deleted first.
        QTimer::singleShot(0, this, [this] { rendered([this] { m_session.nameBox().focused(); }); });
    });
    connect(&m_window, &MainWindow::nameEdited, this, [this](const QString& text) {
        rendered([this, &text] { m_session.nameBox().edited(text); });
    });
}

void SessionBinding::connectResults() {
    // Makes one click handler for each variant. The inner lambda copies `this` and `chosen`, since
    // it outlives this function.
    const auto variant = [this](PriceVariant chosen) {
        return [this, chosen] { rendered([this, chosen] { m_session.priceStrip().chooseVariant(chosen); }); };
    };
    connect(&m_window, &MainWindow::lowestClicked, this, variant(PriceVariant::Lowest));
    connect(&m_window, &MainWindow::middleClicked, this, variant(PriceVariant::Middle));
    connect(&m_window, &MainWindow::highestClicked, this, variant(PriceVariant::Highest));
    connect(&m_window, &MainWindow::phaseIncludedClicked, this, [this](int row) {
        // Read before rendered(), because the click has already flipped the box and the drawing
        // may flip it back.
        const bool included =
            m_window.elements().phases[static_cast<size_t>(row)].chkF->isChecked();
        // A refused click leaves the box as the model holds it.
        rendered([this, row, included] { m_session.priceStrip().phaseIncludedClicked(row, included); });
    });
}

bool SessionBinding::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == m_window.elements().txtPV) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only a single printable character without Ctrl or Alt counts as typed. Arrow keys carry
        // no text and Backspace an unprintable character, so both go on to the box, as does
        // Ctrl+V.
        const bool typed = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                           text.size() == 1 && text.front().isPrint();
        if (typed && !m_session.input().acceptKey(text.front())) {
            QApplication::beep();
            // True ends the event here, so the box never receives the character.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vesk
