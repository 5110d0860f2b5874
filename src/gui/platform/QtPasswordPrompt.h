#pragma once

#include "shell/PasswordPrompt.h"

class QWidget;

// A masked input box over the main window.
namespace vesk {

class QtPasswordPrompt final : public PasswordPrompt {
public:
    explicit QtPasswordPrompt(QWidget* parent)
        : m_parent(parent) {}

    std::optional<QString> askPassword(const QString& prompt, const QString& title) override;

private:
    QWidget* m_parent;
};

} // namespace vesk
