#pragma once

#include "WindowlessPorts.h"
#include "commands/DeviationsRunner.h"
#include "documents/Clock.h"
#include "model/Boxes.h"

// The world of a calculation replayed out of sight: every box and dialog is answered from
// the job file before it reaches this world, which opens, starts and writes nothing.
namespace vesk {

class QuietWorld final : public Boxes,
                         public DeviationsRunner,
                         public WindowlessPorts,
                         public Clock {
public:
    int showMessage(const BoxRequest& request) override { return closingButton(request.buttons); }
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    void run(DeviationsDialog& dialog) override;

    int screenWidth() const override { return 1 << 20; }
    void setWindowWidth(double) override {}

    QDate today() const override { return {2000, 1, 1}; }
};

} // namespace vesk
