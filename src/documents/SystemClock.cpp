/*
 * Asks for the date anew on each call, so a program left open past midnight follows.
 */
#include "SystemClock.h"

namespace vesk {

QDate SystemClock::today() const {
    return QDate::currentDate();
}

} // namespace vesk
