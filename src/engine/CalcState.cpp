#include "CalcState.h"

#include <array>

namespace vesk {

void setHourPrice(CalcState& state, const ShownNumber& price) {
    setHourPrice(state, price.shown(), price.text());
}

void setHourPrice(CalcState& state, double price, const QString& typed) {
    state.hourPrice = price;
    state.hourPriceText = typed;
}

void setExchangeRate(CalcState& state, double rate) {
    setExchangeRate(state, rate, formatNumber(rate, NumberPattern::General));
}

void setExchangeRate(CalcState& state, double rate, const QString& typed) {
    state.exchangeRate = rate;
    state.exchangeRateText = typed;
}

QString romanCategory(int category) {
    static const std::array<QString, 7> kNumerals{QString(),
                                                  QStringLiteral("I"),
                                                  QStringLiteral("II"),
                                                  QStringLiteral("III"),
                                                  QStringLiteral("IV"),
                                                  QStringLiteral("V"),
                                                  QStringLiteral("VI")};
    return category >= 0 && category < 7 ? kNumerals[static_cast<size_t>(category)] : QString();
}

QString categoryLabel(const CalcState& state) {
    if (state.categoriesShown && state.category > 0) {
        return romanCategory(state.category);
    }
    if (state.scalesShown && mapScaleIndex(state.mapScale)) {
        return QStringLiteral("Mj 1:") + QString::number(state.mapScale);
    }
    return {};
}

} // namespace vesk
