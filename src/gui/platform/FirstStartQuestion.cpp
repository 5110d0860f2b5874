#include "FirstStartQuestion.h"

#include "gui/boxes/QtBoxes.h"
#include "shell/FirstStartCurrency.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace vesk {

void askCurrencyOnFirstStart(SettingsStore& settings) {
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QtBoxes boxes;
    chooseCurrencyOnFirstStart(settings, boxes);
    // A quit the box's closing may have left behind belongs to no window of the program.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
}

} // namespace vesk
