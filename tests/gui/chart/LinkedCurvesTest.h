#pragma once

#include "LinkedCurves.h"
#include "WindowFixture.h"

namespace vesk::window_testing {

// The real main window whose "Krivulja norma sati" opens the linked curves' window.
class LinkedCurvesTest : public WindowTest {
protected:
    void SetUp() override {
        m_curveWindows = makeLinkedCurves;
        WindowTest::SetUp();
    }
};

} // namespace vesk::window_testing
