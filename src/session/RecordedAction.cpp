/*
 * Translates actions to the names in a saved calculation and back by searching one table in both
 * directions, so that writing and reading cannot drift apart.
 */
#include "RecordedAction.h"

#include <array>
#include <string_view>
#include <utility>

namespace vesk {

namespace {

// Holds one pair for each of the 18 enumerators. An action without a pair would get an empty name
// from actionName, and a changed name would no longer be found when an older file is read.
constexpr std::array<std::pair<RecordedAction, std::u16string_view>, 18> kNames{{
    {RecordedAction::Service, u"service"},
    {RecordedAction::WorkingCurrency, u"workingCurrency"},
    {RecordedAction::SupervisionKind, u"supervisionKind"},
    {RecordedAction::Input, u"input"},
    {RecordedAction::Category, u"category"},
    {RecordedAction::Scale, u"scale"},
    {RecordedAction::Name, u"name"},
    {RecordedAction::Variant, u"variant"},
    {RecordedAction::PhaseIncluded, u"phaseIncluded"},
    {RecordedAction::Enter, u"enter"},
    {RecordedAction::Toolbar, u"toolbar"},
    {RecordedAction::StandardHourPrice, u"standardHourPrice"},
    {RecordedAction::VatRate, u"vatRate"},
    {RecordedAction::OneOffHourPrice, u"oneOffHourPrice"},
    {RecordedAction::Deviations, u"deviations"},
    {RecordedAction::TargetFee, u"targetFee"},
    {RecordedAction::Currency, u"currency"},
    {RecordedAction::PhaseNs, u"phaseNs"},
}};

// The view borrows the table's static characters and copies nothing; actionName makes the owned
// string.
QStringView viewOf(std::u16string_view name) {
    return {name.data(), static_cast<qsizetype>(name.size())};
}

} // namespace

QString actionName(RecordedAction action) {
    for (const auto& [known, name] : kNames) {
        if (known == action) {
            return viewOf(name).toString();
        }
    }
    return {};
}

std::optional<RecordedAction> recordedActionNamed(QStringView name) {
    for (const auto& [action, known] : kNames) {
        // The match is exact and case-sensitive: "vatRate" is found, "VatRate" is not.
        if (viewOf(known) == name) {
            return action;
        }
    }
    return std::nullopt;
}

} // namespace vesk
