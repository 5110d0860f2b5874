#include "register/RegisterFilter.h"

#include "QtPrinters.h"
#include "RegisterFixtures.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::reportRecord;

QList<RegisterEntry> sampleEntries() {
    const auto entry = [](std::int64_t id, DocumentRecord record, OfferStatus status,
                          const QString& note) {
        return RegisterEntry{id, std::move(record), status, note};
    };
    return {
        entry(1, reportRecord(u"a.txt"_s, u"Kuća Šimić, Đakovo"_s, {2024, 1, 10}, 125000),
              OfferStatus::InProgress, {}),
        entry(2, reportRecord(u"b.txt"_s, u"Vrtić Zagreb"_s, {2024, 3, 14}, 250050),
              OfferStatus::Sent, u"čeka odgovor načelnika"_s),
        entry(3, reportRecord(u"c.txt"_s, u"Škola Osijek"_s, {2024, 3, 31}, 99, u"kn"_s),
              OfferStatus::Accepted, {}),
    };
}

QList<std::int64_t> idsOf(const QList<RegisterEntry>& entries) {
    QList<std::int64_t> ids;
    for (const RegisterEntry& entry : entries) {
        ids.append(entry.id);
    }
    return ids;
}

TEST(RegisterFilterTest, ShowsTheEntriesEveryConditionHolds) {
    struct Case {
        const char* name;
        RegisterFilter filter;
        QList<std::int64_t> shown;
    };
    const QList<Case> cases{
        {"no condition", {}, {1, 2, 3}},
        {"one status", {OfferStatus::Sent, {}, {}, {}}, {2}},
        {"a status none has", {OfferStatus::Expired, {}, {}, {}}, {}},
        {"from a date, included", {{}, QDate(2024, 3, 14), {}, {}}, {2, 3}},
        {"up to a date, included", {{}, {}, QDate(2024, 3, 14), {}}, {1, 2}},
        {"a range of one day", {{}, QDate(2024, 3, 31), QDate(2024, 3, 31), {}}, {3}},
        {"folded name", {{}, {}, {}, u"SIMIC dakovo"_s}, {1}},
        {"dj for đ", {{}, {}, {}, u"djakovo"_s}, {1}},
        {"a word of the note", {{}, {}, {}, u"nacelnik"_s}, {2}},
        {"a service's code", {{}, {}, {}, u"avisoko"_s}, {1, 2, 3}},
        {"every word must appear", {{}, {}, {}, u"škola zagreb"_s}, {}},
        {"search and status together", {OfferStatus::Accepted, {}, {}, u"os"_s}, {3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(idsOf(filtered(sampleEntries(), c.filter)), c.shown) << c.name;
    }
}

TEST(RegisterFilterTest, SumsTheTotalsOfEachCurrencyApart) {
    const QMap<QString, std::int64_t> totals = totalsByCurrency(sampleEntries());
    EXPECT_EQ(totals, (QMap<QString, std::int64_t>{{u"€"_s, 375050}, {u"kn"_s, 99}}));
    EXPECT_TRUE(totalsByCurrency({}).isEmpty());
}

TEST(RegisterFilterTest, WritesCentsAsTheDocumentsDo) {
    const QList<std::pair<std::int64_t, const char*>> cases{
        {0, "0,00"},
        {5, "0,05"},
        {99, "0,99"},
        {123456, "1.234,56"},
        {100000000, "1.000.000,00"},
        {-250050, "-2.500,50"},
    };
    for (const auto& [cents, text] : cases) {
        EXPECT_EQ(centsText(cents), QString::fromUtf8(text)) << cents;
    }
}

TEST(RegisterFilterTest, TakesAStatusByItsNameOrItsFoldedName) {
    EXPECT_EQ(statusOfName(u"u izradi"_s), OfferStatus::InProgress);
    EXPECT_EQ(statusOfName(u"  U   IZRADI "_s), OfferStatus::InProgress);
    EXPECT_EQ(statusOfName(u"prihvaćena"_s), OfferStatus::Accepted);
    EXPECT_EQ(statusOfName(u"prihvacena"_s), OfferStatus::Accepted);
    EXPECT_EQ(statusOfName(u"Istekla"_s), OfferStatus::Expired);
    EXPECT_EQ(statusOfName(u"otvorena"_s), std::nullopt);
    EXPECT_EQ(statusOfName(QString()), std::nullopt);
    for (const OfferStatus status : allStatuses()) {
        EXPECT_EQ(statusOfName(statusName(status)), status);
        EXPECT_EQ(statusOfCode(statusCode(status)), status);
    }
}

} // namespace
} // namespace vesk
