#pragma once

// The value added tax on a net amount; the rate in percent, amounts in one currency.
namespace vesk {

// The highest rate taken from a prompt, a flag or the settings.
inline constexpr double kHighestVatRate = 100.0;

struct TaxedAmount {
    double vat = 0.0;
    double gross = 0.0; // the net amount with its tax
};

// Unrounded: the documents show both with the cents pattern.
inline TaxedAmount taxOn(double net, double ratePercent) {
    return {net * ratePercent / 100.0, net * (1.0 + ratePercent / 100.0)};
}

} // namespace vesk
