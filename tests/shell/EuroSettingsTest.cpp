/*
 * Tests how the working currency and the euro hour price are read from the settings, and how the
 * first start asks for the currency. The store and the question work on the same persistent
 * settings, so a value written by one test would change the next; the fixtures therefore clean up
 * before each test. The question is answered by scripted boxes, where 0 stands for the first
 * button, euro, and 1 for kuna.
 */
#include "ScriptedBoxes.h"
#include "shell/FirstStartCurrency.h"
#include "shell/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

class EuroSettingsTest : public testing::Test {
protected:
    void SetUp() override { test::clearSettings(); }
    SettingsStore m_store;
};

// The comparison is exact and case-sensitive: "eur" counts as kuna, just like a missing key.
TEST_F(EuroSettingsTest, ValutaReadsEuroOnlyForEur) {
    EXPECT_EQ(m_store.workingCurrency(), Currency::Kuna) << "no key keeps kuna";
    for (const auto& [stored, currency] : std::vector<std::pair<QString, Currency>>{
             {u"EUR"_s, Currency::Euro}, {u"kn"_s, Currency::Kuna}, {u"eur"_s, Currency::Kuna}}) {
        m_store.write(setting_key::kValuta, stored);
        EXPECT_EQ(m_store.workingCurrency(), currency) << stored.toStdString();
    }
    m_store.writeWorkingCurrency(Currency::Euro);
    EXPECT_EQ(m_store.read(setting_key::kValuta), u"EUR"_s);
    m_store.writeWorkingCurrency(Currency::Kuna);
    EXPECT_EQ(m_store.read(setting_key::kValuta), u"kn"_s);
}

// Without its own value the euro price is the kuna price at the fixed rate, to the cent.
TEST_F(EuroSettingsTest, SatnicaEurFallsBackToTheConvertedKunaPrice) {
    // With nothing stored the result is that of 100 kn: 100 / 7.5345 = 13.272, rounded to 13,27.
    // With 120 kn it is 15.927, rounded to 15.93.
    EXPECT_EQ(m_store.euroHourPrice().text, u"13,27"_s);
    m_store.write(setting_key::kSatnica, u"120"_s);
    EXPECT_DOUBLE_EQ(m_store.euroHourPrice().value, 15.93);
    struct Case {
        QString stored;
        QString shown;
    };
    // A usable price is shown with two decimals. Three decimals, a negative number or a word count
    // as no value, and the 120 kn stored above give 15,93 again.
    for (const Case& c : std::vector<Case>{{u"45,50"_s, u"45,50"_s},
                                           {u"45,5"_s, u"45,50"_s},
                                           {u"60"_s, u"60,00"_s},
                                           {u"45,555"_s, u"15,93"_s},
                                           {u"-3"_s, u"15,93"_s},
                                           {u"četrdeset"_s, u"15,93"_s}}) {
        m_store.write(setting_key::kSatnicaEUR, c.stored);
        EXPECT_EQ(m_store.euroHourPrice().text, c.shown) << c.stored.toStdString();
    }
}

class FirstStartTest : public EuroSettingsTest {
protected:
    // This replaces the base SetUp(), so the clearing is repeated here. The file is removed too,
    // because a settings file left behind could make the start look like a later one.
    void SetUp() override {
        test::clearSettings();
        QFile::remove(QSettings(u"Vesk"_s, u"Vesk"_s).fileName());
    }
    testing_support::ScriptedBoxes m_boxes;
};

TEST_F(FirstStartTest, AsksOnceWithEuroTheDefaultAndStoresTheAnswer) {
    ASSERT_TRUE(m_store.firstStart());
    m_boxes.expectMessage(u" Valuta obračuna"_s, 0);
    EXPECT_EQ(chooseCurrencyOnFirstStart(m_store, m_boxes), Currency::Euro);
    ASSERT_EQ(m_boxes.messages().size(), 1U);
    const BoxRequest& question = m_boxes.messages().front();
    EXPECT_EQ(question.captions.front(), u"Euro"_s) << "the first button is the default";
    EXPECT_EQ(question.buttons, BoxButtons::YesNo);
    EXPECT_TRUE(question.text.contains(u"7,53450"_s));
    EXPECT_EQ(m_store.read(setting_key::kValuta), u"EUR"_s);

    // The stored answer ends the first start, so the second call returns the euro without a second
    // box.
    EXPECT_FALSE(m_store.firstStart());
    EXPECT_EQ(chooseCurrencyOnFirstStart(m_store, m_boxes), Currency::Euro);
    EXPECT_EQ(m_boxes.boxCount(), 1) << "asked only once";
}

TEST_F(FirstStartTest, KunaIsStoredAsWell) {
    m_boxes.expectMessage(u" Valuta obračuna"_s, 1);
    EXPECT_EQ(chooseCurrencyOnFirstStart(m_store, m_boxes), Currency::Kuna);
    EXPECT_EQ(m_store.read(setting_key::kValuta), u"kn"_s);
}

// A settings file from before the euro has no key: kuna, and no question.
TEST_F(FirstStartTest, AnOlderSettingsFileKeepsKunaWithoutAsking) {
    // One stored key of another kind is enough to make this an existing installation. The currency
    // key stays unwritten afterwards.
    m_store.write(setting_key::kSatnica, u"120"_s);
    EXPECT_EQ(chooseCurrencyOnFirstStart(m_store, m_boxes), Currency::Kuna);
    EXPECT_EQ(m_boxes.boxCount(), 0);
    EXPECT_EQ(m_store.read(setting_key::kValuta), QString());
}

} // namespace
} // namespace vesk
