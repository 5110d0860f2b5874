#pragma once

#include "RegisterTableModel.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// "Registar ponuda": the register's entries in a table that sorts by any column, searched
// (case and diacritics aside) and filtered by status and dates, with the sums of the totals
// shown per currency. A double click opens the document; the status and the note are edited
// in place; the shown rows export to CSV.
namespace vesk {

class Boxes;
class Desktop;
class FileDialogs;

struct RegisterWindowPorts {
    Boxes& boxes;
    Desktop& desktop;
    FileDialogs& dialogs;
    // Opens a saved calculation or a PDF that carries one, as "&Otvori izračun…" does.
    std::function<void(const QString& path)> openCalculation;
};

class RegisterWindow final : public QDialog {
    Q_OBJECT
public:
    // `store` none: the register cannot be used, and `notice` says why.
    RegisterWindow(OfferRegister* store, const QString& notice, RegisterWindowPorts ports,
                   QWidget* parent = nullptr);

    // Reads the register again, as the window does whenever it is shown.
    void reload();

    QTableView& table() { return *m_table; }
    QLineEdit& search() { return *m_search; }
    QComboBox& status() { return *m_status; }
    QDateEdit& from() { return *m_from; }
    QDateEdit& to() { return *m_to; }
    QLabel& sums() { return *m_sums; }
    RegisterFilterModel& shown() { return *m_shown; }

    // The buttons' commands on the selected row, also for the tests.
    void openDocument();
    void openCalculation();
    void exportCsv();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeFilters();
    QWidget* makeButtons();
    void applyFilter();
    void showSums();
    const RegisterEntry* selectedEntry();
    void tell(const QString& text);

    OfferRegister* m_store;
    RegisterWindowPorts m_ports;
    RegisterTableModel* m_model;
    RegisterFilterModel* m_shown;
    QTableView* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_status = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QLabel* m_sums = nullptr;
};

} // namespace vesk
