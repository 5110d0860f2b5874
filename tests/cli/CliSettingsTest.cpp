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

// Each test runs vesk-calc against a settings file in a temporary folder and checks the JSON it
// prints. SetUp writes this content, store() replaces it, and price() prices the same service with
// whatever options a test adds. The amount expected here is 22 times the hour price, so a change
// of price or rate shows directly in the totals. The quotes keep 13,5 one value, as a bare comma
// makes a list in Qt's INI format.
const QByteArray kStored = "[Startup]\nSatnica=120\nZadnjaStopa=\"13,5\"\n";

class CliSettings : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP()
            << "the stored settings are written here as the Linux file; on Windows vesk-calc "
               "reads the registry";
#endif
        ASSERT_TRUE(QDir(m_home.path()).mkpath(u"Vesk"_s));
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kStored);
    }

    QString settingsPath() const {
        return m_home.filePath(u"Vesk/Vesk.conf"_s);
    }

    // Replaces the whole file, so the content needs its own [Startup] header. The file is closed
    // on return, before the next run reads it.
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
        // EXPECT, because ASSERT does not compile in a function that returns a value. Output that
        // is not JSON gives an empty object, whose numbers read as 0.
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
    // 13,5 % of 22 * 120 = 2640.
    EXPECT_EQ(json.value(u"vat"_s).toDouble(), 356.4);
}

// The stored currency is the default; --currency overrides it. Without SatnicaEUR the euro
// price is Satnica at the fixed rate: 120 kn is 15,93 €.
TEST_F(CliSettings, StoredCurrencyAndEuroPriceEnterTheCalculation) {
    EXPECT_EQ(price({}).value(u"currency"_s).toString(), u"kn"_s) << "no Valuta keeps kuna";
    // The added key still belongs to [Startup], the last section of kStored.
    store(kStored + "Valuta=EUR\n");
    QJsonObject json = price({});
    EXPECT_EQ(json.value(u"currency"_s).toString(), u"€"_s);
    EXPECT_EQ(json.value(u"hourPrice"_s).toDouble(), 15.93);
    store(kStored + "Valuta=EUR\nSatnicaEUR=\"45,50\"\n");
    json = price({});
    EXPECT_EQ(json.value(u"hourPrice"_s).toDouble(), 45.5);
    // The currency does not convert the value given on the command line.
    EXPECT_EQ(json.value(u"value"_s).toDouble(), 500000.0);
    EXPECT_EQ(price({u"--currency"_s, u"kn"_s}).value(u"currency"_s).toString(), u"kn"_s);
}

TEST_F(CliSettings, VatOptionOverridesTheStoredRateWithoutStoringIt) {
    const QJsonObject json = price({u"--vat"_s, u"25"_s});
    EXPECT_EQ(json.value(u"vatRate"_s).toDouble(), 25.0);
    EXPECT_EQ(json.value(u"grandTotal"_s).toDouble(), 3300.0);
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even the same settings written back in another order would fail.
    EXPECT_EQ(file.readAll(), kStored);
}

// A stored price or rate the documents cannot show starts with its default.
TEST_F(CliSettings, StoredValuesOutOfRangeReadAsTheDefaults) {
    // Each case spoils both keys, so both defaults must step in: 22 * 100 = 2200, and with 25 %
    // VAT 2750.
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
