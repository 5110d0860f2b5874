#pragma once

#include <QObject>

// Joins the main window to the commands: the toolbar (and every control that presses one of
// its buttons), the label clicks of the price box and the phases' norm hours, the menu items
// with commands of their own, the help keys and the opening of a menu. After each command
// the window draws the session's model again.
namespace vesk {

class CalcSession;
class Commands;
class DocumentPrinter;
class HelpDocuments;
class MainWindow;

class CommandBinding : public QObject {
    Q_OBJECT
public:
    CommandBinding(MainWindow& window, CalcSession& session, Commands& commands,
                   HelpDocuments& help, DocumentPrinter& printer);

private:
    void connectLabels();
    void connectMenuItems();
    void render();
    // Runs one user action, then draws the session's model once.
    template <typename Action> void rendered(Action action) {
        action();
        render();
    }

    MainWindow& m_window;
    CalcSession& m_session;
    Commands& m_commands;
    HelpDocuments& m_help;
    DocumentPrinter& m_printer;
};

} // namespace vesk
