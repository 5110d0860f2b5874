// The register of offers on a disk that cannot be written: the document is written all the
// same, and its note says the register was not.
#include "CommandFixture.h"
#include "UnwritableFolder.h"
#include "documents/ReportCommands.h"
#include "register/OfferRegister.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

class RegisterFaults : public CommandTest {};

// The files a closed register leaves (the database, its write-ahead log and shared memory),
// read-only while this lives, as on a disk that cannot be written; immutable where the tests
// run with the rights to write anyway.
class ReadOnlyFiles {
public:
    explicit ReadOnlyFiles(const QString& folder) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const QString path = file.absoluteFilePath();
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            if (QFile(path).open(QIODevice::ReadWrite) &&
                QProcess::execute(u"chattr"_s, {u"+i"_s, path}) == 0) {
                m_immutable.push_back(path);
            }
        }
    }
    ~ReadOnlyFiles() {
        for (const QString& path : m_immutable) {
            QProcess::execute(u"chattr"_s, {u"-i"_s, path});
        }
    }
    ReadOnlyFiles(const ReadOnlyFiles&) = delete;
    ReadOnlyFiles& operator=(const ReadOnlyFiles&) = delete;

private:
    std::vector<QString> m_immutable;
};

TEST_F(RegisterFaults, AReadOnlyRegisterSaysSoAndTheReportIsWritten) {
    QTemporaryDir data;
    const QString path = data.filePath(u"Vesk/registar-ponuda.sqlite"_s);
    {
        RegisterOpening first = OfferRegister::open(path);
        ASSERT_TRUE(first.store) << first.notice.toStdString();
    }
    const ReadOnlyFiles files(QFileInfo(path).absolutePath());
    const UnwritableFolder readOnly(QFileInfo(path).absolutePath());
    if (!readOnly.holds()) {
        GTEST_SKIP() << "this system lets the tests write into any folder";
    }
    RegisterOpening opening = OfferRegister::open(path);
    if (!opening.store) {
        // Opening already says why; the documents are written without it.
        EXPECT_TRUE(opening.notice.contains(u"Dokumenti se i dalje spremaju"_s))
            << opening.notice.toStdString();
        return;
    }
    m_context.recorder = opening.store.get();
    Calculation c = buildingDesign();
    const std::optional<QString> report = storeReport(m_context, c.state, m_documents);
    ASSERT_TRUE(report);
    EXPECT_TRUE(QFileInfo::exists(*report));
    ASSERT_FALSE(m_boxes.notes().empty());
    EXPECT_TRUE(m_boxes.notes().back().contains(u"Registar ponuda nije zapisan"_s))
        << m_boxes.notes().back().toStdString();
}

} // namespace
} // namespace vesk
