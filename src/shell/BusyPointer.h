#pragma once

// The mouse pointer over the program's windows: the wait pointer while a slow request
// runs, then the normal one again.
namespace vesk {

class BusyPointer {
public:
    virtual ~BusyPointer() = default;

    virtual void showBusy() = 0;
    virtual void restore() = 0;
};

} // namespace vesk
