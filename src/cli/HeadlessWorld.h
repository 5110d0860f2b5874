#pragma once

#include "documents/Clock.h"
#include "jobfile/WindowlessPorts.h"
#include "model/DesignGeometry.h"

// The world of a run without a window (see WindowlessPorts): the window is the designed one
// on a screen just wide enough for it, and today is a given day.
namespace vesk::cli {

class HeadlessWorld final : public WindowlessPorts, public Clock {
public:
    HeadlessWorld(DesignGeometry& geometry, QDate today);

    int screenWidth() const override;
    void setWindowWidth(double width) override;

    QDate today() const override { return m_today; }

private:
    DesignGeometry& m_geometry;
    QDate m_today;
};

} // namespace vesk::cli
