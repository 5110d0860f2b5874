#include "WindowFixture.h"
#include "gui/window/FitLabel.h"
#include "session/CalcSession.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

// Whether the label draws its whole text inside its contents rectangle, and why not.
testing::AssertionResult fitsItsLabel(const QLabel* label) {
    const QRect area = label->contentsRect();
    const QFontMetrics metrics = label->fontMetrics();
    const int flags =
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, label->text());
    if (needed.width() <= area.width() && needed.height() <= area.height()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << label->objectName().toStdString() << " \"" << label->text().toStdString()
           << "\" needs " << needed.width() << " x " << needed.height() << " px in " << area.width()
           << " x " << area.height() << " at " << label->font().pointSizeF() << " pt";
}

// An amount stands on one line: every character is drawn across, none is wrapped away.
testing::AssertionResult amountFits(const QLabel* label) {
    if (label->wordWrap()) {
        return testing::AssertionFailure() << label->objectName().toStdString() << " wraps";
    }
    const int advance = label->fontMetrics().horizontalAdvance(label->text());
    if (advance > label->contentsRect().width()) {
        return testing::AssertionFailure()
               << label->objectName().toStdString() << " \"" << label->text().toStdString()
               << "\" is " << advance << " px in " << label->contentsRect().width();
    }
    return fitsItsLabel(label);
}

class TextFitTest : public WindowTest {
protected:
    QLabel* label(const QString& name) { return find<QLabel>(name); }

    QStringList amountNames() {
        QStringList names{u"lblSumamin"_s, u"lblSumamax"_s, u"lblOdabir"_s, u"lblSumaNs"_s};
        for (int i = 0; i < 8; ++i) {
            names << u"lblFc_%1"_s.arg(i) << u"lblO_%1"_s.arg(i) << u"lblFcm_%1"_s.arg(i)
                  << u"lblNs_%1"_s.arg(i);
        }
        return names;
    }

    void expectAmountsFit(const char* when) {
        int shown = 0;
        for (const QString& name : amountNames()) {
            const QLabel* amount = label(name);
            if (amount->isVisible() && !amount->text().isEmpty()) {
                ++shown;
                EXPECT_TRUE(amountFits(amount)) << when;
            }
        }
        EXPECT_GT(shown, 20) << when;
    }
};

struct LargeJob {
    const char* item;
    const char* value;
};

// The top of each range at category V, the highest variant, at the dearest hour price the
// price command accepts.
TEST_F(TextFitTest, TheLargestAmountsAreReadInFullAtEverySize) {
    m_settings.writeStandardHourPrice(u"32767"_s);
    restart();
    for (const LargeJob& job :
         {LargeJob{"mnuGing", "370000000"}, LargeJob{"mnuAvisoko", "150000000"}}) {
        resizeTo(751, 300);
        choose(QString::fromLatin1(job.item));
        type(u"txtPV"_s, QString::fromLatin1(job.value));
        click(u"optK_4"_s);
        click(u"lblSumamax"_s);
        ASSERT_TRUE(label(u"lblSumamax"_s)->isVisible()) << job.item;
        EXPECT_GE(label(u"lblSumamax"_s)->text().size(), 14) << job.item; // 123.456.789,00
        EXPECT_EQ(label(u"lblO_0"_s)->text(), session().window().phaseRows[0].lblO.text);
        expectAmountsFit(job.item);

        resizeTo(1300, 600);
        ASSERT_GT(window().layoutScale(), 1.5);
        expectAmountsFit(job.item);
        // Enlarged, an amount is drawn larger than at the normal size.
        EXPECT_GT(label(u"lblSumamin"_s)->font().pointSizeF(), 6.0) << job.item;
    }
}

// A phase name, the note of a general decrease and every other text stay inside their
// labels, at the normal size and enlarged.
TEST_F(TextFitTest, NotesAndPhaseNamesFitTheirLabels) {
    auto expectAllLabelsFit = [this](const std::string& when) {
        for (const QLabel* shown : window().findChildren<QLabel*>()) {
            if (shown->isVisible() && !shown->text().isEmpty()) {
                EXPECT_TRUE(fitsItsLabel(shown)) << when;
            }
        }
    };
    for (const QString& item : {u"mnuPPZ"_s, u"mnuAvisoko"_s, u"mnuEinst_0"_s, u"mnuGtlo"_s}) {
        choose(item);
        expectAllLabelsFit(item.toStdString());
    }
    choose(u"mnuAvisoko"_s);
    type(u"txtPV"_s, u"1000000"_s);
    click(u"optK_2"_s);
    click(u"lblOdabir"_s);
    m_boxes.expectText(u" Unos stope umanjenja norma sati svih faza"_s, u"10"_s);
    window().pressToolbarButton(8);
    window_driver::settle();
    ASSERT_TRUE(label(u"lblMV"_s)->isVisible());
    EXPECT_TRUE(label(u"lblMV"_s)->text().contains(u"10 %"_s));
    expectAllLabelsFit("decreased");
    resizeTo(1300, 600);
    expectAllLabelsFit("decreased, enlarged");
}

TEST_F(TextFitTest, AShorterTextGetsTheDesignedSizeBack) {
    auto* amount = qobject_cast<FitLabel*>(label(u"lblFc_0"_s));
    ASSERT_NE(amount, nullptr);
    const double designed = amount->font().pointSizeF();
    amount->setText(u"1.234.567.890.123,00"_s);
    amount->refit();
    EXPECT_LT(amount->font().pointSizeF(), designed);
    EXPECT_TRUE(amountFits(amount));
    amount->setText(u"1,00"_s);
    amount->refit();
    EXPECT_DOUBLE_EQ(amount->font().pointSizeF(), designed);
}

// A label in a hidden region takes its text and size while hidden and fits them as it shows,
// before it is drawn; one that shows fits at once.
TEST(FitLabelTest, AHiddenLabelFitsItsTextAsItShows) {
    QWidget region;
    region.resize(200, 100);
    auto* hidden = new FitLabel(u"1.234.567.890.123,00"_s, &region);
    hidden->setWordWrap(false);
    hidden->setGeometry(0, 0, 60, 20);
    const double designed = hidden->wantedPointSize();
    region.show();
    EXPECT_LT(hidden->font().pointSizeF(), designed);
    EXPECT_TRUE(hidden->textFits(hidden->font()));

    auto* shown = new FitLabel(u"1,00"_s, &region);
    shown->setWordWrap(false);
    shown->show();
    shown->setGeometry(0, 30, 60, 20);
    shown->setText(u"9.876.543.210.987,00"_s);
    shown->setGeometry(0, 30, 61, 20); // a resize fits at once
    EXPECT_LT(shown->font().pointSizeF(), designed);
    EXPECT_TRUE(shown->textFits(shown->font()));
}

} // namespace
} // namespace vesk::window_testing
