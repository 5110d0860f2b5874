/*
 * Saves, reopens, edits and closes calculations through the real window and compares the result
 * with what was on screen before. The dialogs are scripted: m_dialogs.answer is the path a file
 * dialog returns, empty for a cancel, and an expected message box is queued with the number of its
 * answer before the action that raises it. A restart between saving and opening gives a fresh
 * session, so matching values must have come from the file. Some tests rewrite the saved JSON on
 * disk to stand for a change made outside the window.
 */
#include "AnsweringDialogs.h"
#include "WindowFixture.h"
#include "gui/window/JobFileBinding.h"
#include "session/CalcSession.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

class JobFileWindowTest : public WindowTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the scripted dialogs are in place by the
    // time SetUp runs.
    JobFileWindowTest() { m_fileDialogs = &m_dialogs; }

    void priceANamedBuildingDesign() {
        priceABuildingDesign();
        type(u"txtNaziv"_s, u"Kuca Kovac"_s);
    }
    // Saves through the menu and returns the path the program should have written: a name without
    // the extension, such as "plan", gets it added, and one that has it stays as given. The answer
    // is read again after the command, so the dialogs must leave it untouched.
    QString saved(const QString& name) {
        m_dialogs.answer = m_folder.filePath(name);
        choose(u"mnuDSpremi"_s);
        return m_dialogs.answer + (name.endsWith(u".vesk"_s) ? u""_s : u".vesk"_s);
    }
    void openFile(const QString& path) {
        m_dialogs.answer = path;
        choose(u"mnuDOtvori"_s);
    }
    QString amount() { return find<QLabel>(u"lblOdabir"_s)->text(); }
    // Rewrites the file's stored figures and its version.
    static void editFile(const QString& path, const std::function<void(QJsonArray&)>& edit,
                         const QString& version = QString()) {
        QFile file(path);
        // A failed ASSERT returns from the function, which GoogleTest allows only where the
        // function returns void.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        // value() hands out copies, so the edited array has to go back into results, and results
        // into root, before the file is written.
        QJsonObject results = root.value(u"rezultati"_s).toObject();
        QJsonArray figures = results.value(u"figures"_s).toArray();
        edit(figures);
        results.insert(u"figures"_s, figures);
        root.insert(u"rezultati"_s, results);
        // Without a version the file keeps its own, and the program then treats it as saved by
        // this version.
        if (!version.isEmpty()) {
            root.insert(u"program"_s, version);
        }
        // Opening for writing only truncates the file, so no tail of the older text is left
        // behind.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
    }

    AnsweringDialogs m_dialogs;
    // The folder and the files in it are deleted when the test object goes.
    QTemporaryDir m_folder;
};

TEST_F(JobFileWindowTest, ASavedCalculationOpensInAnotherWindowAsItWas) {
    priceANamedBuildingDesign();
    const QString path = saved(u"kovac"_s);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(window().windowTitle().endsWith(u" – kovac.vesk"_s))
        << window().windowTitle().toStdString();
    // A copy, to compare with once the restart has replaced the session.
    const WindowModel before = session().window();
    const QString shownAmount = amount();

    restart();
    // The new window's caption without a file is the base for the two captions checked below.
    const QString plainCaption = window().windowTitle();
    openFile(path);
    EXPECT_EQ(session().window().lblOdabir, before.lblOdabir);
    EXPECT_EQ(session().window().phaseRows, before.phaseRows);
    EXPECT_EQ(session().window().txtNaziv.text, before.txtNaziv.text);
    EXPECT_EQ(amount(), shownAmount);
    EXPECT_EQ(window().windowTitle(), plainCaption + u" – kovac.vesk"_s);
    EXPECT_EQ(m_program->jobFiles().recentFiles(), QStringList{path});

    type(u"txtNaziv"_s, u"Kuca Kovac i garaza"_s);
    EXPECT_EQ(window().windowTitle(), plainCaption + u" – kovac.vesk *"_s);

    // Closing a changed calculation asks; closing the question keeps the window.
    m_boxes.expectMessage(u"Spremanje izračuna"_s, kBoxClosed);
    EXPECT_FALSE(window().close());
    // Answer 0 saves and then closes, so the file read below holds the changed name.
    m_boxes.expectMessage(u"Spremanje izračuna"_s, 0);
    EXPECT_TRUE(window().close());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(u"Kuca Kovac i garaza"_s));
}

// The first save proposes the job's name, the service's heading while it has none.
TEST_F(JobFileWindowTest, TheFirstSaveProposesTheJobsName) {
    // A cancelled save leaves the calculation without a file, so the next save asks again and
    // records another proposal.
    m_dialogs.answer.clear(); // every dialog cancelled
    choose(u"mnuDSpremi"_s);
    priceABuildingDesign();
    choose(u"mnuDSpremi"_s);
    // Selected first, so that the typed name replaces whatever stands in the box.
    find<QLineEdit>(u"txtNaziv"_s)->selectAll();
    type(u"txtNaziv"_s, u"Kuca Kovac: garaza"_s);
    choose(u"mnuDSpremi"_s);
    QStringList proposed;
    for (const FileDialogRequest& request : m_dialogs.requests) {
        proposed << request.fileName;
    }
    // In order: the default with nothing priced, the service's heading, and the job's name with
    // its colon, which Windows does not allow in a file name, turned into an underscore.
    EXPECT_EQ(proposed, (QStringList{u"izracun.vesk"_s, u"ARHITEKTONSKI PROJEKT ZGRADE.vesk"_s,
                                     u"Kuca Kovac_ garaza.vesk"_s}));
}

// A file named on the command line or dropped on the window opens as "Otvori izračun…"
// opens it; a drag of anything else is refused, so the text boxes never take a file's name.
TEST_F(JobFileWindowTest, AFileFromOutsideOpensAsTheMenuItemOpensIt) {
    priceANamedBuildingDesign();
    const QString path = saved(u"kovac"_s);
    const WindowModel before = session().window();
    EXPECT_EQ(m_dialogs.requests.front().folder, qEnvironmentVariable("VESK_HOME"))
        << "the dialogs start in the documents' folder";

    restart();
    const QString current = QDir::currentPath();
    // The bare file name below is resolved against the current folder, as on a command line. That
    // folder belongs to the whole process, so it is put back before the checks.
    QDir::setCurrent(m_folder.path());
    m_program->jobFiles().openFromOutside(u"kovac.vesk"_s);
    QDir::setCurrent(current);
    EXPECT_EQ(session().window().lblOdabir, before.lblOdabir);
    // The recent list holds the full path although only the name was given.
    EXPECT_EQ(m_program->jobFiles().recentFiles(), QStringList{path});

    restart();
    // Carries the file both as a URL and as plain text, so a text box would have something to
    // insert if it handled the drop itself. The caller owns the result.
    auto dragged = [](const QString& file) {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file)});
        data->setText(file);
        return data;
    };
    for (QWidget* target : {static_cast<QWidget*>(&window()), find<QWidget>(u"txtPV"_s)}) {
        // The event holds only a pointer to the data, so the data is declared first and outlives
        // it.
        const std::unique_ptr<QMimeData> text(dragged(m_folder.filePath(u"popis.txt"_s)));
        QDragEnterEvent refused({10, 10}, Qt::CopyAction, text.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &refused);
        EXPECT_FALSE(target == &window() && refused.isAccepted());
        const std::unique_ptr<QMimeData> job(dragged(path));
        QDragEnterEvent taken({10, 10}, Qt::CopyAction, job.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target, &taken);
        EXPECT_TRUE(taken.isAccepted()) << target->objectName().toStdString();
    }
    const std::unique_ptr<QMimeData> job(dragged(path));
    QDropEvent drop({10, 10}, Qt::CopyAction, job.get(), Qt::LeftButton, {});
    QApplication::sendEvent(find<QWidget>(u"txtPV"_s), &drop);
    // Runs whatever the drop has posted before the results are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(session().window().lblOdabir, before.lblOdabir);
    EXPECT_EQ(session().window().txtNaziv.text, before.txtNaziv.text);
    // The box under the drop keeps its own text, so the file's name was not inserted.
    EXPECT_EQ(session().window().txtPV.text, before.txtPV.text);

    // A missing file raises a box and leaves the calculation as it was.
    m_boxes.expectMessage(u"Otvaranje izračuna"_s);
    m_program->jobFiles().openFromOutside(m_folder.filePath(u"nema.vesk"_s));
    EXPECT_EQ(session().window().lblOdabir, before.lblOdabir);
}

TEST_F(JobFileWindowTest, AnUnsavedCalculationClosesWithoutAQuestion) {
    priceANamedBuildingDesign();
    // No box is queued: a calculation never saved to a file closes at once, unlike a changed one
    // that has a file.
    EXPECT_TRUE(window().close());
}

TEST_F(JobFileWindowTest, ADamagedFileLeavesTheCalculationOnScreen) {
    priceANamedBuildingDesign();
    const QString path = m_folder.filePath(u"ostecen.vesk"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text breaks off after a comma, so it cannot be parsed as JSON.
    file.write("{\"format\": \"vesk-izracun\", \"shema\": 1, ");
    file.close();
    const WindowModel before = session().window();
    const QString caption = window().windowTitle();

    m_boxes.expectMessage(u"Otvaranje izračuna"_s);
    openFile(path);
    EXPECT_TRUE(m_boxes.messages().back().text.contains(u"oštećena"_s));
    // The whole model is compared, so a file applied in part would show up here.
    EXPECT_EQ(session().window(), before);
    EXPECT_EQ(window().windowTitle(), caption);
}

TEST_F(JobFileWindowTest, ChangedStoredFiguresAreShownAndTheUserChooses) {
    priceANamedBuildingDesign();
    const QString path = saved(u"izmijenjen.vesk"_s);
    const QString shownAmount = amount();
    editFile(path, [](QJsonArray& figures) {
        // Only the last figure is swapped, for one with the amount 1,00; the other figures and the
        // version stay as saved.
        figures.replace(figures.size() - 1, QJsonArray{u"Odabrani iznos"_s, u"1,00"_s});
    });

    restart();
    const WindowModel empty = session().window();
    m_boxes.expectMessage(u"Otvaranje izračuna"_s, 1);
    openFile(path);
    const QString question = m_boxes.messages().back().text;
    // A line of the box gives the name, the stored figure and the computed one, split by tabs:
    // here 1,00 from the file beside the amount shown before the restart.
    EXPECT_TRUE(question.contains(u"\nOdabrani iznos\t1,00\t"_s + shownAmount))
        << question.toStdString();
    EXPECT_TRUE(question.contains(u"mijenjana izvan programa"_s)) << "saved by this version";
    EXPECT_EQ(session().window(), empty) << "declined: nothing changes";

    // Answer 0 opens the file with the amount the program computes, not with the stored 1,00.
    m_boxes.expectMessage(u"Otvaranje izračuna"_s, 0);
    openFile(path);
    EXPECT_EQ(amount(), shownAmount);
}

// Ten thousand figures make a 500 KB file; the box lists a screenful, names how many more
// there are, fits the screen, and says which version saved them.
TEST_F(JobFileWindowTest, TenThousandDifferingFiguresMakeABoxThatFitsTheScreen) {
    priceANamedBuildingDesign();
    const QString path = saved(u"mnogo.vesk"_s);
    editFile(
        path,
        [](QJsonArray& figures) {
            for (int i = 0; i < 10'000; ++i) {
                figures.append(QJsonArray{u"Dodatak %1"_s.arg(i), u"9.057,25"_s});
            }
        },
        u"0.0.9"_s);

    restart();
    m_boxes.expectMessage(u"Otvaranje izračuna"_s, 1);
    openFile(path);
    const BoxRequest question = m_boxes.messages().back();
    EXPECT_TRUE(question.text.contains(u"spremila je inačica 0.0.9. Ova inačica programa "
                                       u"računa ga drukčije"_s));
    // These figures exist only in the file, so the column for the computed value, after the last
    // tab, is empty.
    EXPECT_TRUE(question.text.contains(u"\nDodatak 0\t9.057,25\t\n"_s)) << "the first ones";
    // 10,000 added figures less the 9985 left unlisted make 15 lines, which with the text around
    // them stay below 30 line breaks.
    EXPECT_TRUE(question.text.contains(u"\n… i još 9985\n"_s)) << question.text.toStdString();
    EXPECT_LT(question.text.count(u'\n'), 30);

    const QRect frame = frameOfShownBox(question);
    ASSERT_FALSE(frame.isEmpty());
    EXPECT_TRUE(window().screen()->availableGeometry().contains(frame))
        << frame.width() << "x" << frame.height();
}

// Another window saved the same file since this one did: Ctrl+S asks before it writes over
// what the other saved.
TEST_F(JobFileWindowTest, SavingOverAFileAnotherWindowSavedAsksFirst) {
    priceANamedBuildingDesign();
    const QString path = saved(u"zajednicki.vesk"_s);
    auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    auto otherWindowSaves = [&] {
        editFile(path, [](QJsonArray& figures) { figures.append(QJsonArray{u"x"_s, u"y"_s}); });
    };
    otherWindowSaves();
    // Read after the other save, so the comparisons below show that neither a cancel nor a save
    // under another name touches this file.
    const QByteArray theOthers = contents();
    type(u"txtNaziv"_s, u"Kuca Kovac i garaza"_s);

    // The test takes the three answers in turn: 1 cancels, 0 saves under another name through the
    // file dialog, and 2 writes over the file.
    m_boxes.expectMessage(u"Spremanje izračuna"_s, 1);
    choose(u"mnuDSpremi"_s);
    EXPECT_TRUE(
        m_boxes.messages().back().text.contains(u"promijenio je drugi prozor ili program"_s));
    EXPECT_EQ(contents(), theOthers) << "cancelled: the other window's save stays";
    EXPECT_TRUE(window().windowTitle().endsWith(u" *"_s));

    m_boxes.expectMessage(u"Spremanje izračuna"_s, 0);
    m_dialogs.answer = m_folder.filePath(u"moj.vesk"_s);
    choose(u"mnuDSpremi"_s);
    EXPECT_EQ(contents(), theOthers) << "saved under another name";
    EXPECT_TRUE(window().windowTitle().endsWith(u" – moj.vesk"_s));

    const QString mine = m_folder.filePath(u"moj.vesk"_s);
    // Puts a recognisable "x" figure into the file this window has just saved, so that its absence
    // later proves the overwrite.
    editFile(mine, [](QJsonArray& figures) { figures.append(QJsonArray{u"x"_s, u"y"_s}); });
    type(u"txtNaziv"_s, u"Kuca Kovac"_s);
    m_boxes.expectMessage(u"Spremanje izračuna"_s, 2);
    choose(u"mnuDSpremi"_s);
    QFile file(mine);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("\"x\"")) << "written over";
    EXPECT_FALSE(window().windowTitle().endsWith(u" *"_s));

    // The overwrite above is this window's own save, so the next one finds the file as it left it.
    type(u"txtNaziv"_s, u"Kuca Kovac i kuca"_s);
    choose(u"mnuDSpremi"_s); // its own file as it left it: no question
    EXPECT_TRUE(m_boxes.allAnswered());
}

// Enter held down on a finished calculation changes nothing, and the file keeps none of it;
// the Enter that computed a plan is kept, and the file opens to the same plan.
TEST_F(JobFileWindowTest, OnlyAnEnterThatComputesIsSaved) {
    choose(u"mnuPPZ"_s);
    type(u"txtPV"_s, u"20000"_s);
    for (int press = 0; press < 50; ++press) {
        QTest::keyClick(find<QWidget>(u"txtPV"_s), Qt::Key_Return);
    }
    window_driver::settle();
    click(u"lblOdabir"_s);
    for (int press = 0; press < 50; ++press) {
        QTest::keyClick(find<QWidget>(u"txtPV"_s), Qt::Key_Return);
    }
    window_driver::settle();
    const QString shownAmount = amount();
    // With an amount of 0 the last comparison would prove little, as a plan that failed to open
    // could show the same.
    ASSERT_NE(shownAmount, u"0"_s);
    const QString path = saved(u"plan"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file keeps the user's actions as an array under "radnje", and "radnja" gives the kind of
    // each.
    const QJsonArray actions =
        QJsonDocument::fromJson(file.readAll()).object().value(u"radnje"_s).toArray();
    int enters = 0;
    for (const QJsonValue& action : actions) {
        enters += action.toObject().value(u"radnja"_s).toString() == u"enter" ? 1 : 0;
    }
    // The two loops press Enter 100 times and one press is stored; the others changed nothing and
    // are left out of the file.
    EXPECT_EQ(enters, 1);

    restart();
    openFile(path);
    EXPECT_EQ(amount(), shownAmount);
}

} // namespace
} // namespace vesk::window_testing
