/*
 * Shows the offer register in a dialog: a filter row on top, the table in the middle, the sums and
 * the command buttons below. Rows come from m_model and pass through m_shown, which does the
 * filtering, to the table. A changed filter field, an edited cell or a reload leads to
 * applyFilter, which sets the filter afresh from the fields and then rewrites the sums. The button
 * commands start from the table's current row, except the export, which takes the shown rows.
 * Messages and dialogs go through m_ports.
 */
#include "RegisterWindow.h"

#include "StatusDelegate.h"
#include "documents/AtomicFile.h"
#include "documents/print/FileDialogs.h"
#include "model/Boxes.h"
#include "model/Desktop.h"
#include "register/RegisterCsv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTitle = u"Registar ponuda"_s;
// The earliest date a filter takes stands for "no bound".
const QDate kNoBound(2000, 1, 1);

// The special text replaces the date only while the field stands at its minimum, so the minimum
// and the starting date must both be kNoBound. A new field therefore reads "bez granice".
QDateEdit* dateBound(QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(u"dd.MM.yyyy."_s);
    edit->setMinimumDate(kNoBound);
    edit->setSpecialValueText(u"bez granice"_s);
    edit->setDate(kNoBound);
    return edit;
}

// Turns the field's marker back into no bound: 1 January 2000 gives nullopt, 2 January 2000 gives
// that date. The filter thus never receives the marker as a real date.
std::optional<QDate> boundOf(const QDateEdit& edit) {
    return edit.date() == kNoBound ? std::nullopt : std::optional(edit.date());
}

} // namespace

// The filter fields, the table and the sums label must all exist before the closing reload, since
// applyFilter and showSums use them without a null check. m_model is also created before m_shown,
// which is built on it.
RegisterWindow::RegisterWindow(OfferRegister* store, const QString& notice,
                               RegisterWindowPorts ports, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_ports(std::move(ports))
    , m_model(new RegisterTableModel(store, this))
    , m_shown(new RegisterFilterModel(*m_model, this)) {
    setWindowTitle(kTitle);
    setObjectName(u"frmRegistar"_s);
    auto* layout = new QVBoxLayout(this);
    if (!notice.isEmpty()) {
        auto* said = new QLabel(notice, this);
        said->setWordWrap(true);
        layout->addWidget(said);
    }
    layout->addWidget(makeFilters());
    m_table = new QTableView(this);
    m_table->setModel(m_shown);
    m_table->setSortingEnabled(true);
    // The newest entries come first until the user clicks another header.
    m_table->sortByColumn(RegisterTableModel::Date, Qt::DescendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    m_table->setItemDelegateForColumn(RegisterTableModel::Status, new StatusDelegate(m_table));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    layout->addWidget(m_table, 1);
    m_sums = new QLabel(this);
    m_sums->setObjectName(u"lblZbroj"_s);
    layout->addWidget(m_sums);
    layout->addWidget(makeButtons());
    resize(1000, 560);

    // On the status and note columns a double click starts the editor, so opening the document as
    // well would take the user away from the edit.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const int column = index.column();
        if (column != RegisterTableModel::Status && column != RegisterTableModel::Note) {
            openDocument();
        }
    });
    connect(m_model, &RegisterTableModel::writeFailed, this, &RegisterWindow::tell);
    // An edit can make a row stop matching the filter, for instance a new status while one status
    // is chosen, so the filter and the sums are worked out again.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &RegisterWindow::applyFilter);
    reload();
}

// Builds the filter row and sets the four field pointers that applyFilter reads.
QWidget* RegisterWindow::makeFilters() {
    auto* filters = new QWidget(this);
    auto* row = new QHBoxLayout(filters);
    row->setContentsMargins(0, 0, 0, 0);
    m_search = new QLineEdit(filters);
    m_search->setPlaceholderText(u"posao, usluga ili napomena"_s);
    m_status = new QComboBox(filters);
    // No status is shown as -1 here; applyFilter takes any negative value as "do not filter by
    // status".
    m_status->addItem(u"svi"_s, -1);
    for (const OfferStatus status : allStatuses()) {
        m_status->addItem(statusName(status), static_cast<int>(status));
    }
    m_from = dateBound(filters);
    m_to = dateBound(filters);
    // The buddy makes the Alt key of the label's marked letter move the focus to its field.
    const auto labelled = [&](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, filters);
        label->setBuddy(field);
        row->addWidget(label);
        row->addWidget(field);
    };
    labelled(u"&Traži:"_s, m_search);
    labelled(u"&Status:"_s, m_status);
    labelled(u"&Od:"_s, m_from);
    labelled(u"D&o:"_s, m_to);
    // The connections come after the fields are filled. Adding the first item to the status list
    // already changes its index, and applyFilter would then run while the date fields and the sums
    // label are still null.
    connect(m_search, &QLineEdit::textChanged, this, &RegisterWindow::applyFilter);
    connect(m_status, &QComboBox::currentIndexChanged, this, &RegisterWindow::applyFilter);
    connect(m_from, &QDateEdit::dateChanged, this, &RegisterWindow::applyFilter);
    connect(m_to, &QDateEdit::dateChanged, this, &RegisterWindow::applyFilter);
    return filters;
}

QWidget* RegisterWindow::makeButtons() {
    auto* buttons = new QDialogButtonBox(this);
    const auto add = [&](const QString& text, void (RegisterWindow::*command)()) {
        QPushButton* button = buttons->addButton(text, QDialogButtonBox::ActionRole);
        // In a dialog an auto-default button is pressed by Enter, so Enter in the search field
        // would otherwise run a command.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command);
    };
    add(u"Otvori &dokument"_s, &RegisterWindow::openDocument);
    add(u"Otvori &izračun"_s, &RegisterWindow::openCalculation);
    add(u"Izvoz u &CSV…"_s, &RegisterWindow::exportCsv);
    QPushButton* close = buttons->addButton(u"&Zatvori"_s, QDialogButtonBox::RejectRole);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

// The rows are read before the base class handles the event, so a window that was hidden and is
// shown again starts from the current register.
void RegisterWindow::showEvent(QShowEvent* event) {
    reload();
    QDialog::showEvent(event);
}

void RegisterWindow::reload() {
    // A failed read is reported only when there is a store. Without one the filter still runs and
    // the sums line counts the rows the model has, while the notice above the table gives the
    // reason. After a reported failure the filter is left alone, as showSums would overwrite the
    // message.
    if (!m_model->reload() && m_store != nullptr) {
        m_sums->setText(u"Registar ponuda ne može se pročitati."_s);
        return;
    }
    applyFilter();
}

// Builds the whole filter anew from the fields each time, so a criterion the user has cleared
// leaves nothing behind. The sums come last because they count what the new filter lets through.
void RegisterWindow::applyFilter() {
    RegisterFilter filter;
    const int status = m_status->currentData().toInt();
    if (status >= 0) {
        filter.status = static_cast<OfferStatus>(status);
    }
    filter.from = boundOf(*m_from);
    filter.to = boundOf(*m_to);
    filter.search = m_search->text();
    m_shown->setFilter(filter);
    showSums();
}

// Sums the shown rows only, one total for each currency, since amounts in different currencies
// cannot be added. QMap keeps its keys sorted, so the currencies stand in a steady order. With no
// rows the total reads "0,00" without a currency.
void RegisterWindow::showSums() {
    const QList<RegisterEntry> shown = m_shown->shownEntries();
    QStringList parts;
    const QMap<QString, std::int64_t> totals = totalsByCurrency(shown);
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        parts.append(centsText(it.value()) + u' ' + it.key());
    }
    m_sums->setText(u"Prikazano %1 od %2. Ukupno s PDV-om: %3"_s.arg(shown.size())
                        .arg(m_model->rowCount())
                        .arg(parts.isEmpty() ? u"0,00"_s : parts.join(u"; "_s)));
}

// Returns the entry of the current row, or tells the user to pick one and returns null, so callers
// just return on null.
const RegisterEntry* RegisterWindow::selectedEntry() {
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        tell(u"Odaberite stavku registra."_s);
        return nullptr;
    }
    // The table's row numbers are those of the sorted and filtered view. Without mapToSource the
    // third visible row would fetch the model's third entry, which may be another offer.
    return &m_model->entry(m_shown->mapToSource(current).row());
}

// Opens the first of the entry's files that still exists. If the first is gone and the second is
// there, the second opens; if that one fails to open, the user is told and no further file is
// tried.
void RegisterWindow::openDocument() {
    const RegisterEntry* entry = selectedEntry();
    if (entry == nullptr) {
        return;
    }
    for (const QString& file : entry->record.files) {
        if (QFileInfo::exists(file)) {
            if (!m_ports.desktop.openFile(file)) {
                tell(u"Dokument „%1” ne može se otvoriti."_s.arg(QDir::toNativeSeparators(file)));
            }
            return;
        }
    }
    tell(u"Dokumenta ove stavke više nema na disku."_s);
}

void RegisterWindow::openCalculation() {
    const RegisterEntry* entry = selectedEntry();
    if (entry == nullptr) {
        return;
    }
    for (const QString& file : entry->record.files) {
        // The suffix is lowered first, so "Ponuda.PDF" counts as a PDF. Between a calculation and
        // a PDF the order in the list decides, not the type.
        const QString suffix = QFileInfo(file).suffix().toLower();
        if ((suffix == u"vesk" || suffix == u"pdf") && QFileInfo::exists(file)) {
            m_ports.openCalculation(file);
            return;
        }
    }
    tell(u"Uz ovu stavku nema spremljenog izračuna ni PDF dokumenta koji ga nosi."_s);
}

void RegisterWindow::exportCsv() {
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = u"Izvoz registra ponuda"_s;
    request.folder = QDir::homePath();
    request.fileName = u"registar-ponuda.csv"_s;
    request.filters = {{u"CSV tablica (*.csv)"_s, u"*.csv"_s}};
    QString path = m_ports.dialogs.showFileDialog(request);
    // An empty path means that no file was chosen, so nothing is written and nothing is said.
    if (path.isEmpty()) {
        return;
    }
    // A name typed without a suffix gets one: "popis" becomes "popis.csv", while "popis.txt" stays
    // as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += u".csv"_s;
    }
    // The rows written are those the filter shows, not the whole register. A result that holds a
    // value is a failure, and success passes silently.
    if (const auto failure = replaceFile(path, registerCsv(m_shown->shownEntries()))) {
        tell(u"Tablica nije spremljena u „%1”:\n%2"_s.arg(QDir::toNativeSeparators(path),
                                                          failureText(*failure, u": "_s)));
    }
}

void RegisterWindow::tell(const QString& text) {
    BoxRequest box;
    box.title = kTitle;
    box.text = text;
    box.icon = MessageIcon::Information;
    m_ports.boxes.showMessage(box);
}

} // namespace vesk
