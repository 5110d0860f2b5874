#include "QtBoxes.h"

#include "BoxText.h"
#include "gui/placement/ScreenPlacement.h"
#include "gui/window/Twips.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace vesk {

namespace {

QMessageBox::Icon iconFor(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

struct ButtonKind {
    QMessageBox::StandardButton standard;
    QMessageBox::ButtonRole role;
};

ButtonKind buttonKind(BoxButtons buttons, int index) {
    if (buttons != BoxButtons::Ok) {
        if (index == 2) {
            return {QMessageBox::Save, QMessageBox::ActionRole};
        }
        return index == 0 ? ButtonKind{QMessageBox::Yes, QMessageBox::YesRole}
                          : ButtonKind{QMessageBox::No, QMessageBox::NoRole};
    }
    return {QMessageBox::Ok, QMessageBox::AcceptRole};
}

// A prompt's long lines wrap, so that every input box fits a 1024 x 768 screen.
constexpr int kWidestPrompt = 520;

void wrapPrompt(QInputDialog& dialog) {
    for (QLabel* prompt : dialog.findChildren<QLabel*>()) {
        prompt->setWordWrap(true);
        prompt->setMaximumWidth(kWidestPrompt);
    }
}

// A message's lines break where its text breaks them while the longest fits this width;
// Qt's own box wraps any line past 500 pixels.
constexpr int kWidestMessageLine = 720;

void keepLinesWhole(QMessageBox& box, const QString& shownText) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return;
    }
    int widest = 0;
    for (const QString& line : shownText.split(u'\n')) {
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    }
    // A pixel more: the label's layout rounds the text's width up.
    label->setMinimumWidth(std::min(widest + 1, kWidestMessageLine));
}

// At its point, its left edge moved only as far as it takes to stand over the owner window,
// and the whole box on the owner's screen; a box without a point stays where the platform
// puts it.
void place(QWidget& box, int x, int y, const QWidget* owner) {
    if (x == 0 && y == 0) {
        return;
    }
    box.adjustSize();
    QPoint at = QtBoxes::pixelPoint(x, y);
    if (owner != nullptr && owner->isVisible()) {
        const QRect window = owner->frameGeometry();
        at.setX(std::clamp(at.x(), window.left(), std::max(window.left(), window.right())));
    }
    moveOntoOwnersScreen(box, owner, at);
}

void setLines(QMessageBox& box, const QStringList& lines, bool markup) {
    box.setTextFormat(markup ? Qt::RichText : Qt::PlainText);
    box.setText(markup ? boxMarkup(lines) : lines.join(u'\n'));
    keepLinesWhole(box, lines.join(u'\n'));
}

// The text with as many of its lines as the screen holds: first as many as its lines'
// height allows, then, once the box is laid out and shown, fewer until it fits.
void showText(QMessageBox& box, const QString& text, const QWidget* owner) {
    QStringList lines = boxLines(text);
    const bool markup = needsMarkup(lines);
    const QRect area = ownersScreenArea(owner);
    const int room = area.height() - kFrameAllowance.height();
    constexpr int kButtonRows = 4; // the buttons and the margins, in lines
    const qsizetype fitting =
        std::max<qsizetype>(room / std::max(1, box.fontMetrics().lineSpacing()) - kButtonRows, 3);
    setLines(box, shortenedLines(lines, fitting), markup);
    QTimer::singleShot(0, &box, [&box, lines, markup, area, room, owner, fitting]() mutable {
        if (box.width() + kFrameAllowance.width() > area.width()) {
            lines = brokenWords(lines);
            setLines(box, shortenedLines(lines, fitting), markup);
        }
        qsizetype kept = fitting;
        while (box.height() > room && kept > 3) {
            kept = kept * 3 / 4;
            setLines(box, shortenedLines(lines, kept), markup);
        }
        if (pointOnOwnersScreen(owner, box.size(), box.pos()) != box.pos()) {
            moveOntoOwnersScreen(box, owner, box.pos());
        }
    });
}

} // namespace

QtBoxes::QtBoxes(QWidget* parent)
    : m_parent(parent) {}

QPoint QtBoxes::pixelPoint(int x, int y) {
    return {twipsToPixels(x), twipsToPixels(y)};
}

QString QtBoxes::displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

int QtBoxes::showMessage(const BoxRequest& request) {
    QMessageBox box(m_parent);
    box.setWindowTitle(request.title);
    showText(box, request.text, m_parent);
    box.setIcon(iconFor(request.icon));
    const int count = buttonCount(request.buttons);
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < count; ++i) {
        const ButtonKind kind = buttonKind(request.buttons, i);
        const bool captioned = i < request.captions.size() && !request.captions[i].isEmpty();
        buttons.push_back(captioned ? box.addButton(request.captions[i], kind.role)
                                    : box.addButton(kind.standard));
    }
    box.setDefaultButton(buttons.front());
    const bool closable = request.buttons == BoxButtons::YesNoOrClose;
    if (closable) {
        // Esc and the close button press this hidden one, which is neither answer.
        QPushButton* closer = box.addButton(QMessageBox::Cancel);
        closer->hide();
        box.setEscapeButton(closer);
    } else {
        box.setEscapeButton(buttons[static_cast<size_t>(closingButton(request.buttons))]);
    }
    place(box, request.x, request.y, m_parent);
    box.exec();
    for (int i = 0; i < count; ++i) {
        if (box.clickedButton() == buttons[static_cast<size_t>(i)]) {
            return i;
        }
    }
    return closable ? kBoxClosed : closingButton(request.buttons);
}

// Only into a status line the window has: one made here would take room from its design.
void QtBoxes::showNote(const QString& text) {
    QWidget* window = m_parent == nullptr ? nullptr : m_parent->window();
    auto* line = window == nullptr
                     ? nullptr
                     : window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (line != nullptr) {
        line->showMessage(displayText(text).replace(u'\n', u' '));
    }
}

std::optional<QString> QtBoxes::askText(const TextRequest& request) {
    QInputDialog dialog(m_parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(shortenedLines(boxLines(request.prompt), kMostBoxLines / 2).join(u'\n'));
    dialog.setTextValue(request.proposed);
    if (!request.captions.isEmpty() && !request.captions[0].isEmpty()) {
        dialog.setOkButtonText(request.captions[0]);
    }
    if (request.captions.size() > 1 && !request.captions[1].isEmpty()) {
        dialog.setCancelButtonText(request.captions[1]);
    }
    wrapPrompt(dialog);
    place(dialog, request.x, request.y, m_parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

} // namespace vesk
