#include "BoxesBeforeWindow.h"

#include "gui/boxes/QtBoxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

namespace vesk {

void showBoxesBeforeWindow(const std::function<void(Boxes&)>& show) {
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QtBoxes boxes;
    show(boxes);
    // A quit a box's closing may have left behind belongs to no window of the program.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
}

} // namespace vesk
