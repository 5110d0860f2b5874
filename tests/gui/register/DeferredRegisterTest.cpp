/*
 * Checks work that is put off until it is needed: a register whose opening function runs at its
 * first use, and a callback that waits for a window's first paint. The register tests hand in a
 * lambda that counts its calls or returns a notice without a store, then look at what record,
 * store and notice give back. The paint test runs the event loop itself, before and after showing
 * the window, and counts the callback's runs.
 */
#include "gui/register/DeferredRegister.h"

#include "gui/window/AfterFirstPaint.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

DocumentRecord report(const QString& file) {
    DocumentRecord r;
    r.document = file;
    r.kind = DocumentKind::Report;
    r.date = QDate(2024, 3, 14);
    r.jobName = u"Kuća Šimić"_s;
    r.services = {{u"Avisoko"_s, u"ARHITEKTONSKI PROJEKT ZGRADE"_s}};
    // Amounts are whole cents: 125000 is 1.250,00 €.
    r.totalCents = 125000;
    r.currency = u"€"_s;
    r.files = {file};
    return r;
}

// Opened once, at the first record or look; the document recorded goes into it.
TEST(DeferredRegisterTest, OpensAtItsFirstUseAndOnlyOnce) {
    const QTemporaryDir folder;
    int openings = 0;
    DeferredRegister offers([&] {
        ++openings;
        return OfferRegister::open(folder.filePath(u"r.sqlite"_s));
    });
    EXPECT_EQ(openings, 0);
    // An empty string means only that there is no error to tell; it also comes back when nothing
    // could be recorded, so the count below proves the storing.
    EXPECT_EQ(offers.record(report(folder.filePath(u"kuca.txt"_s))), QString());
    ASSERT_NE(offers.store(), nullptr);
    EXPECT_EQ(offers.store()->count(), 1);
    EXPECT_EQ(offers.notice(), QString());
    EXPECT_EQ(openings, 1);
}

// As no register at all: nothing recorded, nothing said but the opening's notice.
TEST(DeferredRegisterTest, ARegisterThatCannotBeUsedRecordsNothingAndKeepsItsNotice) {
    DeferredRegister offers([] {
        RegisterOpening opening;
        opening.notice = u"Registar ponuda nije moguće otvoriti."_s;
        return opening;
    });
    EXPECT_EQ(offers.record(report(u"/tmp/kuca.txt"_s)), QString());
    EXPECT_EQ(offers.store(), nullptr);
    EXPECT_EQ(offers.notice(), u"Registar ponuda nije moguće otvoriti."_s);
}

TEST(AfterFirstPaintTest, RunsOnceJustAfterTheFirstPaint) {
    QWidget window;
    window.resize(200, 100);
    int runs = 0;
    afterFirstPaint(window, [&] { ++runs; });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0); // not shown, not painted
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Waits up to 50 times 100 ms, 5 seconds in all, and stops as soon as the callback has run.
    for (int wait = 0; wait < 50 && runs == 0; ++wait) {
        QTest::qWait(100);
    }
    EXPECT_EQ(runs, 1);
    // A further paint must not start the callback again.
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace vesk
