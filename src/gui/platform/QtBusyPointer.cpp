/*
 * Counts the cursors it has put on Qt's application-wide stack, so that restore and the destructor
 * take off no more than its own.
 */
#include "QtBusyPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace vesk {

QtBusyPointer::~QtBusyPointer() {
    while (m_shown > 0) {
        restore();
    }
}

void QtBusyPointer::showBusy() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++m_shown;
}

void QtBusyPointer::restore() {
    if (m_shown > 0) {
        QGuiApplication::restoreOverrideCursor();
        --m_shown;
    }
}

} // namespace vesk
