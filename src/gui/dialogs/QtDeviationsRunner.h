#pragma once

#include "commands/DeviationsRunner.h"

class QWidget;

// Runs the deviations dialog as a modal Qt dialog over the main window.
namespace vesk {

class QtDeviationsRunner final : public DeviationsRunner {
public:
    explicit QtDeviationsRunner(QWidget* parent = nullptr)
        : m_parent(parent) {}

    void run(DeviationsDialog& dialog) override;

private:
    QWidget* m_parent;
};

} // namespace vesk
