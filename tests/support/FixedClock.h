#pragma once

#include "documents/Clock.h"

#include <QDate>

// "Today" for the documents: one day, 5 March 2026 unless a test names another.
namespace vesk::testing_support {

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDate day = QDate(2026, 3, 5))
        : m_day(day) {}

    QDate today() const override { return m_day; }

private:
    QDate m_day;
};

} // namespace vesk::testing_support
