/*
 * Runs the commands that create, close and view offers on real files, with fakes for message boxes
 * and desktop. Adding a calculation extends the open offer's text file and updates m_documents,
 * the state shared by the steps of a test; closing shortens the file, adds the totals and resets
 * the counters. A message box has to be announced with expectMessage() before the command that
 * shows it. An open offer has 61 lines a calculation plus 61 more; closing keeps 60 a calculation
 * plus 45, or more if text would be lost, and adds 11.
 */
#include "documents/OfferCommands.h"

#include "CommandFixture.h"
#include "FileFixtures.h"
#include "documents/OfferFile.h"
#include "documents/OfferNumberLock.h"
#include "model/BoxPosition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

const QString kViewQuestion = u" Pregled upravo gotove ponude"_s;
// Answers are positions in the question's captions, "Da" first and "Ne" second.
constexpr int kYes = 0;
constexpr int kNo = 1;

QList<QByteArray> linesOf(const QString& path) {
    return fileLines(fileBytes(path));
}

// Successive add() calls go into the same offer because m_documents lives for the whole test; a
// second window needs a DocumentState of its own.
class Offers : public CommandTest {
protected:
    std::optional<QString> add(Calculation c) {
        return createOffer(m_context, c.state, m_documents);
    }
    // Announces the view question first, so it fits only a close that gets that far; tests of
    // refused or failed closes call closeOffer() directly. Offers in euro pass a euro calculation
    // in place of the default in kuna.
    std::optional<QString> close(int answer = kNo, const Calculation& c = buildingDesign()) {
        m_boxes.expectMessage(kViewQuestion, answer);
        return closeOffer(m_context, c.state, m_documents);
    }
    QString offer(int number) const {
        return QDir(offers()).filePath(u"ponuda br %1.txt"_s.arg(number));
    }
};

// The refusal comes before anything is created, so even the offers folder must be missing.
TEST_F(Offers, WithNoChosenAmountAsksForNormHoursUnderTheStoreButton) {
    m_boxes.expectMessage(u" Nema norma sati"_s);
    EXPECT_FALSE(add(withChosenAmount(buildingDesign(), u"0"_s)));
    EXPECT_EQ(m_boxes.messages().back().x, belowButton(m_geometry, 13).x);
    EXPECT_EQ(m_documents.offerCalcCount, 0);
    EXPECT_FALSE(QFileInfo::exists(offers()));
}

TEST_F(Offers, OneCalculationFillsTwoPagesAndClosingKeeps105LinesAndTheTotals) {
    EXPECT_EQ(add(buildingDesign()), offer(1));
    EXPECT_EQ(m_documents.offerName, u"ponuda br 1"_s);
    EXPECT_EQ(m_documents.lastDocumentPath, offer(1));
    EXPECT_EQ(m_documents.offerTotal, 32900);
    const QList<QByteArray> open = linesOf(offer(1));
    ASSERT_EQ(open.size(), 122);
    EXPECT_EQ(open[10], QByteArray(33, ' ') + "P o n u d a");
    // The job name in capitals, in code page 1250. The literal is split after \xC6 and \xD0
    // because a following "A" would be read as one more hex digit.
    EXPECT_EQ(open[13].trimmed(), QByteArray("KU\xC6"
                                             "A \x8AIMI\xC6, \xD0"
                                             "AKOVO"));
    EXPECT_TRUE(open[64].isEmpty());
    EXPECT_EQ(open[65].trimmed(), QByteArray("ARHITEKTONSKI PROJEKT ZGRADE"));

    EXPECT_EQ(close(kNo), offer(1));
    const QList<QByteArray> closed = linesOf(offer(1));
    EXPECT_EQ(closed.size(), 105 + 11);
    EXPECT_EQ(closed.mid(0, 105), open.mid(0, 105));
    EXPECT_TRUE(matchesGolden(fileBytes(offer(1)), u"offer-one-calculation.txt"_s));

    const BoxRequest& question = m_boxes.messages().back();
    EXPECT_EQ(question.text, u"ponuda br 1\r\nje završena i pohranjena\r\n"
                             u"Želite li ju pregledati i ispisati odmah?"_s);
    EXPECT_EQ(question.captions, (QStringList{u"Da"_s, u"Ne"_s}));
    EXPECT_EQ(question.x, m_geometry.windowLeft() + divideTwips(m_geometry.windowWidth(), 3));
    EXPECT_EQ(question.y, m_geometry.windowTop() + divideTwips(m_geometry.windowHeight(), 10));
    EXPECT_TRUE(m_desktop.opened.isEmpty()) << "answered Ne";

    // Closing clears the counters and the last document path, yet viewOffer() can still find the
    // closed file.
    EXPECT_FALSE(m_documents.offerStarted);
    EXPECT_EQ(m_documents.offerCalcCount, 0);
    EXPECT_EQ(m_documents.offerTotal, 0);
    EXPECT_TRUE(m_documents.lastDocumentPath.isEmpty());
    EXPECT_TRUE(viewOffer(m_context, m_documents)) << "the closed offer can still be viewed";
    EXPECT_EQ(m_desktop.opened, QStringList{offer(1)});
}

TEST_F(Offers, TwoCalculationsStartTheSecondPageAtLine123AndClosingKeeps165) {
    ASSERT_TRUE(add(buildingDesign()));
    ASSERT_TRUE(add(consultingArchitects()));
    const QList<QByteArray> open = linesOf(offer(1));
    ASSERT_EQ(open.size(), 183);
    for (int line = 123; line <= 126; ++line) {
        EXPECT_TRUE(open[line - 1].isEmpty()) << "line " << line;
    }
    EXPECT_EQ(open[126].trimmed(), QByteArray("TEHNI\xC8KO SAVJETOVANJE INVESTITORA - arhitekti"));

    EXPECT_EQ(close(kYes), offer(1));
    EXPECT_EQ(linesOf(offer(1)).size(), 165 + 11);
    EXPECT_EQ(linesOf(offer(1)).mid(0, 165), open.mid(0, 165));
    EXPECT_TRUE(matchesGolden(fileBytes(offer(1)), u"offer-two-calculations.txt"_s));
    EXPECT_EQ(m_desktop.opened, QStringList{offer(1)}) << "answered Da";
}

// The offer's sum is the sum of its calculations as they show, to the cent.
TEST_F(Offers, TotalsAddTheCalculationsToTheCentAndShowTheTax) {
    ASSERT_TRUE(add(withChosenAmount(consultingArchitects(), u"1.000,40"_s)));
    EXPECT_EQ(m_documents.offerTotal, 1000.4);
    ASSERT_TRUE(add(withChosenAmount(consultingArchitects(), u"2.000,60"_s)));
    EXPECT_EQ(m_documents.offerTotal, 3001);
    ASSERT_TRUE(close());
    const QList<QByteArray> lines = linesOf(offer(1));
    // Sum, VAT and grand total are the seventh, sixth and fifth lines from the end. Their padding
    // differs so that each ends in column 59: 17 + 34 + 8 characters for the first.
    const QList<QByteArray> totals = lines.mid(lines.size() - 7, 3);
    EXPECT_EQ(totals, (QList<QByteArray>{
                          "  U K U P N O: kn" + QByteArray(34, ' ') + "3.001,00",
                          "  PDV 25 %: kn" + QByteArray(39, ' ') + "750,25",
                          "  S V E U K U P N O: kn" + QByteArray(28, ' ') + "3.751,25",
                      }));
}

// "€" is byte 0x80 of code page 1250, where a kuna offer writes "kn".
TEST_F(Offers, AnOfferInEuroWritesTheEuroSign) {
    ASSERT_TRUE(add(euroConsultingArchitects()));
    ASSERT_TRUE(add(euroConsultingArchitects()));
    EXPECT_EQ(m_documents.offerTotal, 21385);
    ASSERT_TRUE(close(kNo, euroConsultingArchitects()));
    const QByteArray bytes = fileBytes(offer(1));
    EXPECT_TRUE(bytes.contains("  U K U P N O: \x80"));
    EXPECT_FALSE(bytes.contains(" kn"));
    EXPECT_TRUE(matchesGolden(bytes, u"offer-euro.txt"_s));
}

// The totals of an offer are one sum; a calculation in the other currency waits for the next.
TEST_F(Offers, HoldOneCurrencyUntilClosed) {
    ASSERT_TRUE(add(euroConsultingArchitects()));
    m_boxes.expectMessage(u" Ponuda u drugoj valuti"_s);
    // The refusal must leave count, total and file untouched, so that the offer can still be
    // closed in its own currency.
    EXPECT_FALSE(add(consultingArchitects()));
    const BoxRequest& refusal = m_boxes.messages().back();
    EXPECT_TRUE(refusal.text.contains(u"u valuti €, a ovaj izračun u valuti kn"_s));
    EXPECT_EQ(refusal.x, belowButton(m_geometry, 13).x);
    EXPECT_EQ(m_documents.offerCalcCount, 1);
    EXPECT_EQ(m_documents.offerTotal, 10692.5);
    EXPECT_EQ(linesOf(offer(1)).size(), 122) << "the offer's file is left as it was";

    ASSERT_TRUE(close(kNo, euroConsultingArchitects()));
    EXPECT_EQ(add(consultingArchitects()), offer(2)) << "a new offer takes the kuna calculation";
}

// Three times 900,000,000 is 2,700,000,000, above the 2,147,483,647 a signed 32-bit integer holds.
// With 25 percent VAT it becomes 3,375,000,000.
TEST_F(Offers, LargeCalculationsSumBeyondThirtyTwoBits) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(add(withChosenAmount(consultingArchitects(), u"900.000.000,00"_s)));
    }
    EXPECT_EQ(m_documents.offerTotal, 2'700'000'000LL);
    ASSERT_TRUE(close());
    const QList<QByteArray> lines = linesOf(offer(1));
    EXPECT_TRUE(lines[lines.size() - 7].endsWith(" 2.700.000.000,00"));
    EXPECT_TRUE(lines[lines.size() - 5].endsWith(" 3.375.000.000,00"));
}

TEST_F(Offers, NumbersFollowTheFolderContents) {
    createFile(offer(1));
    createFile(offer(2));
    EXPECT_EQ(add(buildingDesign()), offer(3));
}

// Counting the files and adding one would give 2, which is taken. The gap at 1 is not filled
// either.
TEST_F(Offers, WithOnlyOfferTwoPresentTheNextIsThree) {
    createFile(offer(2));
    EXPECT_EQ(add(buildingDesign()), offer(3));
}

// Nothing of the first offer is carried over: the total is 235 x 100 = 23500 and the new file has
// the 122 lines of a single calculation. The closed one stays at 105 + 11 = 116.
TEST_F(Offers, AfterClosingACreateStartsANewOfferFromZero) {
    ASSERT_TRUE(add(buildingDesign()));
    ASSERT_TRUE(close());
    EXPECT_EQ(add(consultingArchitects()), offer(2));
    EXPECT_EQ(m_documents.offerCalcCount, 1);
    EXPECT_EQ(m_documents.offerTotal, 23500);
    EXPECT_EQ(linesOf(offer(2)).size(), 122);
    EXPECT_EQ(linesOf(offer(1)).size(), 116) << "the closed offer is left alone";
}

TEST_F(Offers, ClosingWithNoOpenOfferChangesAndWritesNothing) {
    Calculation c = buildingDesign();
    // First a window that has had no offer at all; the second half repeats the attempt after a
    // close, when the file and the names kept in the state must not change.
    EXPECT_FALSE(closeOffer(m_context, c.state, m_documents));
    EXPECT_FALSE(QFileInfo::exists(offers()));
    EXPECT_EQ(m_boxes.notes().back(), u"Nema otvorene ponude, pa nema što zatvoriti."_s);

    ASSERT_TRUE(add(buildingDesign()));
    ASSERT_TRUE(close());
    const QByteArray closed = fileBytes(offer(1));
    const DocumentState before = m_documents;
    EXPECT_FALSE(closeOffer(m_context, c.state, m_documents));
    EXPECT_EQ(fileBytes(offer(1)), closed);
    EXPECT_EQ(filesIn(offers()), QStringList{u"ponuda br 1.txt"_s});
    EXPECT_EQ(m_documents.offerPath, before.offerPath);
    EXPECT_EQ(m_documents.offerName, before.offerName);
    EXPECT_EQ(m_documents.lastDocumentPath, before.lastDocumentPath);
}

// Twenty pages of 61 lines lose 36 lines to the cut, more than the padding of a long page.
TEST_F(Offers, TwentyCalculationsCloseWithoutCuttingTheLastOne) {
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(add(i % 2 == 0 ? electricalDesign() : buildingDesign()));
    }
    ASSERT_EQ(linesOf(offer(1)).size(), 20 * 61 + 61);
    ASSERT_TRUE(close());
    const QList<QByteArray> lines = linesOf(offer(1));
    // The plain cut would fall at 20 x 60 + 45 = 1245 of 1281 lines. The three lines before the 11
    // closing ones show that the last calculation still ends with its own total.
    const QList<QByteArray> lastPage = lines.mid(lines.size() - 11 - 3, 3);
    EXPECT_TRUE(lastPage[0].isEmpty());
    EXPECT_TRUE(lastPage[1].startsWith("  PDV 25 %: kn"));
    EXPECT_TRUE(lastPage[2].startsWith("  U K U P N O: kn"));
    EXPECT_TRUE(matchesGolden(fileBytes(offer(1)), u"offer-twenty-calculations.txt"_s));
}

// The folder cannot be created, so the page has nowhere to go, and count, start flag and name must
// stay unset.
TEST_F(Offers, AFailedAddLeavesTheOfferAsItWas) {
    createFile(offers()); // a regular file where the folder belongs
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_FALSE(add(buildingDesign()));
    EXPECT_EQ(m_documents.offerCalcCount, 0);
    EXPECT_FALSE(m_documents.offerStarted);
    EXPECT_TRUE(m_documents.offerName.isEmpty());
}

TEST_F(Offers, AFailedCloseKeepsTheOfferOpen) {
    ASSERT_TRUE(add(buildingDesign()));
    // Removing the file makes the close fail with ENOENT, which the box shows as a number and a
    // text. The offer stays started with its one calculation, so closing has not discarded it.
    QFile::remove(offer(1));
    Calculation c = buildingDesign();
    m_boxes.expectMessage(u"Vesk"_s);
    EXPECT_FALSE(closeOffer(m_context, c.state, m_documents));
    EXPECT_EQ(m_boxes.messages().back().text,
              QString::number(ENOENT) + u" Datoteka ili mapa ne postoji"_s);
    EXPECT_TRUE(m_documents.offerStarted);
    EXPECT_EQ(m_documents.offerCalcCount, 1);
}

TEST_F(Offers, EachStepSaysInTheStatusLineWhereTheOfferIs) {
    ASSERT_TRUE(add(buildingDesign()));
    ASSERT_TRUE(close());
    EXPECT_EQ(m_boxes.notes(),
              (std::vector<QString>{u"Izračun je dodan u ponudu "_s + offer(1),
                                    u"Ponuda je zatvorena i pohranjena u "_s + offer(1)}));
}

// Both windows' offers moved out of "Ponude": the folder counts nothing, yet number 1 is the
// first window's while its offer is open.
TEST_F(Offers, ANumberAnotherWindowHoldsOpenIsNeverGivenOut) {
    ASSERT_EQ(add(buildingDesign()), offer(1));
    QDir().mkpath(programFolder() + u"/moved"_s);
    // With the file gone from the folder, nothing there shows that number 1 is in use; the open
    // offer itself has to hold it.
    ASSERT_TRUE(QFile::rename(offer(1), programFolder() + u"/moved/1.txt"_s));

    // A second state on the same context plays the other window.
    DocumentState secondWindow;
    Calculation c = consultingArchitects();
    EXPECT_EQ(createOffer(m_context, c.state, secondWindow), offer(2));
    ASSERT_TRUE(QFile::rename(offer(2), programFolder() + u"/moved/2.txt"_s));
    EXPECT_EQ(add(buildingDesign()), offer(1)) << "the first window goes on with its own offer";
    EXPECT_EQ(createOffer(m_context, c.state, secondWindow), offer(2));

    EXPECT_TRUE(offerNumberHeld(offers(), 1));
    ASSERT_TRUE(close());
    EXPECT_FALSE(offerNumberHeld(offers(), 1)) << "a closed offer frees its number";
    EXPECT_TRUE(offerNumberHeld(offers(), 2));
}

// The child takes the lock and ends through _exit(), which runs no destructors, as in a crash. The
// lock file therefore stays on disk while its owner is gone.
TEST_F(Offers, TheNumberOfAWindowThatDiedIsFreeAgain) {
    QDir().mkpath(offers());
    const pid_t child = ::fork();
    if (child == 0) {
        const OfferNumberLock held = holdOfferNumber(offers(), 1);
        ::_exit(held ? 0 : 1); // dies holding it
    }
    // Waiting ensures the owner has ended before the number is checked, and exit code 0 tells that
    // it really held the lock.
    int status = 1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The leftover file must exist, or the next check would prove nothing.
    ASSERT_TRUE(QFileInfo::exists(offers() + u"/.ponuda br 1.lock"_s));
    EXPECT_FALSE(offerNumberHeld(offers(), 1));
    EXPECT_EQ(add(buildingDesign()), offer(1));
}

TEST_F(Offers, AViewThatOpensNothingSaysWhyUnderItsButton) {
    ASSERT_TRUE(add(buildingDesign()));
    m_positioned.setPressedButton(16);
    m_desktop.opens = false;
    m_boxes.expectMessage(u" Nema programa za uvid"_s);
    EXPECT_FALSE(viewOffer(m_context, m_documents));
    EXPECT_EQ(m_boxes.messages().back().x, belowButton(m_geometry, 16).x);
    EXPECT_EQ(m_boxes.messages().back().y, belowButton(m_geometry, 16).y);
}

TEST_F(Offers, ViewWithNoOfferSaysItIsGone) {
    m_positioned.setPressedButton(16);
    m_boxes.expectMessage(u" Datoteka nije za uvid"_s);
    EXPECT_FALSE(viewOffer(m_context, m_documents));
    EXPECT_EQ(m_boxes.messages().back().x, belowButton(m_geometry, 16).x);
}

TEST(CutOffer, KeepsSixtyLinesACalculationAndFortyFiveButNeverALineWithText) {
    struct Case {
        const char* name;
        int lines;
        int lastText; // 1-based line of the last text
        int calcCount;
        int kept;
    };
    const Case cases[] = {
        {"one calculation", 122, 92, 1, 105},
        {"two calculations", 183, 153, 2, 165},
        {"text ends exactly at the cut", 183, 165, 2, 165},
        {"text beyond the cut", 183, 170, 2, 170},
        {"fewer lines than the cut", 90, 60, 1, 90},
    };
    for (const Case& c : cases) {
        QByteArray file;
        for (int line = 1; line <= c.lines; ++line) {
            // Blank lines alternate between empty and two spaces, so a line of spaces has to count
            // as blank too.
            file += (line == c.lastText ? QByteArray("text") : QByteArray(line % 2 ? "" : "  "));
            file += "\r\n";
        }
        EXPECT_EQ(fileLines(cutOffer(file, c.calcCount)).size(), c.kept) << c.name;
    }
}

} // namespace
} // namespace vesk
