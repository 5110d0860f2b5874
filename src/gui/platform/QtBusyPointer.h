#pragma once

#include "shell/BusyPointer.h"

// The wait pointer over every window of the program while a slow request runs.
namespace vesk {

class QtBusyPointer final : public BusyPointer {
public:
    ~QtBusyPointer() override;

    void showBusy() override;
    void restore() override;

private:
    int m_shown = 0;
};

} // namespace vesk
