#pragma once

#include "ServiceRow.h"

#include <QStringList>

// What a row of a family has unless it says otherwise.
namespace vesk {

// Phase names in order; empty for supervision and consulting, which have no phases.
QStringList defaultPhaseNames(ServiceFamily family);

} // namespace vesk
