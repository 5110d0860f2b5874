// A calculation at a rate chosen on the command line names one currency on every line of
// its report: the rate 7,5 is the euro's.
#include "cli/PriceRun.h"
#include "documents/CalculationReport.h"

#include <gtest/gtest.h>

namespace vesk::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(RateLabel, ASupervisionAtAChosenRateIsReportedInThatCurrency) {
    struct Case {
        const char* name;
        QString kind;
        QString value;
        int category;
        std::optional<QString> hourPrice;
        QStringList lines; // each in the report
    };
    // The rate set in the loop is 7,5 for every case: 13,33 € is 100 divided by 7,5, rounded to
    // cents, while an hour price of 15 is expected back as typed.
    const std::vector<Case> cases{
        {"buildings",
         u"zgrade"_s,
         u"289557"_s,
         1,
         std::nullopt,
         {u"Proračunska vrijednost: 289.557 €"_s, u"Cijena norma sata: 13,33 €"_s,
          u"PDV 25 %: €"_s}},
        {"buildings at a one-off price",
         u"zgrade"_s,
         u"289557"_s,
         1,
         u"15"_s,
         {u"Cijena norma sata: 15 €"_s, u"PDV 25 %: €"_s}},
        {"electrical works",
         u"NEinst"_s,
         u"289557"_s,
         0,
         std::nullopt,
         {u"Proračunska vrijednost: 289.557 €"_s, u"PDV 25 %: €"_s}},
        {"electrical works at a one-off price",
         u"NEinst"_s,
         u"289557"_s,
         0,
         u"15"_s,
         {u"PDV 25 %: €"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PriceRequest request;
        request.serviceBy = ServiceBy::Supervision;
        request.service = c.kind;
        request.value = c.value;
        request.category = Category::numbered(c.category);
        request.rate = u"7,5"_s;
        request.hourPrice = c.hourPrice;
        request.variant = PriceVariant::Middle;
        const CliSettings settings;
        PriceRun run(request, settings);
        // A result that tests true ends the whole test here, the remaining cases included, because
        // the report below is read from the session state the run leaves behind.
        ASSERT_FALSE(run.run());
        // Joining the lines lets an expected text be just a piece of one, such as a label with its
        // currency sign.
        const QString report = reportLines(run.session().state(), settings.stamp).join(u'\n');
        for (const QString& line : c.lines) {
            EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n"
                                               << report.toStdString();
        }
        // The leading space ties the search to a currency sign after an amount or a label, so that
        // the letters kn in the middle of a word don't count.
        EXPECT_FALSE(report.contains(u" kn"_s)) << report.toStdString();
    }
}

} // namespace
} // namespace vesk::cli
