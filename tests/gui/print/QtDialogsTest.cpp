/*
 * Drives the real file and printer dialogs without a user. A modal dialog blocks its caller, so
 * each test first sets a timer with whenDialogShows() and then opens the dialog. The timer fires
 * inside the dialog's own event loop, notes what it shows, fills it in and closes it. Only then
 * does the blocked call return, and the test compares the notes and the result.
 */
#include "QtPrinters.h"
#include "documents/print/FileChoice.h"
#include "gui/print/QtFileDialogs.h"
#include "gui/print/QtPrinterChooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// The printer dialog and the file dialogs offscreen, answered from a timer once they show.
namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// Runs `answer` on the modal dialog once it shows; the answer must close it.
void whenDialogShows(std::function<void(QDialog*)> answer, int attempts = 300) {
    // Tries again every 10 ms with one attempt less, so by default it waits about three seconds
    // for the dialog and then gives up. It has to be called before the dialog opens, since the
    // call that opens it does not return until it is closed.
    QTimer::singleShot(10, [answer = std::move(answer), attempts] {
        // The cast of a null pointer is null too, so no modal widget yet and a widget of another
        // kind both lead to another try.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            if (attempts > 0) {
                whenDialogShows(answer, attempts - 1);
            }
            return;
        }
        answer(dialog);
    });
}

TEST(QtFileDialogs, FiltersKeepTheirDescriptionsAndAllFilesMeansEveryFile) {
    struct Case {
        FileFilter filter;
        QString name;
    };
    // Qt splits the patterns in the brackets at blanks, so "*.txt;*.htm" becomes "*.txt *.htm".
    // "*.*" becomes "*" to include files without a period in their names. In the last case the
    // bracket is never closed, and the name still ends with a complete pattern.
    const Case cases[] = {
        {{u"Text Files (*.txt)"_s, u"*.txt"_s}, u"Text Files (*.txt)"_s},
        {{u"All Files (*.*)"_s, u"*.*"_s}, u"All Files (*)"_s},
        {{u"Documents (*.txt;*.htm)"_s, u"*.txt;*.htm"_s}, u"Documents (*.txt *.htm)"_s},
        {{u"Text (*.txt"_s, u"*.txt"_s}, u"Text (*.txt)"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtFileDialogs::nameFilters({c.filter}), QStringList{c.name});
    }
}

class FileDialogTest : public ::testing::Test {
protected:
    QString choose(const QString& mode) {
        return chooseFile(m_dialogs, mode, m_start, kTextFileFilter, m_folder.path());
    }

    QTemporaryDir m_folder;
    // Folders whose names carry periods.
    const QString m_start = m_folder.filePath(u"v1.2.stari/Ispisi/"_s);
    QWidget m_owner;
    QtFileDialogs m_dialogs{&m_owner};
};

TEST_F(FileDialogTest, OpenStartsInTheFolderWithTheFiltersAndGivesTheChosenPath) {
    // The folder must exist for the dialog to start in it.
    ASSERT_TRUE(QDir().mkpath(m_start));
    const QString picked = m_start + u"ponuda br 1.txt"_s;
    QFile file(picked);
    // Opening for writing creates an empty file, because an open dialog accepts only a file that
    // exists.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString title;
    QString folder;
    QStringList filters;
    QString selected;
    bool opens = false;
    whenDialogShows([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        title = files->windowTitle();
        folder = files->directory().absolutePath();
        filters = files->nameFilters();
        selected = files->selectedNameFilter();
        opens = files->acceptMode() == QFileDialog::AcceptOpen;
        files->selectFile(picked);
        // QFileDialog declares accept() as protected; through QDialog it is public, and the
        // virtual call still runs the file dialog's own version.
        static_cast<QDialog*>(files)->accept();
    });
    // The notes are written by reference while choose() waits, so they are filled in by the time
    // it returns.
    EXPECT_EQ(choose(u"Open"_s), picked);
    EXPECT_EQ(title, u"Open"_s);
    EXPECT_EQ(folder, QDir(m_start).absolutePath());
    // The filter for all files is written "*.*" for the program and shows up here in Qt's form.
    EXPECT_EQ(filters, (QStringList{u"Text Files (*.txt)"_s, u"All Files (*)"_s}));
    EXPECT_EQ(selected, u"Text Files (*.txt)"_s);
    EXPECT_TRUE(opens);
}

TEST_F(FileDialogTest, ACancelledDialogGivesNothingAndSaveIsTitledSave) {
    QString title;
    bool saves = false;
    whenDialogShows([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        title = files->windowTitle();
        saves = files->acceptMode() == QFileDialog::AcceptSave;
        files->reject();
    });
    // The mode is given in small letters and still gives a save dialog with the title "Save".
    EXPECT_TRUE(choose(u"save"_s).isEmpty());
    EXPECT_EQ(title, u"Save"_s);
    EXPECT_TRUE(saves);
}

class PrinterDialogTest : public ::testing::Test {
protected:
    // The file the dialog offers, then the one typed into it before it is closed.
    QString answer(bool accept, const QString& typed = {}) {
        QString offered;
        whenDialogShows([&](QDialog* dialog) {
            ASSERT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
            // The field is looked up by the object name Qt's own print dialog gives it.
            auto* file = dialog->findChild<QLineEdit*>(u"filename"_s);
            ASSERT_NE(file, nullptr) << "no printer installed: the dialog prints to a PDF file";
            // The offered name is read before the typed one replaces it.
            offered = file->text();
            if (!typed.isEmpty()) {
                file->setText(typed);
            }
            accept ? dialog->accept() : dialog->reject();
        });
        // Blocks until the timer has closed the dialog, so both the choice and the offered name
        // are set when answer() returns.
        m_choice = m_chooser.choosePrinter();
        return offered;
    }

    QTemporaryDir m_folder;
    QWidget m_owner;
    QPrinter m_printer{QPrinter::HighResolution};
    QtPrinterChooser m_chooser{m_printer, &m_owner};
    PrinterChoice m_choice = PrinterChoice::Cancelled;
};

TEST_F(PrinterDialogTest, AConfirmedChoiceStaysTheProgramsPrinterACancelledOneChangesNothing) {
    // An orientation other than the usual portrait, so the check below can tell whether the dialog
    // changed it.
    m_printer.setPageOrientation(QPageLayout::Landscape);
    const QString first = m_folder.filePath(u"prvi.pdf"_s);
    const QString offered = answer(true, first);
    EXPECT_TRUE(offered.endsWith(u"Vesk.pdf"_s)) << offered.toStdString();
    EXPECT_EQ(m_choice, PrinterChoice::Confirmed);
    EXPECT_EQ(m_printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(m_printer.outputFileName(), first);
    EXPECT_EQ(m_printer.pageLayout().orientation(), QPageLayout::Landscape)
        << "the dialog's orientation is not taken over";

    // The dialog offers the file confirmed before. The name typed this time is dropped with the
    // cancel, so the printer keeps the first one.
    EXPECT_EQ(answer(false, m_folder.filePath(u"drugi.pdf"_s)), first);
    EXPECT_EQ(m_choice, PrinterChoice::Cancelled);
    EXPECT_EQ(m_printer.outputFileName(), first);

    EXPECT_EQ(answer(true), first) << "the next print asks again with the printer kept";
    EXPECT_EQ(m_choice, PrinterChoice::Confirmed);
}

} // namespace
} // namespace vesk
