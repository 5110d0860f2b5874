// For bench/first-paint.sh, the yardstick: an empty QMainWindow of the program's size with a
// menu bar of the program's ten menus, ended at its first paint. Links Qt Widgets only.
#include "QuitAtFirstPaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* title :
         {"&Datoteka", "P&rost. plan", "&Arhitekti", "&Građ. inž.", "&Str. inž", "&El. inž.",
          "Ela&borati", "&Nadzor i savjet", "P&ostavke", "&Pomoć"}) {
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("-"));
    }
    window.resize(751, 320);
    QuitAtFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
