/*
 * Builds the whole menu bar in the constructor and turns menu choices into the signals of
 * MainMenu. Most texts are fixed here, but the service menus are grown from the catalogue rows,
 * with submenus made as a row's path first needs them. Items tied to a MenuCommand are stored in
 * m_commands, so that the window can later look them up through action() to enable and connect
 * them. Items that mirror a toolbar command emit the button's index, and the remaining ones emit a
 * signal of their own or only hold a tick. The builders append as they go, so the order of the
 * calls is the order on screen.
 */
#include "MainMenu.h"

#include "catalogue/Catalogue.h"

#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// One fixed top-level menu as plain UTF-16 pointers, which lets the table be constexpr;
// buildServiceMenus() turns them into QStrings. Both texts must end in a null character, as
// QString::fromUtf16() is given no length.
struct ServiceMenu {
    const char16_t* name;
    // Also the lookup key for the first title in a row's menuPath, so it must match the catalogue
    // to the letter, including the "&" and the dots. A title that differs gets a second top-level
    // menu.
    const char16_t* title;
};

// The service menus between "&Datoteka" and "P&ostavke", in the order of the menu bar.
constexpr std::array kServiceMenus{
    ServiceMenu{u"mnuR", u"P&rost. plan"},
    ServiceMenu{u"mnuA", u"&Arhitekti"},
    ServiceMenu{u"mnuG", u"&Građ. inž."},
    ServiceMenu{u"mnuS", u"&Str. inž"},
    ServiceMenu{u"mnuE", u"&El. inž."},
    ServiceMenu{u"mnuT", u"Ela&borati"},
    ServiceMenu{u"mnuN", kSupervisionMenu.data()},
};

// Reduces a title to its ASCII letters and digits for use in an object name. Access-key marks,
// dots, spaces and letters such as "đ" or "ž" drop out: "&Građ. inž." becomes "Grain". Different
// titles can therefore give the same name, which is why menus are looked up by title and not by
// this result.
QString plainName(const QString& title) {
    QString name;
    for (const QChar c : title) {
        if (c.isLetterOrNumber() && c.unicode() < 128) {
            name += c;
        }
    }
    return name;
}

} // namespace

// The menu bar becomes the parent, so this object lives and dies with it. The service menus have
// to be built before the settings and help menus, because top-level menus created for catalogue
// paths are appended to the bar and would otherwise land to the right of "&Pomoć".
MainMenu::MainMenu(QMenuBar& bar)
    : QObject(&bar) {
    buildFileMenu(bar);
    buildServiceMenus(bar);
    buildSettingsMenu(bar);
    buildHelpMenu(bar);
}

// Gives null for a command no builder has registered, since the array starts out zeroed. The
// shortcut lines in the builders rely on the item having been added just before.
QAction* MainMenu::action(MenuCommand command) const {
    return m_commands[static_cast<size_t>(command)];
}

// The menu and the action that stands for it in the bar get the same object name, so either can be
// found by that name. The bar owns the menu.
QMenu* MainMenu::addMenu(QMenuBar& bar, const QString& name, const QString& title) {
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QMenu* MainMenu::addSubmenu(QMenu* menu, const QString& name, const QString& title) {
    QMenu* submenu = menu->addMenu(title);
    submenu->setObjectName(name);
    submenu->menuAction()->setObjectName(name);
    return submenu;
}

QAction* MainMenu::addItem(QMenu* menu, const QString& name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

// Adds an item that acts as a press of a toolbar button. The button index is worked out once,
// here, and captured by value, so the click needs no further lookup. Unlike the items of
// addCommandItem(), it is enabled from the start and already does something without
// connectMenuCommand().
void MainMenu::addButtonItem(QMenu* menu, const QString& name, const QString& text,
                             MenuCommand command) {
    QAction* item = addItem(menu, name, text);
    m_commands[static_cast<size_t>(command)] = item;
    const int button = buttonIndex(pressedButton(command).value_or(ToolbarButton::Compute));
    connect(item, &QAction::triggered, this, [this, button] { emit toolbarButtonPressed(button); });
}

// Adds an item that starts disabled and has no connection; MainWindow::connectMenuCommand() finds
// it through m_commands, enables it and attaches the action. A shortcut set on it does nothing
// until then, because Qt does not trigger disabled actions.
void MainMenu::addCommandItem(QMenu* menu, const QString& name, const QString& text,
                              MenuCommand command) {
    QAction* item = addItem(menu, name, text);
    item->setEnabled(false);
    m_commands[static_cast<size_t>(command)] = item;
}

void MainMenu::buildFileMenu(QMenuBar& bar) {
    QMenu* file = addMenu(bar, u"mnuD"_s, u"&Datoteka"_s);
    QMenu* price = addSubmenu(file, u"mnuDI"_s, u"&Cijena"_s);
    addButtonItem(price, u"mnuDIusluga"_s, u"&Usluge"_s, MenuCommand::Services);
    addButtonItem(price, u"mnuDIPohrana"_s, u"Po&hrana"_s, MenuCommand::StoreReport);
    addCommandItem(price, u"mnuDIPDF"_s, u"Spremi kao &PDF…"_s, MenuCommand::SaveReportPdf);
    addCommandItem(price, u"mnuDIDok"_s, u"Ispis &dokumenta…"_s, MenuCommand::PrintReportDocument);
    addButtonItem(price, u"mnuDIUvid"_s, u"U&vid"_s, MenuCommand::ViewReport);
    addButtonItem(price, u"mnuDIspis"_s, u"&Ispis"_s, MenuCommand::PrintCalculation);
    price->addSeparator();
    addCommandItem(price, u"mnuDKrivulja"_s, u"&Krivulja norma sati"_s, MenuCommand::CurveWindow);
    action(MenuCommand::CurveWindow)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    addCommandItem(price, u"mnuDCilj"_s, u"Ciljana &cijena…"_s, MenuCommand::TargetFee);
    file->addSeparator();
    QMenu* offer = addSubmenu(file, u"mnuDP"_s, u"&Ponuda"_s);
    addButtonItem(offer, u"mnuDStvaranje"_s, u"&Stvaranje"_s, MenuCommand::CreateOffer);
    addButtonItem(offer, u"mnuDUvid"_s, u"U&vid"_s, MenuCommand::ViewOffer);
    addButtonItem(offer, u"mnuDPZatvori"_s, u"&Zatvaranje"_s, MenuCommand::CloseOffer);
    addCommandItem(offer, u"mnuDPPDF"_s, u"Spremi kao &PDF…"_s, MenuCommand::SaveOfferPdf);
    addCommandItem(offer, u"mnuDPDok"_s, u"Ispis &dokumenta…"_s, MenuCommand::PrintOfferDocument);
    file->addSeparator();
    addCommandItem(file, u"mnuDIPI"_s, u"Ispis - &odabir"_s, MenuCommand::PrintChosenFile);
    addCommandItem(file, u"mnuDIPP"_s, u"Pregled - oda&bir"_s, MenuCommand::ViewChosenFile);
    QMenu* picture = addSubmenu(file, u"mnuDSO"_s, u"&Slika okna"_s);
    addButtonItem(picture, u"mnuDSOI"_s, u"&Ispis"_s, MenuCommand::PrintWindowPicture);
    addCommandItem(picture, u"mnuDSOP"_s, u"Po&hrana"_s, MenuCommand::StoreWindowPicture);
    file->addSeparator();
    addButtonItem(file, u"mnuDNs"_s, u"Cns - cjena &NS"_s, MenuCommand::HourPriceProgram);
    file->addSeparator();
    addButtonItem(file, u"mnuDIPT"_s, u"Ipv - izračun P&V"_s, MenuCommand::BudgetProgram);
    file->addSeparator();
    QAction* exit = addItem(file, u"mnuDIzlaz"_s, u"&Izlaz"_s);
    // Registered like a command so that action() finds it, but left enabled and wired to its own
    // signal, so leaving the program works without any command being connected.
    m_commands[static_cast<size_t>(MenuCommand::Exit)] = exit;
    connect(exit, &QAction::triggered, this, &MainMenu::exitChosen);
}

// Works in three steps: the fixed menus, the supervision entry, then one item for each remaining
// catalogue row that has a menu path. The map holds both top-level menus and submenus, so rows
// sharing the start of a path share the menus along it.
void MainMenu::buildServiceMenus(QMenuBar& bar) {
    QHash<QString, QMenu*> menus; // by the path of titles joined with "/"
    for (const ServiceMenu& entry : kServiceMenus) {
        menus.insert(QString::fromUtf16(entry.title),
                     addMenu(bar, QString::fromUtf16(entry.name), QString::fromUtf16(entry.title)));
    }
    // The lookup succeeds because kServiceMenus takes this title from the same constant; the
    // result is used unchecked, so that table entry must stay.
    QMenu* supervision = menus.value(QStringView(kSupervisionMenu).toString());
    QAction* panel =
        addItem(supervision, u"mnuNNadzor"_s, QStringView(kSupervisionPanelEntry).toString());
    connect(panel, &QAction::triggered, this, &MainMenu::supervisionPanelChosen);

    // The codes are counted in a pass of their own because the first item of a repeated code
    // already needs its "_0", before the later rows have been reached. Supervision rows add
    // nothing, as they get no items.
    QHash<QString, int> codeCount;
    for (const ServiceRow& row : catalogueRows()) {
        codeCount[row.code] += row.family == ServiceFamily::Supervision ? 0 : 1;
    }
    QHash<QString, int> codeSeen;
    for (const ServiceRow& row : catalogueRows()) {
        if (row.family == ServiceFamily::Supervision || row.menuPath.isEmpty()) {
            continue; // the supervision kinds are the options of the panel
        }
        // Follows the row's path downwards, creating what is missing. For a path of "&Arhitekti"
        // and then "&Visoko", the keys tried are "&Arhitekti" and "&Arhitekti/&Visoko"; using the
        // full path as key keeps equal submenu titles under different parents apart.
        QString path = row.menuPath.first();
        QMenu* menu = menus.value(path);
        if (menu == nullptr) {
            menu = addMenu(bar, u"mnu"_s + plainName(path), path);
            menus.insert(path, menu);
        }
        for (qsizetype level = 1; level < row.menuPath.size(); ++level) {
            const QString title = row.menuPath.at(level);
            path += u'/' + title;
            QMenu* submenu = menus.value(path);
            if (submenu == nullptr) {
                // The name extends the parent's, so a submenu "&Visoko" under "mnuA" is called
                // "mnuAVisoko", and deeper levels grow from there.
                submenu = addSubmenu(menu, menu->objectName() + plainName(title), title);
                menus.insert(path, submenu);
            }
            menu = submenu;
        }
        QString name = u"mnu"_s + row.code;
        if (codeCount.value(row.code) > 1) {
            // The post-increment starts at zero for a new code, so a code counted twice gives "_0"
            // and "_1" in catalogue order. Reordering such rows in the catalogue changes which
            // item carries which name.
            name += u'_' + QString::number(codeSeen[row.code]++);
        }
        QAction* item = addItem(menu, name, row.menuCaption);
        // The connection keeps the row's address, not a copy, and uses it at each click. The
        // catalogue rows must therefore stay in place for as long as the menu exists.
        const ServiceRow* chosen = &row;
        connect(item, &QAction::triggered, this, [this, chosen] { emit serviceChosen(*chosen); });
    }
}

void MainMenu::buildSettingsMenu(QMenuBar& bar) {
    QMenu* settings = addMenu(bar, u"mnuO"_s, u"P&ostavke"_s);
    connect(settings, &QMenu::aboutToShow, this, &MainMenu::topicMenuOpened);
    addCommandItem(settings, u"mnuONs"_s, u"&Cijena norma sata"_s, MenuCommand::StandardHourPrice);
    addCommandItem(settings, u"mnuOStopa"_s, u"&Stopa poreza"_s, MenuCommand::TaxRate);
    addCommandItem(settings, u"mnuOUred"_s, u"Podaci &ureda"_s, MenuCommand::OfficeDetails);
    settings->addSeparator();
    m_flatButtons = addItem(settings, u"mnuOPlosne"_s, u"Plosne &tipke"_s);
    m_flatButtons->setCheckable(true);
    // The signal passes on the new tick state. QAction emits triggered() for a user's choice but
    // not for setChecked(), so MainWindow can set the tick from the stored setting or from
    // setFlatButtons() without being called back.
    connect(m_flatButtons, &QAction::triggered, this, &MainMenu::flatButtonsToggled);
    // Only holds a tick: nothing is connected here, and the state is reached through
    // euroCalculation().
    m_euroCalculation = addItem(settings, u"mnuOEuro"_s, u"Obračun u &eurima"_s);
    m_euroCalculation->setCheckable(true);
    settings->addSeparator();
    addCommandItem(settings, u"mnuOC1"_s, u"CNs, &jednokratna"_s, MenuCommand::OneOffHourPrice);
    settings->addSeparator();
    addCommandItem(settings, u"mnuOtecaj"_s, u"&Željena valuta"_s, MenuCommand::ChooseCurrency);
}

void MainMenu::buildHelpMenu(QMenuBar& bar) {
    QMenu* help = addMenu(bar, u"mnuP"_s, u"&Pomoć"_s);
    connect(help, &QMenu::aboutToShow, this, &MainMenu::topicMenuOpened);
    addCommandItem(help, u"mnuPstand"_s, u"Pravilnici, skraćeni sadržaj"_s,
                   MenuCommand::RegulationsHelp);
    action(MenuCommand::RegulationsHelp)->setShortcut(Qt::Key_F1);
    // F2 appears in the text only and is not set as a shortcut, because the window receives that
    // key through WindowKeys and emits serviceHelpRequested().
    addCommandItem(help, u"mnuPstands"_s, u"Propisi, ovisno o usluzi, F2"_s,
                   MenuCommand::ServiceRegulations);
    addCommandItem(help, u"mnuPodstup"_s, u"Odstupanja i primjedbe"_s, MenuCommand::DeviationsHelp);
    action(MenuCommand::DeviationsHelp)->setShortcut(Qt::Key_F3);
    help->addSeparator();
    addButtonItem(help, u"mnuPupute"_s, u"Upute za korištenje"_s, MenuCommand::Manual);
    // Picks the item just added as the last one in the menu, so this line has to stay directly
    // after the call that adds it, ahead of the separator.
    help->actions().constLast()->setShortcut(Qt::Key_F4);
    help->addSeparator();
    QMenu* pdf = addSubmenu(help, u"mnuPPDF"_s, u"Pravilnici u PD&F obliku"_s);
    addCommandItem(pdf, u"mnuPDFa"_s, u"&Arhitekti"_s, MenuCommand::PdfArchitects);
    addCommandItem(pdf, u"mnuPDFG"_s, u"&Građevinski inženjeri"_s, MenuCommand::PdfCivil);
    addCommandItem(pdf, u"mnuPDFS"_s, u"&Strojarski inženjeri"_s, MenuCommand::PdfMechanical);
    addCommandItem(pdf, u"mnuPDFE"_s, u"&Elektroinženjeri"_s, MenuCommand::PdfElectrical);
    help->addSeparator();
    addCommandItem(help, u"mnuPW"_s, u"Vesk na &Web-u"_s, MenuCommand::ProductWeb);
    addCommandItem(help, u"mnuPD"_s, u"Ima li &dogradnja"_s, MenuCommand::UpdateCheck);
    help->addSeparator();
    addCommandItem(help, u"mnuPoprog"_s, u"&O programu"_s, MenuCommand::About);
}

} // namespace vesk
