#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "KilledWrite.h"
#include "PrintFixture.h"
#include "SmallDisk.h"
#include "UnwritableFolder.h"
#include "documents/OfferCommands.h"
#include "documents/ReportCommands.h"
#include "documents/print/WindowSnapshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <vector>

// Every document command against every fault: the earlier file must stay byte for byte as it
// was, the user must be told why the write failed, the command must not count the document as
// stored, and once the fault is gone the same command must write the whole document.
namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

const QString kOverwriteTitle = u" Natpisati ili stvoriti novu datoteku"_s;
const QString kViewQuestion = u" Pregled upravo gotove ponude"_s;
constexpr int kOverwrite = 0;
constexpr int kNo = 1;

// A window snapshot of the window's starting size at 24 bits a pixel.
constexpr qsizetype kSnapshotBytes = 54 + 800 * 600 * 3;
constexpr rlim_t kSmallLimit = 256; // above a lock file, below every document
constexpr qint64 kSmallDiskBytes = qint64{4} * 1024 * 1024;

enum class Document {
    Report,     // the report stored over an earlier one of the same name ("Na&tpiši")
    OfferAdd,   // a second calculation added to the open offer
    OfferClose, // the open offer closed
    Snapshot,   // the window snapshot stored over an earlier one
};

enum class Fault {
    FileTooLarge,     // writes past a few hundred bytes fail with EFBIG
    DiskFull,         // a disk with no block left, ENOSPC
    ReadOnlyFolder,   // the document's folder refuses new files
    KilledAtStart,    // the program killed after the first bytes of the new file
    KilledHalfway,    // ... after half of them
    KilledAtLastByte, // ... one byte short of the whole file
    KilledAtRename,   // ... with the new file whole and linked, before it replaces the target
};

enum class Expect { Stored, Failed, Killed };

const char* const kDocumentNames[] = {"Report", "OfferAdd", "OfferClose", "Snapshot"};
const char* const kFaultNames[] = {"FileTooLarge",  "DiskFull",      "ReadOnlyFolder",
                                   "KilledAtStart", "KilledHalfway", "KilledAtLastByte",
                                   "KilledAtRename"};

void PrintTo(Document document, std::ostream* out) {
    *out << kDocumentNames[static_cast<int>(document)];
}
void PrintTo(Fault fault, std::ostream* out) {
    *out << kFaultNames[static_cast<int>(fault)];
}

QByteArray bitmap(qsizetype size, char fill) {
    QByteArray bmp(size, fill);
    bmp[0] = 'B';
    bmp[1] = 'M';
    return bmp;
}

// Equal bytes, or where they first differ: documents are too long to print whole.
::testing::AssertionResult sameBytes(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
        ++at;
    }
    return ::testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                         << " were expected, differing from byte " << at;
}

// The names a temporary file beside `target` gets: the target's name and six characters.
QRegularExpression temporaryOf(const QString& target) {
    return QRegularExpression(u"^"_s + QRegularExpression::escape(QFileInfo(target).fileName()) +
                              u"\\.\\w{6}$"_s);
}

bool sameState(const DocumentState& a, const DocumentState& b) {
    return a.lastDocumentPath == b.lastDocumentPath && a.offerName == b.offerName &&
           a.offerPath == b.offerPath && a.offerStarted == b.offerStarted &&
           a.offerCalcCount == b.offerCalcCount && a.offerTotal == b.offerTotal;
}

// One document command, run over an earlier document of its own.
class DocumentCommand : public PrintTest {
protected:
    virtual Document document() const = 0;
    bool locksItsFolder() const { return document() != Document::Snapshot; }

    QString folder() const {
        const bool offer = document() == Document::OfferAdd || document() == Document::OfferClose;
        return offer ? offerFolder(m_context.programFolder) : reportFolder(m_context.programFolder);
    }

    // Writes the earlier document and returns its path, which the command under test replaces.
    QString writeEarlier() {
        switch (document()) {
        case Document::Report: {
            Calculation c = consultingArchitects();
            const auto path = storeReport(m_context, c.state, m_documents);
            m_documents.lastDocumentPath.clear(); // so that a wrongly counted store shows
            return path.value_or(QString());
        }
        case Document::OfferAdd:
        case Document::OfferClose: {
            Calculation c = buildingDesign();
            const auto path = createOffer(m_context, c.state, m_documents);
            m_documents.lastDocumentPath.clear();
            return path.value_or(QString());
        }
        case Document::Snapshot:
            m_capture.picture.bmp = bitmap(qsizetype{64} * 1024, 'e');
            return takeWindowSnapshot(m_context, m_devices, m_state, true)
                       ? snapshotPath(m_context.programFolder, m_state)
                       : QString();
        }
        return {};
    }

    // The command that replaces the earlier document, answering the boxes it shows on the way.
    // True when the command counts the document as stored.
    bool replace(Expect expect) {
        const auto failureBox = [&] {
            if (expect == Expect::Failed) {
                m_boxes.expectMessage(u"Vesk"_s);
            }
        };
        switch (document()) {
        case Document::Report: {
            Calculation c = withChosenAmount(consultingArchitects(), u"30.000,00"_s);
            m_boxes.expectMessage(kOverwriteTitle, kOverwrite);
            failureBox();
            return storeReport(m_context, c.state, m_documents).has_value();
        }
        case Document::OfferAdd: {
            Calculation c = consultingArchitects();
            failureBox();
            return createOffer(m_context, c.state, m_documents).has_value();
        }
        case Document::OfferClose: {
            Calculation c = buildingDesign();
            if (expect == Expect::Stored) {
                m_boxes.expectMessage(kViewQuestion, kNo);
            }
            failureBox();
            return closeOffer(m_context, c.state, m_documents).has_value();
        }
        case Document::Snapshot:
            m_capture.picture.bmp = bitmap(kSnapshotBytes, 'n');
            failureBox();
            return takeWindowSnapshot(m_context, m_devices, m_state, true);
        }
        return false;
    }

    // What the command writes when nothing goes wrong, from the same steps in a program
    // folder of their own.
    struct Rehearsal {
        QByteArray bytes;
        QStringList files;
    };
    Rehearsal rehearse() {
        QTemporaryDir elsewhere;
        m_context.programFolder = elsewhere.path();
        const QString target = writeEarlier();
        EXPECT_TRUE(replace(Expect::Stored)) << "the command stores when nothing goes wrong";
        Rehearsal rehearsal{fileBytes(target), filesIn(folder())};
        m_context.programFolder = programFolder();
        m_documents = DocumentState();
        return rehearsal;
    }

    CalcState m_state = buildingDesign().state;
};

class DocumentFaults : public DocumentCommand,
                       public ::testing::WithParamInterface<std::tuple<Document, Fault>> {
protected:
    Document document() const override { return std::get<0>(GetParam()); }
    Fault fault() const { return std::get<1>(GetParam()); }

    // The system's error number the failure box starts with.
    int toldErrorNumber() const {
        if (m_boxes.messages().empty()) {
            return -1;
        }
        bool isNumber = false;
        const int number = m_boxes.messages().back().text.section(u' ', 0, 0).toInt(&isNumber);
        return isNumber ? number : -1;
    }
};

TEST_P(DocumentFaults, KeepTheEarlierFileAndCountNothingAsStored) {
    const Rehearsal replacement = rehearse();
    ASSERT_FALSE(replacement.bytes.isEmpty());

    std::optional<SmallDisk> disk;
    if (fault() == Fault::DiskFull) {
        disk.emplace(programFolder(), kSmallDiskBytes);
        if (!disk->mounted()) {
            GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
        }
    }
    const QString target = writeEarlier();
    ASSERT_FALSE(target.isEmpty());
    const QByteArray earlier = fileBytes(target);
    ASSERT_FALSE(earlier.isEmpty());
    ASSERT_NE(earlier, replacement.bytes);
    const QStringList earlierFiles = filesIn(folder());
    const DocumentState before = m_documents;
    const int boxesBefore = m_boxes.boxCount();

    std::optional<bool> stored;
    QStringList temporaries;
    std::vector<int> toldErrors;
    switch (fault()) {
    case Fault::FileTooLarge: {
        const FileSizeLimit limit(kSmallLimit);
        stored = replace(Expect::Failed);
        toldErrors = {EFBIG};
        break;
    }
    case Fault::DiskFull:
        ASSERT_TRUE(disk->fill());
        stored = replace(Expect::Failed);
        disk->release();
        toldErrors = {ENOSPC};
        break;
    case Fault::ReadOnlyFolder: {
        const UnwritableFolder readOnly(folder());
        if (!readOnly.holds()) {
            GTEST_SKIP() << "this system lets the tests write into any folder";
        }
        stored = replace(Expect::Failed);
        toldErrors = {EACCES, EPERM, EROFS};
        break;
    }
    case Fault::KilledAtStart:
    case Fault::KilledHalfway:
    case Fault::KilledAtLastByte: {
        const qsizetype whole = replacement.bytes.size();
        const qsizetype mark = fault() == Fault::KilledAtStart   ? qsizetype{kSmallLimit}
                               : fault() == Fault::KilledHalfway ? whole / 2
                                                                 : whole - 1;
        EXPECT_EQ(killWhenAFileReaches(static_cast<rlim_t>(mark), [&] { replace(Expect::Killed); }),
                  KillOutcome::Killed);
        break;
    }
    case Fault::KilledAtRename: {
        const KillOutcome outcome = killAtRename([&] { replace(Expect::Killed); });
        if (outcome == KillOutcome::DiedOtherwise) {
            GTEST_SKIP() << "this system cannot stop a process at a rename";
        }
        EXPECT_EQ(outcome, KillOutcome::Killed);
        break;
    }
    }

    EXPECT_TRUE(sameBytes(fileBytes(target), earlier)) << "the earlier file is intact";
    QStringList leftOver = filesIn(folder());
    if (stored) {
        EXPECT_FALSE(*stored) << "a failed write counts as stored";
        EXPECT_TRUE(sameState(m_documents, before)) << "the document state moved on";
        EXPECT_EQ(m_boxes.boxCount(), boxesBefore + (document() == Document::Report ? 2 : 1));
        EXPECT_TRUE(std::find(toldErrors.begin(), toldErrors.end(), toldErrorNumber()) !=
                    toldErrors.end())
            << "the user is told, error " << toldErrorNumber();
        EXPECT_EQ(leftOver, earlierFiles) << "a failed write leaves nothing behind";
    } else {
        // A program that died leaves its lock, which the next command takes over, and, where
        // the system has no unnamed temporary files, the temporary file of its write.
        if (locksItsFolder()) {
            EXPECT_TRUE(leftOver.removeOne(u".vesk.lock"_s));
        }
        temporaries = leftOver.filter(temporaryOf(target));
        for (const QString& name : temporaries) {
            leftOver.removeOne(name);
        }
        RecordProperty("temporary_files_left", static_cast<int>(temporaries.size()));
        if (fault() == Fault::KilledAtRename) {
            // Killed after the link: the new document is whole under its temporary name.
            ASSERT_EQ(temporaries.size(), 1);
            EXPECT_TRUE(sameBytes(fileBytes(QDir(folder()).filePath(temporaries.front())),
                                  replacement.bytes));
        }
        EXPECT_EQ(leftOver, earlierFiles) << "no half-written file is left";
    }

    EXPECT_TRUE(replace(Expect::Stored)) << "with the fault gone the command stores";
    EXPECT_TRUE(sameBytes(fileBytes(target), replacement.bytes)) << "and the document is whole";
    QStringList files = filesIn(folder());
    for (const QString& name : temporaries) {
        files.removeOne(name);
    }
    EXPECT_EQ(files, replacement.files);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Document, Fault>>& info) {
    return std::string(kDocumentNames[static_cast<int>(std::get<0>(info.param))]) + "_" +
           kFaultNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    AllDocuments, DocumentFaults,
    ::testing::Combine(::testing::Values(Document::Report, Document::OfferAdd, Document::OfferClose,
                                         Document::Snapshot),
                       ::testing::Values(Fault::FileTooLarge, Fault::DiskFull,
                                         Fault::ReadOnlyFolder, Fault::KilledAtStart,
                                         Fault::KilledHalfway, Fault::KilledAtLastByte,
                                         Fault::KilledAtRename)),
    caseName);

// A pipe or a device node where the document goes is written where it stands (a character
// device) or refused (a pipe nobody reads, and any node an offer would have to be read from),
// and is never replaced by a regular file.
enum class Node { Fifo, NullDevice };
const char* const kNodeNames[] = {"Fifo", "NullDevice"};

class DocumentTargets : public DocumentCommand,
                        public ::testing::WithParamInterface<std::tuple<Document, Node>> {
protected:
    Document document() const override { return std::get<0>(GetParam()); }
    Node node() const { return std::get<1>(GetParam()); }

    bool makeNode(const QString& path) const {
        const QByteArray native = QFile::encodeName(path);
        return node() == Node::Fifo
                   ? ::mkfifo(native.constData(), 0666) == 0
                   : ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    mode_t nodeKind() const { return node() == Node::Fifo ? S_IFIFO : S_IFCHR; }
    static mode_t kindAt(const QString& path) {
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & S_IFMT;
    }
};

TEST_P(DocumentTargets, AreWrittenInPlaceOrRefusedButNeverReplaced) {
    const QString target = writeEarlier();
    ASSERT_FALSE(target.isEmpty());
    ASSERT_TRUE(QFile::remove(target));
    if (!makeNode(target)) {
        GTEST_SKIP() << "device nodes need root";
    }
    const bool readsFirst = document() == Document::OfferAdd || document() == Document::OfferClose;
    const bool writable = node() == Node::NullDevice && !readsFirst;
    const DocumentState before = m_documents;
    const bool stored = replace(writable ? Expect::Stored : Expect::Failed);
    EXPECT_EQ(stored, writable);
    EXPECT_EQ(kindAt(target), nodeKind()) << "the node is still there";
    if (!writable) {
        EXPECT_TRUE(sameState(m_documents, before));
        const QString told = m_boxes.messages().back().text;
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(target))) << told.toStdString();
        EXPECT_FALSE(told.startsWith(u"0 "_s));
    }
}

std::string targetCaseName(const ::testing::TestParamInfo<std::tuple<Document, Node>>& info) {
    return std::string(kDocumentNames[static_cast<int>(std::get<0>(info.param))]) + "_" +
           kNodeNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(AllDocuments, DocumentTargets,
                         ::testing::Combine(::testing::Values(Document::Report, Document::OfferAdd,
                                                              Document::OfferClose,
                                                              Document::Snapshot),
                                            ::testing::Values(Node::Fifo, Node::NullDevice)),
                         targetCaseName);

} // namespace
} // namespace vesk
