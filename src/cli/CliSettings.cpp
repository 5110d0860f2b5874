/*
 * Builds the settings of one run: stored values are copied from SettingsStore, then stamped with
 * the running version and a date.
 */
#include "CliSettings.h"

#include "shell/ProgramVersion.h"
#include "shell/SettingsStore.h"

#include <QDateTime>
#include <QTimeZone>
#include <limits>

namespace vesk::cli {

namespace {

QDate today() {
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    // An unset or non-numeric variable leaves ok false and the local date is used. A number is
    // read in UTC, whatever the machine's time zone: 86399 is still 1970-01-01, 86400 is
    // 1970-01-02.
    if (ok) {
        return QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc()).date();
    }
    return QDate::currentDate();
}

} // namespace

CliSettings loadCliSettings() {
    const CalculationSettings stored = SettingsStore().calculationSettings();
    CliSettings settings;
    settings.standardHourPrice = static_cast<std::int16_t>(stored.standardHourPrice);
    settings.vatRate = stored.vatRate;
    settings.workingCurrency = stored.workingCurrency;
    settings.euroHourPrice = stored.euroHourPrice;
    settings.stamp = ProgramStamp{runningVersion().text(), today()};
    return settings;
}

} // namespace vesk::cli
