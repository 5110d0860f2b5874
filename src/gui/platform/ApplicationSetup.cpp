#include "ApplicationSetup.h"

#include "gui/window/SvgIcon.h"
#include "qtlocale/CroatianQtTexts.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>

// The icon lives in a resource of this static library, kept only when something names it.
static void initApplicationIcon() {
    Q_INIT_RESOURCE(application);
}

namespace vesk {

namespace {

constexpr auto kIconName = "hr.vesk.Vesk";
constexpr int kThemedIconDelayMs = 300;

// Reading the icon theme's index takes some milliseconds (hicolor's has thousands of lines):
// the first window shows the program's own icon, and the theme's, where the theme has one,
// replaces it a moment after that window has painted, while the user reads it.
class ThemedIconAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(kThemedIconDelayMs, this, [this] {
                const QString name = QString::fromLatin1(kIconName);
                if (QIcon::hasThemeIcon(name)) {
                    QApplication::setWindowIcon(QIcon::fromTheme(name));
                }
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void prepareApplication(QApplication& application) {
    initApplicationIcon();
    QCoreApplication::setOrganizationName(QStringLiteral("Vesk"));
    QCoreApplication::setApplicationName(QStringLiteral("Vesk"));
    // Lets the desktop match the running window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kIconName));
    QApplication::setWindowIcon(svgWindowIcon(QStringLiteral(":/application/hr.vesk.Vesk.svg")));
    application.installEventFilter(new ThemedIconAfterFirstPaint(&application));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    installCroatianQtTexts(application);
}

} // namespace vesk
