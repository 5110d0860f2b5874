// What the report and offer commands record in the register of offers, and what an offer
// keeps for its PDF to carry.
#include "CommandFixture.h"
#include "documents/OfferCommands.h"
#include "documents/ReportCommands.h"
#include "register/OfferRecorder.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace testing_support;

// Stands in for the register. An empty string means the record was taken, any other text is the
// failure, and while `failure` is set nothing is stored. Records are appended and not merged, so
// an updated offer appears once per update.
class ListRecorder final : public OfferRecorder {
public:
    QString record(const DocumentRecord& record) override {
        if (!failure.isEmpty()) {
            return failure;
        }
        records.append(record);
        return {};
    }
    QList<DocumentRecord> records;
    QString failure;
};

class NumberedCalculation final : public CalculationSource {
public:
    // Counts up before use, so the files read "izracun 1", "izracun 2" and so on, and a test can
    // tell which call made which file. The counter is mutable because this method is const.
    QByteArray calculationFile() const override { return "izracun " + QByteArray::number(++made); }
    mutable int made = 0;
};

// Connects both fakes to the command context by pointer; the tests then read from them what the
// commands handed over.
class Recorded : public CommandTest {
protected:
    Recorded() {
        m_context.recorder = &m_recorder;
        m_context.calculation = &m_calculation;
    }
    QString offer(int number) const {
        return QDir(offers()).filePath(u"ponuda br %1.txt"_s.arg(number));
    }
    ListRecorder m_recorder;
    NumberedCalculation m_calculation;
};

// In cents: 32900 chosen, 25 percent VAT of 8225 and a total of 41125. A report has no status,
// unlike a closed offer.
TEST_F(Recorded, AStoredReportWithItsFiguresToTheCent) {
    Calculation c = buildingDesign();
    const std::optional<QString> path = storeReport(m_context, c.state, m_documents);
    ASSERT_TRUE(path);
    ASSERT_EQ(m_recorder.records.size(), 1);
    const DocumentRecord& record = m_recorder.records.first();
    EXPECT_EQ(record.document, *path);
    EXPECT_EQ(record.kind, DocumentKind::Report);
    EXPECT_EQ(record.date, m_clock.today());
    EXPECT_EQ(record.jobName, c.state.jobName);
    ASSERT_EQ(record.services.size(), 1);
    EXPECT_EQ(record.services.first().code, c.state.serviceCode);
    EXPECT_EQ(record.chosenCents, 3290000);
    EXPECT_EQ(record.vatCents, 822500);
    EXPECT_EQ(record.totalCents, 4112500);
    EXPECT_EQ(record.currency, c.state.currency.priceLabel());
    EXPECT_EQ(record.files, QStringList{*path});
    EXPECT_EQ(record.status, std::nullopt);
}

// The document path ties the records together: two calculations and the close give three records
// with the same path and number, and the last one covers the services and amounts of both
// calculations.
TEST_F(Recorded, AnOfferIsOneEntryFromItsFirstCalculationToItsClose) {
    Calculation c = buildingDesign();
    ASSERT_TRUE(createOffer(m_context, c.state, m_documents));
    ASSERT_TRUE(createOffer(m_context, c.state, m_documents));
    // Answer 1 is "Ne", so closing does not go on to open the offer.
    m_boxes.expectMessage(u" Pregled upravo gotove ponude"_s, 1);
    ASSERT_TRUE(closeOffer(m_context, c.state, m_documents));

    ASSERT_EQ(m_recorder.records.size(), 3);
    for (const DocumentRecord& record : m_recorder.records) {
        EXPECT_EQ(record.document, offer(1));
        EXPECT_EQ(record.kind, DocumentKind::Offer);
        EXPECT_EQ(record.offerNumber, u"1"_s);
    }
    EXPECT_EQ(m_recorder.records[0].services.size(), 1);
    EXPECT_EQ(m_recorder.records[0].status, std::nullopt);
    const DocumentRecord& closed = m_recorder.records[2];
    EXPECT_EQ(closed.services.size(), 2);
    EXPECT_EQ(closed.chosenCents, 2 * 3290000);
    EXPECT_EQ(closed.totalCents, 2 * 4112500);
    EXPECT_EQ(closed.status, OfferStatus::Sent);

    // Each calculation's file, for the offer's PDF to carry.
    ASSERT_EQ(m_documents.offerCalculations.size(), 2);
    EXPECT_EQ(m_documents.offerCalculations[0].fileName, u"ponuda br 1 - 1.vesk"_s);
    EXPECT_EQ(m_documents.offerCalculations[1].bytes, QByteArray("izracun 2"));

    // The next offer starts an entry of its own.
    ASSERT_TRUE(createOffer(m_context, c.state, m_documents));
    // Closing leaves the collected calculation files in place; the first calculation of the next
    // offer starts the list again, so the count below is 1 and not 3.
    EXPECT_EQ(m_recorder.records.last().document, offer(2));
    EXPECT_EQ(m_recorder.records.last().services.size(), 1);
    EXPECT_EQ(m_documents.offerCalculations.size(), 1);
}

// Twice 1000.40 is 2000.80, with 500.20 VAT and 2501.00 in total; amounts cut to whole units would
// show up here.
TEST_F(Recorded, AnOffersAmountsKeepTheirCents) {
    Calculation c = withChosenAmount(buildingDesign(), u"1.000,40"_s);
    ASSERT_TRUE(createOffer(m_context, c.state, m_documents));
    ASSERT_TRUE(createOffer(m_context, c.state, m_documents));
    const DocumentRecord& offer = m_recorder.records.last();
    EXPECT_EQ(offer.chosenCents, 200080);
    EXPECT_EQ(offer.vatCents, 50020);
    EXPECT_EQ(offer.totalCents, 250100);
}

// A register failure neither undoes the document nor fails the command: the path is still
// returned, and the recorder's text is appended to the usual note.
TEST_F(Recorded, ADocumentIsWrittenWhenTheRegisterIsNotAndTheNoteSaysSo) {
    m_recorder.failure = u"Registar ponuda nije zapisan: disk je samo za čitanje."_s;
    Calculation c = buildingDesign();
    const std::optional<QString> path = storeReport(m_context, c.state, m_documents);
    ASSERT_TRUE(path);
    EXPECT_TRUE(QFileInfo::exists(*path));
    ASSERT_FALSE(m_boxes.notes().empty());
    EXPECT_TRUE(m_boxes.notes().back().startsWith(u"Izračun je pohranjen u "_s));
    EXPECT_TRUE(m_boxes.notes().back().endsWith(u" "_s + m_recorder.failure));
}

} // namespace
} // namespace vesk
