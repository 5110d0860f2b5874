#include "SessionBinding.h"

#include "MainWindow.h"
#include "engine/PhaseBreakdown.h"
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
    m_window.setEnterHandler([this] {
        const bool used = m_session.enterPressed();
        render();
        return used;
    });
    render();
}

void SessionBinding::render() {
    m_window.render(m_session.window());
}

void SessionBinding::connectMenus() {
    connect(&m_window, &MainWindow::serviceChosen, this, [this](const ServiceRow& row) {
        m_session.selectService(row);
        render();
    });
    connect(&m_window, &MainWindow::supervisionPanelChosen, this, [this] {
        m_session.openSupervisionPanel();
        render();
    });
    connect(&m_window, &MainWindow::supervisionKindClicked, this, [this](int index) {
        m_session.chooseSupervisionKind(index);
        render();
    });
}

void SessionBinding::connectInput() {
    m_window.elements().txtPV->installEventFilter(this);
    connect(&m_window, &MainWindow::inputEdited, this, [this](const QString& text, int cursor) {
        if (beeps(m_session.editInput(text, cursor))) {
            QApplication::beep();
        }
        render();
    });
    connect(&m_window, &MainWindow::categoryClicked, this, [this](int index) {
        m_session.categoryClicked(index);
        render();
    });
    connect(&m_window, &MainWindow::scaleClicked, this, [this](int index) {
        m_session.scaleClicked(index);
        render();
    });
    // After the click that brought the focus has placed the caret, so the selection stays.
    connect(&m_window, &MainWindow::nameBoxFocused, this, [this] {
        QTimer::singleShot(0, this, [this] {
            m_session.nameBoxFocused();
            render();
        });
    });
    connect(&m_window, &MainWindow::nameEdited, this, [this](const QString& text) {
        m_session.nameBoxEdited(text);
        render();
    });
}

void SessionBinding::connectResults() {
    const auto variant = [this](ComputeResult (*choose)(CalcState&)) {
        return [this, choose] {
            if (m_session.window().picCijena.shown) {
                showAll(choose(m_session.state()));
            }
        };
    };
    connect(&m_window, &MainWindow::lowestClicked, this, variant(&chooseLowest));
    connect(&m_window, &MainWindow::middleClicked, this, variant(&chooseMiddle));
    connect(&m_window, &MainWindow::highestClicked, this, variant(&chooseHighest));
    connect(&m_window, &MainWindow::phaseIncludedClicked, this, &SessionBinding::togglePhase);
}

void SessionBinding::togglePhase(int row) {
    CalcState& state = m_session.state();
    const bool included = m_window.elements().phases[static_cast<size_t>(row)].chkF->isChecked();
    if (m_session.window().fraFaze.enabled && row < state.phaseCount &&
        state.phases[static_cast<size_t>(row)].enabled != included) {
        state.phases[static_cast<size_t>(row)].enabled = included;
        showAll(vesk::togglePhase(state, row));
        return;
    }
    render(); // the box goes back to what the model holds
}

void SessionBinding::showAll(const ComputeResult& result) {
    for (const Message& message : result.messages) {
        m_session.show(message);
    }
    m_session.render();
    render();
}

bool SessionBinding::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == m_window.elements().txtPV) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typed = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                           text.size() == 1 && text.front().isPrint();
        if (typed && !m_session.acceptKey(text.front())) {
            QApplication::beep();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vesk
