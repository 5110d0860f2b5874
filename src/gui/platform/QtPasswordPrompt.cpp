/*
 * Cancelling gives no value, while accepting an empty box gives an empty string, so a caller can
 * tell the two apart.
 */
#include "QtPasswordPrompt.h"

#include <QInputDialog>
#include <QLineEdit>

namespace vesk {

std::optional<QString> QtPasswordPrompt::askPassword(const QString& prompt, const QString& title) {
    bool accepted = false;
    const QString password =
        QInputDialog::getText(m_parent, title, prompt, QLineEdit::Password, QString(), &accepted);
    if (!accepted) {
        return std::nullopt;
    }
    return password;
}

} // namespace vesk
