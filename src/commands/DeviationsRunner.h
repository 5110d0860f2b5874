#pragma once

// Shows the deviations dialog frmOdstup modally: draws the dialog's model and hands it
// what the user does, until the model reports itself closed.
namespace vesk {

class DeviationsDialog;

class DeviationsRunner {
public:
    virtual ~DeviationsRunner() = default;

    virtual void run(DeviationsDialog& dialog) = 0;
};

} // namespace vesk
