/*
 * Gathers the stored prices, rate and currency with the version and date into one value, so that
 * commands take their settings as an argument.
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
    // An unset variable or one that is not a whole number falls back to the local date; 86400
    // gives 2 January 1970.
    if (ok) {
        return QDateTime::fromSecsSinceEpoch(epoch, QTimeZone::utc()).date();
    }
    return QDate::currentDate();
}

} // namespace

CliSettings loadCliSettings() {
    const SettingsStore store;
    CliSettings settings;
    settings.standardHourPrice = static_cast<std::int16_t>(store.standardHourPrice());
    settings.vatRate = store.vatRate();
    settings.workingCurrency = store.workingCurrency();
    settings.euroHourPrice = store.euroHourPrice();
    settings.stamp = ProgramStamp{runningVersion().text(), today()};
    return settings;
}

} // namespace vesk::cli
