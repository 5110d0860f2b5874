#include "QtPrinters.h"
#include "RegisterFixtures.h"
#include "register/OfferRegister.h"
#include "register/RegisterConnection.h"
#include "register/RegisterSchema.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing_support::reportRecord;

class RegisterStoreTest : public testing::Test {
protected:
    QString registerPath() const { return m_folder.filePath(u"data/registar.sqlite"_s); }

    std::unique_ptr<OfferRegister> openStore() {
        RegisterOpening opening = OfferRegister::open(registerPath());
        EXPECT_TRUE(opening.notice.isEmpty()) << opening.notice.toStdString();
        EXPECT_FALSE(opening.needsRebuild);
        return std::move(opening.store);
    }

    QList<RegisterEntry> entriesOf(const OfferRegister& store) {
        const auto entries = store.entries();
        EXPECT_TRUE(entries.has_value());
        return entries.value_or(QList<RegisterEntry>{});
    }

    QTemporaryDir m_folder;
};

TEST_F(RegisterStoreTest, KeepsEachDocumentOnceWithItsLatestFiguresStatusAndNote) {
    auto store = openStore();
    ASSERT_TRUE(store);
    DocumentRecord offer =
        reportRecord(u"/p/Ponude/ponuda br 3.txt"_s, u"Vrtić"_s, {2024, 3, 14}, 100000);
    offer.kind = DocumentKind::Offer;
    offer.offerNumber = u"3"_s;
    ASSERT_EQ(store->record(offer), QString());
    ASSERT_EQ(store->record(reportRecord(u"/p/Ispisi/vrtic.txt"_s, u"Vrtić"_s, {2024, 3, 15}, 5)),
              QString());
    const std::int64_t offerId = entriesOf(*store).last().id;
    ASSERT_EQ(store->setNote(offerId, u"javiti se u travnju"_s), QString());

    // A second calculation added, then the close and its PDF: one entry, sent.
    offer.services.append({u"Ninterijer"_s, u"Interijer"_s});
    offer.totalCents = 250000;
    ASSERT_EQ(store->record(offer), QString());
    offer.files = {u"/p/Ponude/ponuda br 3.pdf"_s};
    offer.status = OfferStatus::Sent;
    ASSERT_EQ(store->record(offer), QString());

    const QList<RegisterEntry> entries = entriesOf(*store);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].record.document, u"/p/Ispisi/vrtic.txt"_s); // the newest first
    const RegisterEntry& stored = entries[1];
    EXPECT_EQ(stored.id, offerId);
    EXPECT_EQ(stored.record.kind, DocumentKind::Offer);
    EXPECT_EQ(stored.record.offerNumber, u"3"_s);
    EXPECT_EQ(stored.record.services.size(), 2);
    EXPECT_EQ(stored.record.totalCents, 250000);
    EXPECT_EQ(stored.record.files,
              (QStringList{u"/p/Ponude/ponuda br 3.txt"_s, u"/p/Ponude/ponuda br 3.pdf"_s}));
    EXPECT_EQ(stored.status, OfferStatus::Sent);
    EXPECT_EQ(stored.note, u"javiti se u travnju"_s);
    EXPECT_EQ(entries[0].status, OfferStatus::InProgress);
}

TEST_F(RegisterStoreTest, FiltersInTheFileAsInMemory) {
    auto store = openStore();
    ASSERT_TRUE(store);
    const QList<DocumentRecord> records{
        reportRecord(u"a.txt"_s, u"Kuća Šimić, Đakovo"_s, {2024, 1, 10}, 1),
        reportRecord(u"b.txt"_s, u"Vrtić Zagreb"_s, {2024, 3, 14}, 2),
        reportRecord(u"c.txt"_s, u"Škola Osijek"_s, {2024, 3, 31}, 3),
    };
    ASSERT_EQ(store->recordAll(records), QString());
    ASSERT_EQ(store->setStatus(2, OfferStatus::Sent), QString());
    ASSERT_EQ(store->setNote(3, u"čeka načelnika"_s), QString());
    const QList<RegisterEntry> all = entriesOf(*store);
    const QList<RegisterFilter> filters{
        {},
        {OfferStatus::Sent, {}, {}, {}},
        {{}, QDate(2024, 3, 14), QDate(2024, 3, 30), {}},
        {{}, {}, {}, u"djakovo SIMIC"_s},
        {{}, {}, {}, u"nacelnik"_s},
        {{}, {}, {}, u"avisoko osijek"_s},
        {OfferStatus::InProgress, QDate(2024, 2, 1), {}, u"o"_s},
    };
    for (const RegisterFilter& filter : filters) {
        EXPECT_EQ(*store->entries(filter), filtered(all, filter)) << filter.search.toStdString();
    }
    EXPECT_EQ(store->count(), 3);
}

TEST_F(RegisterStoreTest, ChangesTheStatusOfAnEntryAndRefusesANumberItDoesNotHave) {
    auto store = openStore();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->record(reportRecord(u"a.txt"_s, u"A"_s, {2024, 3, 14}, 1)), QString());
    const std::int64_t id = entriesOf(*store).first().id;
    EXPECT_EQ(store->setStatus(id, OfferStatus::Rejected), QString());
    EXPECT_EQ(entriesOf(*store).first().status, OfferStatus::Rejected);
    EXPECT_EQ(store->setStatus(id + 7, OfferStatus::Accepted),
              u"U registru ponuda nema stavke broj %1."_s.arg(id + 7));
    EXPECT_FALSE(store->setNote(id + 7, u"x"_s).isEmpty());
}

TEST_F(RegisterStoreTest, KeepsTheTextsAndAmountsAsTheyWereRecorded) {
    auto store = openStore();
    ASSERT_TRUE(store);
    DocumentRecord record = reportRecord(u"/p/Ispisi/kuća šimić.txt"_s, u"Kuća \"Šimić\"; đ"_s,
                                         {2023, 12, 31}, 9'007'199'254'740'993);
    record.services = {{u"A1"_s, u"Naslov, s zarezom; i točkom-zarezom"_s}, {u"B2"_s, {}}};
    record.value = 12345678.0;
    record.valueCurrency = u"kn"_s;
    ASSERT_EQ(store->record(record), QString());
    const RegisterEntry stored = entriesOf(*store).first();
    EXPECT_EQ(stored.record, (DocumentRecord{record.document,
                                             record.kind,
                                             {},
                                             record.date,
                                             record.jobName,
                                             record.services,
                                             record.value,
                                             record.valueCurrency,
                                             record.chosenCents,
                                             record.vatCents,
                                             record.totalCents,
                                             record.currency,
                                             record.files,
                                             std::nullopt}));
}

TEST_F(RegisterStoreTest, MigratesARegisterOfTheFirstVersionKeepingItsEntries) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(registerPath()).absolutePath()));
    {
        QSqlDatabase database = registerConnection(registerPath(), u"first-version"_s);
        ASSERT_TRUE(database.open());
        ASSERT_TRUE(migrateRegister(database, 1));
        QSqlQuery insert(database);
        ASSERT_TRUE(insert.exec(u"INSERT INTO entries (document, kind, date, job_name, "
                                u"total_cents, currency, status) VALUES ('/p/a.txt', "
                                u"'izvjestaj', '2023-05-02', 'Stara kuća', 4200, 'kn', "
                                u"'prihvacena')"_s));
        EXPECT_EQ(registerSchemaVersion(database), 1);
        database.close();
    }
    QSqlDatabase::removeDatabase(u"first-version"_s);

    auto store = openStore();
    ASSERT_TRUE(store);
    const QList<RegisterEntry> entries = entriesOf(*store);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].record.jobName, u"Stara kuća"_s);
    EXPECT_EQ(entries[0].record.date, QDate(2023, 5, 2));
    EXPECT_EQ(entries[0].record.totalCents, 4200);
    EXPECT_EQ(entries[0].status, OfferStatus::Accepted);
    EXPECT_EQ(entries[0].note, QString());
    // Its search text was folded on the way.
    EXPECT_EQ(store->entries(RegisterFilter{{}, {}, {}, u"STARA kuca"_s})->size(), 1);
    EXPECT_EQ(store->setNote(entries[0].id, u"iz prve inačice"_s), QString());
    EXPECT_EQ(entriesOf(*store).first().note, u"iz prve inačice"_s);
    EXPECT_EQ(store->entries(RegisterFilter{{}, {}, {}, u"inacice"_s})->size(), 1);
}

TEST_F(RegisterStoreTest, MovesADamagedFileAsideAndStartsAnEmptyOne) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(registerPath()).absolutePath()));
    const QByteArray damage = QByteArray("SQLite format 3") + QByteArray(4096, '\x5a');
    {
        QFile file(registerPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damage);
    }
    RegisterOpening opening = OfferRegister::open(registerPath());
    ASSERT_TRUE(opening.store);
    EXPECT_TRUE(opening.needsRebuild);
    EXPECT_TRUE(opening.notice.startsWith(u"Registar ponuda bio je oštećen; premješten je u „"_s))
        << opening.notice.toStdString();
    const QStringList aside = QDir(QFileInfo(registerPath()).absolutePath())
                                  .entryList({u"registar.sqlite.ostecen-*"_s}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QFileInfo(registerPath()).absoluteDir().filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damage);
    EXPECT_EQ(opening.store->entries()->size(), 0);
    EXPECT_EQ(opening.store->record(reportRecord(u"a.txt"_s, u"A"_s, {2024, 1, 1}, 1)), QString());
}

TEST_F(RegisterStoreTest, SaysSoWhenTheRegisterCannotBeMade) {
    QFile blocker(m_folder.filePath(u"data"_s)); // a file where its folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const RegisterOpening opening = OfferRegister::open(registerPath());
    EXPECT_FALSE(opening.store);
    EXPECT_TRUE(opening.notice.contains(u"ne može se koristiti"_s)) << opening.notice.toStdString();
    EXPECT_TRUE(opening.notice.contains(u"Dokumenti se i dalje spremaju"_s));
}

TEST_F(RegisterStoreTest, LosesNothingWhenThreeProcessesWriteAtOnce) {
    auto store = openStore();
    ASSERT_TRUE(store);
    constexpr int kEach = 150;
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(VESK_REGISTER_WRITER),
                {registerPath(), u"first"_s, QString::number(kEach)});
    second.start(QStringLiteral(VESK_REGISTER_WRITER),
                 {registerPath(), u"second"_s, QString::number(kEach)});
    for (int n = 0; n < kEach; ++n) {
        ASSERT_EQ(store->record(reportRecord(u"here-%1"_s.arg(n), u"A"_s, {2024, 1, 1}, 1)),
                  QString());
    }
    for (QProcess* writer : {&first, &second}) {
        ASSERT_TRUE(writer->waitForFinished(60000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    EXPECT_EQ(entriesOf(*store).size(), 3 * kEach);
}

} // namespace
} // namespace vesk
