#pragma once

#include "model/MenuCommand.h"

#include <QObject>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar, every item with its access key. The service menus list the
// catalogue's rows in catalogue order; their items are named "mnu" + service code, with
// "_" + the occurrence (0, 1, ...) for a code that stands in more than one item
// ("mnuAvisoko", "mnuGvoda_1", "mnuEinst_5"). Items that name a toolbar command press that
// toolbar button.
namespace vesk {

struct ServiceRow;

class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QMenuBar& bar);

    QAction* action(MenuCommand command) const;
    QAction* flatButtons() const { return m_flatButtons; }
    QAction* euroCalculation() const { return m_euroCalculation; }

signals:
    void serviceChosen(const ServiceRow& row);
    void supervisionPanelChosen();
    void toolbarButtonPressed(int index);
    void exitChosen();
    void flatButtonsToggled(bool on);
    // "P&ostavke" or "&Pomoć" opened: the service's help topic no longer applies.
    void topicMenuOpened();

private:
    QMenu* addMenu(QMenuBar& bar, const QString& name, const QString& title);
    QMenu* addSubmenu(QMenu* menu, const QString& name, const QString& title);
    QAction* addItem(QMenu* menu, const QString& name, const QString& text);
    void addButtonItem(QMenu* menu, const QString& name, const QString& text, MenuCommand command);
    void addCommandItem(QMenu* menu, const QString& name, const QString& text, MenuCommand command);

    void buildFileMenu(QMenuBar& bar);
    void buildServiceMenus(QMenuBar& bar);
    void buildSettingsMenu(QMenuBar& bar);
    void buildHelpMenu(QMenuBar& bar);

    std::array<QAction*, kMenuCommandCount> m_commands{};
    QAction* m_flatButtons = nullptr;
    QAction* m_euroCalculation = nullptr;
};

} // namespace vesk
