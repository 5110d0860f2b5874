#pragma once

#include <QString>
#include <optional>

// Asks the user for a password in a masked input box; the window provides it.
namespace vesk {

class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;

    // Nothing when the user cancels.
    virtual std::optional<QString> askPassword(const QString& prompt, const QString& title) = 0;
};

} // namespace vesk
