#pragma once

#include "register/OfferRecorder.h"
#include "register/OfferRegister.h"

#include <functional>
#include <optional>

// The window's register of offers, opened at its first use instead of before the window's
// first paint: SQLite, Qt SQL's driver and a rebuild are not what the first frame needs. Until
// it is opened nothing has been recorded; a register that cannot be used records nothing
// (its notice says why, once).
namespace vesk {

class DeferredRegister final : public OfferRecorder {
public:
    explicit DeferredRegister(std::function<RegisterOpening()> open);

    // Opens the register the first time; null when it cannot be used.
    OfferRegister* store();
    // What the opening said: a register made anew, or why it cannot be used.
    const QString& notice();

    QString record(const DocumentRecord& record) override;

private:
    const RegisterOpening& opening();

    std::function<RegisterOpening()> m_open;
    std::optional<RegisterOpening> m_opening;
};

} // namespace vesk
