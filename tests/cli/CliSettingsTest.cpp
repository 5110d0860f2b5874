// The stored norm-hour price and tax rate enter a calculation from the command line; --vat
// overrides the rate; the run leaves the stored settings as they were.
#include "support/CalcProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

const QByteArray kStored = "[Startup]\nSatnica=120\nZadnjaStopa=\"13,5\"\n";

class CliSettings : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(m_home.path()).mkpath(u"Vesk"_s));
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kStored);
    }

    QString settingsPath() const { return m_home.filePath(u"Vesk/Vesk.conf"_s); }

    void store(const QByteArray& content) const {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QJsonObject price(const QStringList& extra) {
        const CalcRun run = runCalcWithSettings(
            m_home.path(), QStringList{u"price"_s, u"--service"_s, u"KonzA"_s, u"--value"_s,
                                       u"500000"_s, u"--variant"_s, u"middle"_s, u"--json"_s} +
                               extra);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return QJsonDocument::fromJson(run.out).object();
    }

    QTemporaryDir m_home;
};

TEST_F(CliSettings, StoredPriceAndRateEnterTheCalculation) {
    const QJsonObject json = price({});
    EXPECT_EQ(json.value(u"hourPrice"_s).toDouble(), 120.0);
    EXPECT_EQ(json.value(u"chosenAmount"_s).toDouble(), 22 * 120.0);
    EXPECT_EQ(json.value(u"vatRate"_s).toDouble(), 13.5);
    EXPECT_EQ(json.value(u"vat"_s).toDouble(), 356.4);
}

TEST_F(CliSettings, VatOptionOverridesTheStoredRateWithoutStoringIt) {
    const QJsonObject json = price({u"--vat"_s, u"25"_s});
    EXPECT_EQ(json.value(u"vatRate"_s).toDouble(), 25.0);
    EXPECT_EQ(json.value(u"grandTotal"_s).toDouble(), 3300.0);
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kStored);
}

// A stored price or rate the documents cannot show starts with its default.
TEST_F(CliSettings, StoredValuesOutOfRangeReadAsTheDefaults) {
    const QByteArray kCases[] = {
        "[Startup]\nSatnica=-5\nZadnjaStopa=1e308\n",
        "[Startup]\nSatnica=99999\nZadnjaStopa=-10\n",
        "[Startup]\nSatnica=inf\nZadnjaStopa=\"100,5\"\n",
    };
    for (const QByteArray& stored : kCases) {
        store(stored);
        const QJsonObject json = price({});
        EXPECT_EQ(json.value(u"hourPrice"_s).toDouble(), 100.0) << stored.constData();
        EXPECT_EQ(json.value(u"vatRate"_s).toDouble(), 25.0) << stored.constData();
        EXPECT_EQ(json.value(u"grandTotal"_s).toDouble(), 2750.0) << stored.constData();
    }
}

} // namespace
} // namespace vesk::testing_support
