#pragma once

#include "commands/DeviationsRunner.h"

#include <QString>
#include <utility>

// The deviations dialog as --deviation fills it: the rate typed into the rate box, "Smanji"
// chosen when the norm hours are reduced, then "&Gotovo". A refused rate leaves the dialog
// open, and the command then cancels it.
namespace vesk::cli {

class CliDeviations final : public DeviationsRunner {
public:
    CliDeviations(QString rate, bool reduce)
        : m_rate(std::move(rate))
        , m_reduce(reduce) {}

    void run(DeviationsDialog& dialog) override;

private:
    QString m_rate;
    bool m_reduce;
};

} // namespace vesk::cli
