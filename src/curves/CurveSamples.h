#pragma once

#include "CurvePrice.h"
#include "engine/CalcState.h"

#include <QString>
#include <optional>
#include <vector>

// The regulation's curves of the calculation's service, sampled over its validity range
// on a logarithmic scale: one series per category (or per map scale, or one for a service
// without either), each point a fresh price at that value (CurvePrice). Values are whole
// numbers in the entry currency (accounting units for a spatial plan).
namespace vesk {

inline constexpr int kDefaultCurvePoints = 120;

struct CurvePoint {
    double value = 0.0;
    CurvePrice price;
};

struct CurveSeries {
    QString name; // "I".."VI", "M 1:1000", or "" for the one curve of a service
    std::optional<Category> category;
    int mapScale = 0;
    bool current = false; // the calculation's own category or scale
    std::vector<CurvePoint> points;
};

// A value where the regulation changes its rule: a category limit or a bracket bound.
struct CurveMark {
    double value = 0.0; // the first whole value the new rule holds for
    QString name;       // "od kat. II", "0,5 %"
};

// The calculation's own position once it has been priced.
struct CurveJob {
    double value = 0.0;
    CurvePrice price; // nsMin, nsMax and the lowest and highest amounts as computed
    double chosenNs = 0.0;
    double chosenAmount = 0.0;
};

struct CurveSamples {
    CurveKind kind = CurveKind::NormHours;
    double low = 0.0; // the validity range
    double high = 0.0;
    QString currency;       // the value's currency: "kn", "€", ..., "o.j." for the units
    QString amountCurrency; // of the amounts (amountCurrency())
    double hourPrice = 0.0;
    std::vector<CurveSeries> series;
    std::vector<CurveMark> marks;
    std::optional<CurveJob> job;
};

// Nothing to sample before a service is chosen (no range).
CurveSamples sampleCurves(const CalcState& state, int points = kDefaultCurvePoints);

// The whole values of `points` steps from low to high on a logarithmic scale, both ends
// included, without repeats.
std::vector<double> logValues(double low, double high, int points);

} // namespace vesk
