#include "gui/register/RegisterWindow.h"

#include "AnsweringDialogs.h"
#include "FakeDesktops.h"
#include "QtPrinters.h"
#include "ScriptedBoxes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::RecordingDesktop;
using testing_support::ScriptedBoxes;
using window_testing::AnsweringDialogs;

// The kind follows from the file's ending. The total is split four to one, which makes the tax a
// quarter of the net amount: 125000 gives 100000 and 25000. The tax is the remainder, so the two
// parts add up to the total whatever the division drops.
DocumentRecord record(const QString& file, const QString& job, QDate date, std::int64_t total,
                      const QString& currency) {
    DocumentRecord r;
    r.document = file;
    r.kind = file.endsWith(u".vesk"_s) ? DocumentKind::Calculation : DocumentKind::Report;
    r.date = date;
    r.jobName = job;
    r.services = {{u"Avisoko"_s, u"ARHITEKTONSKI PROJEKT ZGRADE"_s}};
    r.chosenCents = total * 4 / 5;
    r.vatCents = total - r.chosenCents;
    r.totalCents = total;
    r.currency = currency;
    r.files = {file};
    return r;
}

class RegisterWindowTest : public testing::Test {
protected:
    void SetUp() override {
        m_store = std::move(OfferRegister::open(m_folder.filePath(u"r.sqlite"_s)).store);
        ASSERT_TRUE(m_store);
        // Leaves an empty file on disk for the calculation alone. The two .txt documents are
        // recorded but never created, which the test of opening documents relies on.
        QFile(calculation()).open(QIODevice::WriteOnly);
        const QList<DocumentRecord> records{
            record(m_folder.filePath(u"kuca.txt"_s), u"Kuća Šimić, Đakovo"_s, {2024, 1, 10}, 125000,
                   u"€"_s),
            record(calculation(), u"Vrtić Zagreb"_s, {2024, 3, 14}, 9000000, u"€"_s),
            record(m_folder.filePath(u"skola.txt"_s), u"Škola; \"Osijek\""_s, {2024, 3, 31}, 250050,
                   u"kn"_s),
        };
        for (const DocumentRecord& r : records) {
            ASSERT_EQ(m_store->record(r), QString());
        }
        // Entries of a new register are numbered from 1 in the order they are recorded, so 2 is
        // "Vrtić Zagreb".
        ASSERT_EQ(m_store->setStatus(2, OfferStatus::Sent), QString());
        // The window gets a plain pointer to the store. m_window is declared after m_store and so
        // destroyed before it; the path callback likewise needs m_opened to outlive the window.
        m_window = std::make_unique<RegisterWindow>(
            m_store.get(), QString(),
            RegisterWindowPorts{m_boxes, m_desktop, m_dialogs,
                                [this](const QString& path) { m_opened.append(path); }});
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QString calculation() const { return m_folder.filePath(u"vrtic.vesk"_s); }
    // Counts the rows of the view's model, so rows filtered out are not among them.
    int rows() { return m_window->table().model()->rowCount(); }
    QString cell(int row, int column) {
        return m_window->table().model()->index(row, column).data().toString();
    }
    void select(int row) {
        m_window->table().setCurrentIndex(m_window->table().model()->index(row, 0));
    }

    QTemporaryDir m_folder;
    std::unique_ptr<OfferRegister> m_store;
    ScriptedBoxes m_boxes;
    RecordingDesktop m_desktop;
    AnsweringDialogs m_dialogs;
    QStringList m_opened;
    std::unique_ptr<RegisterWindow> m_window;
};

TEST_F(RegisterWindowTest, FiltersBySearchStatusAndDatesAndSumsWhatItShows) {
    EXPECT_EQ(rows(), 3);
    // Each currency has its own sum: 1.250,00 and 90.000,00 make 91.250,00 €, while the 2.500,50
    // kn stand alone.
    EXPECT_EQ(m_window->sums().text(),
              u"Prikazano 3 od 3. Ukupno s PDV-om: 2.500,50 kn; 91.250,00 €"_s);

    // The search ignores case, diacritics and the order of the words, and takes "dj" for "đ", so
    // this finds "Kuća Šimić, Đakovo".
    QTest::keyClicks(&m_window->search(), u"DJAKOVO simic"_s);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, RegisterTableModel::Job), u"Kuća Šimić, Đakovo"_s);
    EXPECT_EQ(m_window->sums().text(), u"Prikazano 1 od 3. Ukupno s PDV-om: 1.250,00 €"_s);
    m_window->search().clear();

    m_window->status().setCurrentIndex(m_window->status().findText(u"poslana"_s));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, RegisterTableModel::Job), u"Vrtić Zagreb"_s);
    // The first entry of the list lifts the status filter; the date checks below count on that,
    // since "Škola" was not sent.
    m_window->status().setCurrentIndex(0);

    m_window->from().setDate(QDate(2024, 3, 14));
    // One day before the date of "Škola", so only the entry of 14 March is left. It lies on the
    // lower bound itself, which therefore belongs to the range.
    m_window->to().setDate(QDate(2024, 3, 30));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, RegisterTableModel::Date), u"14.03.2024."_s);
    m_window->to().setDate(m_window->to().minimumDate()); // no upper bound again
    EXPECT_EQ(rows(), 2);
}

TEST_F(RegisterWindowTest, SortsAmountsAsNumbersAndTextsAsTheyRead) {
    QHeaderView* header = m_window->table().horizontalHeader();
    // Works out the section's place in the header's viewport at the time of the click and aims 4
    // pixels inside it, so a scrolled table would still be hit.
    const auto clickHead = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 4, 4));
    };
    // The number alone decides, not the currency: 2.500,50 kn stands between the two amounts in
    // euro.
    m_window->table().sortByColumn(RegisterTableModel::Total, Qt::AscendingOrder);
    EXPECT_EQ(cell(0, RegisterTableModel::Total), u"1.250,00"_s);
    EXPECT_EQ(cell(1, RegisterTableModel::Total), u"2.500,50"_s);
    EXPECT_EQ(cell(2, RegisterTableModel::Total), u"90.000,00"_s);
    // The column is already sorted upwards, so a click on its head turns the order round; a click
    // on another head starts upwards again.
    clickHead(RegisterTableModel::Total);
    EXPECT_EQ(cell(0, RegisterTableModel::Total), u"90.000,00"_s);
    clickHead(RegisterTableModel::Job);
    EXPECT_EQ(cell(0, RegisterTableModel::Job), u"Kuća Šimić, Đakovo"_s);
    EXPECT_EQ(cell(1, RegisterTableModel::Job), u"Škola; \"Osijek\""_s); // Š folds to s
    EXPECT_EQ(cell(2, RegisterTableModel::Job), u"Vrtić Zagreb"_s);
}

TEST_F(RegisterWindowTest, EditsTheStatusAndTheNoteInPlace) {
    m_window->table().sortByColumn(RegisterTableModel::Number, Qt::AscendingOrder);
    QTableView& table = m_window->table();
    const QModelIndex status = table.model()->index(0, RegisterTableModel::Status);
    table.setCurrentIndex(status);
    table.edit(status);
    // The view makes the editor a child of its viewport when editing starts, so it can be found
    // only after edit().
    auto* list = table.viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(list->findText(u"prihvaćena"_s));
    // QComboBox sends activated for a user's choice but not for setCurrentIndex, so the test sends
    // it itself.
    emit list->activated(list->currentIndex());
    // The store lists its entries the other way round from this view: number 1, in row 0 here,
    // comes last.
    EXPECT_EQ(m_store->entries()->last().status, OfferStatus::Accepted);

    const QModelIndex note = table.model()->index(0, RegisterTableModel::Note);
    table.setCurrentIndex(note);
    table.edit(note);
    auto* line = table.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, u"potpisan ugovor"_s);
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits a closed editor's text queued
    EXPECT_EQ(m_store->entries()->last().note, u"potpisan ugovor"_s);
    EXPECT_EQ(cell(0, RegisterTableModel::Note), u"potpisan ugovor"_s);

    // The note is searched at once.
    QTest::keyClicks(&m_window->search(), u"ugovor"_s);
    EXPECT_EQ(rows(), 1);
}

TEST_F(RegisterWindowTest, OpensTheDocumentOrTheCalculationOfTheChosenRow) {
    m_window->table().sortByColumn(RegisterTableModel::Number, Qt::AscendingOrder);
    select(1); // the saved calculation
    const QRect cellRect =
        m_window->table().visualRect(m_window->table().model()->index(1, RegisterTableModel::Job));
    // An item view takes a double click only on the cell that was pressed before, so a plain click
    // goes first.
    QTest::mouseClick(m_window->table().viewport(), Qt::LeftButton, {}, cellRect.center());
    QTest::mouseDClick(m_window->table().viewport(), Qt::LeftButton, {}, cellRect.center());
    EXPECT_EQ(m_desktop.opened, QStringList{calculation()});
    m_window->openCalculation();
    EXPECT_EQ(m_opened, QStringList{calculation()});

    select(0); // a report that is no longer on disk, and carries no calculation
    // Each of the two calls below has to bring up a box of its own, so one is expected before
    // each.
    m_boxes.expectMessage(u"Registar ponuda"_s);
    m_window->openDocument();
    m_boxes.expectMessage(u"Registar ponuda"_s);
    m_window->openCalculation();
    // Still the one path from the row before: the calculation callback was not called for the
    // report.
    EXPECT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_boxes.messages().back().text,
              u"Uz ovu stavku nema spremljenog izračuna ni PDF dokumenta koji ga nosi."_s);
}

TEST_F(RegisterWindowTest, ExportsTheShownRowsAsACsvThatKeepsCroatianLetters) {
    m_window->table().sortByColumn(RegisterTableModel::Number, Qt::AscendingOrder);
    // Šimić and Škola, not Vrtić Zagreb, which was sent.
    m_window->status().setCurrentIndex(m_window->status().findText(u"u izradi"_s));
    // The name is given without an ending, yet the file is read back as "izvoz.csv": the export
    // adds it.
    m_dialogs.answer = m_folder.filePath(u"izvoz"_s);
    m_window->exportCsv();
    QFile file(m_folder.filePath(u"izvoz.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding. Its three
    // bytes are skipped before decoding, or they would stand before "Br.".
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 4); // the head, two rows, the empty end
    EXPECT_TRUE(lines[0].startsWith(u"Br.;Datum;Vrsta;Ponuda;Posao;Usluge;"_s));
    // Dates are written year first and amounts without grouping points, unlike in the table:
    // 1250,00 and not 1.250,00.
    EXPECT_TRUE(lines[1].startsWith(u"1;2024-01-10;izvještaj;;Kuća Šimić, Đakovo;Avisoko;0;;"
                                    u"1000,00;250,00;1250,00;€;u izradi;;"_s))
        << lines[1].toStdString();
    // A field holding the separator or a quote is put in quotes and its own quotes are doubled, so
    // the semicolon in the job's name does not start a new column.
    EXPECT_TRUE(lines[2].contains(u";\"Škola; \"\"Osijek\"\"\";"_s)) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].isEmpty());
}

} // namespace
} // namespace vesk
