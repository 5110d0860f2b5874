// Every catalogue row priced where its range starts and ends, in kuna and in euro, in each
// category or map scale the window lets the user click there: a row without its curve or fee
// table, or whose bounds the curves refuse, fails here by name.
#include "catalogue/Catalogue.h"
#include "catalogue/ConvertBounds.h"
#include "cli/PriceRun.h"
#include "cli/ServiceNames.h"

#include <gtest/gtest.h>

namespace vesk::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

struct Sweep {
    const ServiceRow& row;
    Currency currency;
    std::int32_t value;

    PriceRequest request() const {
        PriceRequest request;
        request.serviceBy = ServiceBy::Entry;
        request.service = plainEntry(row);
        request.value = QString::number(value);
        request.currency = currency;
        request.variant = PriceVariant::Middle;
        return request;
    }
    std::string where() const {
        return (plainEntry(row) + (currency == Currency::Euro ? u" € "_s : u" kn "_s) +
                QString::number(value))
            .toStdString();
    }
};

// The categories (1..6) or scales (1000, 2000, 5000) clickable once the value is typed; an
// empty list for a service priced by the compute button.
std::vector<int> choicesAt(const Sweep& sweep, const CliSettings& settings) {
    const PriceRequest request = sweep.request();
    PriceRun probe(request, settings);
    EXPECT_FALSE(probe.runUpToService()) << sweep.where();
    probe.session().input().editInput(*request.value);
    std::vector<int> choices;
    const CalcState& state = probe.session().state();
    for (const Category category : Category::all()) {
        if (state.categoriesShown && probe.session().options().categoryClickable(category)) {
            choices.push_back(category.number());
        }
    }
    for (int i = 0; state.scalesShown && i < kScaleCount; ++i) {
        if (probe.session().options().scaleClickable(i)) {
            choices.push_back(mapScaleAt(i));
        }
    }
    return choices;
}

// Category k (1..3) is ruled out from each limit of categories I..k and above on.
bool ruledOutByLimits(const ConvertedBounds& bounds, std::int32_t value, int category) {
    for (int j = category - 1; category >= 1 && j < 3; ++j) {
        const std::int32_t limit = bounds.categoryLimit.at(static_cast<std::size_t>(j));
        if (limit != 0 && value >= limit) {
            return true;
        }
    }
    return false;
}

enum class Priced { Amount, RuledOut, Failed };

// Prices the sweep's value with one choice (0 for none). A choice may be ruled out at a value
// only by the regulation's two rules: a category limit, or a category or scale the curves
// leave out at that value.
Priced prices(const Sweep& sweep, const CliSettings& settings, int choice, bool overLimit) {
    PriceRequest request = sweep.request();
    if (choice >= 1000) {
        request.scale = choice;
    } else {
        request.category = Category::numbered(choice);
    }
    PriceRun run(request, settings);
    const std::optional<RunEnd> end = run.run();
    const Refusal* refusal = end ? std::get_if<Refusal>(&*end) : nullptr;
    if (!end && run.session().state().chosenAmount.shown() > 0.0) {
        return overLimit ? Priced::Failed : Priced::Amount;
    }
    if (refusal != nullptr &&
        (overLimit ? refusal->name == u"CategoryRefused"_s
                   : refusal->message.endsWith(u"Odaberite jedan od slobodnih."_s))) {
        return Priced::RuledOut;
    }
    return Priced::Failed;
}

TEST(CatalogueSweep, EveryRowPricesAtBothBoundsInKunaAndEuro) {
    CliSettings settings;
    int runs = 0;
    for (const ServiceRow& row : catalogueRows()) {
        for (const Currency currency : {Currency::Kuna, Currency::Euro}) {
            settings.workingCurrency = currency;
            const ConvertedBounds bounds =
                boundsInCurrency(row, currency == Currency::Euro ? kEuroRate : 1.0).bounds;
            ASSERT_GT(bounds.pvHigh, bounds.pvLow) << plainEntry(row).toStdString();
            for (const std::int32_t value : {bounds.pvLow, bounds.pvHigh}) {
                const Sweep sweep{row, currency, value};
                std::vector<int> choices = choicesAt(sweep, settings);
                EXPECT_EQ(choices.empty(), row.topCategory == 0 && !row.scaleChoice)
                    << sweep.where();
                if (choices.empty()) {
                    choices.push_back(0);
                }
                int amounts = 0;
                for (const int choice : choices) {
                    const bool overLimit =
                        row.topCategory > 0 && ruledOutByLimits(bounds, value, choice);
                    const Priced priced = prices(sweep, settings, choice, overLimit);
                    EXPECT_NE(priced, Priced::Failed) << sweep.where() << ", choice " << choice;
                    amounts += priced == Priced::Amount ? 1 : 0;
                    ++runs;
                }
                EXPECT_GT(amounts, 0) << sweep.where() << ": no choice prices";
            }
        }
    }
    EXPECT_GE(runs, 4 * static_cast<int>(catalogueRows().size()));
}

} // namespace
} // namespace vesk::cli
