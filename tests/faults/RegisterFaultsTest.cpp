// The register of offers on a disk that cannot be written: the document is written all the
// same, and its note says the register was not.
#include "CommandFixture.h"
#include "UnwritableFolder.h"
#include "documents/ReportCommands.h"
#include "register/OfferRegister.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

class RegisterFaults : public CommandTest {};

TEST_F(RegisterFaults, AReadOnlyRegisterSaysSoAndTheReportIsWritten) {
    QTemporaryDir data;
    const QString path = data.filePath(u"Vesk/registar-ponuda.sqlite"_s);
    {
        RegisterOpening first = OfferRegister::open(path);
        ASSERT_TRUE(first.store) << first.notice.toStdString();
    }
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
