/*
 * Checks how settings kept as text become numbers and switches, and back. The tests write a value
 * through the store or straight into its file and read it through the typed getters; text that is
 * missing, malformed or out of range must give the default. On Windows the tests that need the
 * file are skipped. Each test starts from cleared settings, since the storage outlives the store
 * object.
 */
#include "shell/SettingsStore.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <utility>

namespace vesk {
namespace {

// m_store is constructed before SetUp() clears the settings, so its getters must not depend on
// values picked up at construction.
class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override { test::clearSettings(); }
    SettingsStore m_store;
};

TEST_F(SettingsStoreTest, EmptyStoreReadsTheDefaults) {
    EXPECT_EQ(m_store.standardHourPrice(), 100);
    EXPECT_EQ(m_store.vatRate(), 25.0);
    EXPECT_FALSE(m_store.flatButtons());
    EXPECT_FALSE(m_store.updateAllowPlainFtp());
    EXPECT_EQ(m_store.updateHost(), QString());
    // An unknown key gives back the caller's own fallback.
    EXPECT_EQ(m_store.read(QStringLiteral("nema"), QStringLiteral("zadano")),
              QStringLiteral("zadano"));
}

struct HourPriceCase {
    const char* name;
    const char* stored;
    int expected;
};

class HourPriceTest : public SettingsStoreTest,
                      public testing::WithParamInterface<HourPriceCase> {};

// Halves go to the even neighbour: 120,5 gives 120 but 121,5 gives 122. The dot groups thousands,
// so 1.250 is 1250. The result must lie from 0 to 32767: -0,6 would round to -1 and 32767,5 to
// 32768, so both give the default 100.
TEST_P(HourPriceTest, ReadsSatnicaRoundedHalfToEven) {
    m_store.write(setting_key::kSatnica, QString::fromUtf8(GetParam().stored));
    EXPECT_EQ(m_store.standardHourPrice(), GetParam().expected);
}

// GoogleTest builds the test names from these, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HourPriceTest,
    testing::Values(
        HourPriceCase{"above_half", "120,6", 121}, HourPriceCase{"half_to_even_down", "120,5", 120},
        HourPriceCase{"half_to_even_up", "121,5", 122}, HourPriceCase{"grouped", "1.250", 1250},
        HourPriceCase{"largest", "32767", 32767}, HourPriceCase{"nothing", "0", 0},
        HourPriceCase{"negative", "-5", 100}, HourPriceCase{"rounds_below_0", "-0,6", 100},
        HourPriceCase{"exponent", "1e308", 100}, HourPriceCase{"above_16_bits", "32768", 100},
        HourPriceCase{"rounds_above_16_bits", "32767,5", 100},
        HourPriceCase{"not_a_number", "sto", 100}, HourPriceCase{"nan_text", "nan", 100},
        HourPriceCase{"empty", "", 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the hour price the rate is not rounded: 12.5 is stored with a decimal comma as 12,5 and
// reads back as 12.5.
TEST_F(SettingsStoreTest, VatRateKeepsItsDecimalsAndWritesTheShownForm) {
    m_store.writeVatRate(12.5);
    EXPECT_EQ(m_store.read(setting_key::kZadnjaStopa), QStringLiteral("12,5"));
    EXPECT_EQ(m_store.vatRate(), 12.5);
    m_store.write(setting_key::kZadnjaStopa, QStringLiteral("dvadeset"));
    EXPECT_EQ(m_store.vatRate(), 25.0);
}

// A rate the documents cannot show (a 400-digit tax line, a negative total) starts as 25.
TEST_F(SettingsStoreTest, VatRateOutsideNoughtToAHundredReadsAsTheDefault) {
    const std::pair<const char*, double> kCases[] = {
        {"0", 0.0},      {"100", 100.0},  {"100,5", 25.0}, {"-10", 25.0},
        {"1e308", 25.0}, {"1E308", 25.0}, {"inf", 25.0},   {"999999999999999999999", 25.0},
    };
    for (const auto& [stored, expected] : kCases) {
        m_store.write(setting_key::kZadnjaStopa, QString::fromLatin1(stored));
        EXPECT_EQ(m_store.vatRate(), expected) << stored;
    }
}

TEST_F(SettingsStoreTest, OnlyOneSwitchesTheFlatButtonsOn) {
    // The text is compared with "1" alone, so other non-zero numbers do not count as true.
    for (const char* text : {"0", "2", "", "da", "-1"}) {
        m_store.write(setting_key::kIzgled, QString::fromLatin1(text));
        EXPECT_FALSE(m_store.flatButtons()) << text;
    }
    m_store.write(setting_key::kIzgled, QStringLiteral("1"));
    EXPECT_TRUE(m_store.flatButtons());
    m_store.writeFlatButtons(false);
    EXPECT_EQ(m_store.read(setting_key::kIzgled), QStringLiteral("0"));
    EXPECT_FALSE(m_store.flatButtons());
}

TEST_F(SettingsStoreTest, WritesReachTheFileAtOnceAsText) {
#ifdef _WIN32
    GTEST_SKIP() << "the settings are in the registry on Windows, not in a file";
#endif
    m_store.writeStandardHourPrice(QStringLiteral("120,6"));
    // Read while the store is still alive, so the value must already be on disk and not wait for
    // the store's destruction.
    QFile file(test::configHome() + QStringLiteral("/Vesk/Vesk.conf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("[Startup]")) << content.constData();
    // The quotes matter: in an INI file QSettings takes a bare comma as a separator between list
    // items.
    EXPECT_TRUE(content.contains("Satnica=\"120,6\"")) << content.constData();
}

TEST_F(SettingsStoreTest, AHandEditedDecimalCommaStillReads) {
#ifdef _WIN32
    GTEST_SKIP() << "the settings are in the registry on Windows, not in a file";
#endif
    ASSERT_TRUE(QDir().mkpath(test::configHome() + QStringLiteral("/Vesk")));
    QFile file(test::configHome() + QStringLiteral("/Vesk/Vesk.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Without quotes QSettings reads 120,6 as the list "120" and "6". The store has to put the
    // parts together again before it rounds 120,6 to 121.
    file.write("[Startup]\nSatnica=120,6\nZadnjaStopa=12,5\n");
    // Closing flushes the buffered text; before that the store might find an empty file.
    file.close();
    EXPECT_EQ(m_store.standardHourPrice(), 121);
    EXPECT_EQ(m_store.vatRate(), 12.5);
}

} // namespace
} // namespace vesk

namespace vesk {
namespace {

// A file where the store's folder should be: no user, root included, can write the store.
TEST_F(SettingsStoreTest, AWriteThatCannotBeStoredSaysSo) {
#ifdef _WIN32
    GTEST_SKIP() << "the settings are in the registry on Windows, not in a file";
#endif
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Vesk");
    // Shows that writing works here at first, so the failures below come from the blocking file.
    EXPECT_TRUE(m_store.writeStandardHourPrice(QStringLiteral("120")));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(m_store.writeStandardHourPrice(QStringLiteral("150")));
    EXPECT_FALSE(m_store.writeVatRate(12.5));
    EXPECT_FALSE(m_store.writeFlatButtons(true));
    // Frees the name again, so that later tests can create the folder.
    ASSERT_TRUE(QFile::remove(folder));
}

} // namespace
} // namespace vesk
