/*
 * Searches the text of a browser it holds by reference and shows a match as that browser's own
 * selection. The selection is all the position a search has: the next one starts at its edge, so a
 * click in the page also moves the starting point. Typing goes through findFromTop, which resets
 * the selection first, while Enter and the two buttons call findNext directly.
 */
#include "FindBar.h"

#include "help/chm/SearchText.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace vesk {

FindBar::FindBar(QTextBrowser& browser, QWidget* parent)
    : QWidget(parent)
    , m_browser(browser)
    , m_text(new QLineEdit(this))
    , m_result(new QLabel(this)) {
    auto* label = new QLabel(QStringLiteral("Traži na stranici:"), this);
    label->setBuddy(m_text);
    auto* previous = new QPushButton(QStringLiteral("Prethodno"), this);
    auto* next = new QPushButton(QStringLiteral("Sljedeće"), this);
    auto* close = new QPushButton(QStringLiteral("Zatvori"), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(m_text, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(m_result);
    layout->addWidget(close);

    // textEdited fires for the user's own edits only, so text set by code starts no search.
    connect(m_text, &QLineEdit::textEdited, this, &FindBar::findFromTop);
    connect(m_text, &QLineEdit::returnPressed, this,
            [this] { findNext(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); });
    connect(previous, &QPushButton::clicked, this, [this] { findNext(true); });
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    connect(close, &QPushButton::clicked, this, &FindBar::dismiss);
    setFocusProxy(m_text);
}

void FindBar::open() {
    show();
    m_text->setFocus();
    m_text->selectAll();
}

bool FindBar::findNext(bool backward) {
    const QString text = m_text->text();
    if (text.isEmpty()) {
        m_result->clear();
        return false;
    }
    // Case and diacritics aside, as the search compares.
    const QString page = m_browser.document()->toRawText();
    const QTextCursor cursor = m_browser.textCursor();
    // Starting at the selection's edge steps past the match now shown: with 10 to 14 selected, a
    // forward search starts at 14 and a backward one at 10.
    const qsizetype from = backward ? cursor.selectionStart() : cursor.selectionEnd();
    std::optional<chm::TextSpan> found = chm::findFolded(page, text, from, backward);
    if (!found) // around the end of the page
        found = chm::findFolded(page, text, backward ? page.size() : 0, backward);
    if (found) {
        QTextCursor selection(m_browser.document());
        // The span's offsets serve as cursor positions because the raw text has one character for
        // each position. The first call sets the anchor and the second extends from it: start 10,
        // length 4 selects 10 to 14.
        selection.setPosition(int(found->start));
        selection.setPosition(int(found->start + found->length), QTextCursor::KeepAnchor);
        m_browser.setTextCursor(selection);
    }
    m_result->setText(found ? QString() : QStringLiteral("Nema na stranici"));
    return found.has_value();
}

void FindBar::findFromTop() {
    // Without this reset, typing "proj" after "pro" would search on from the end of the match for
    // "pro". It also clears the old selection when the box is emptied.
    m_browser.setTextCursor(QTextCursor(m_browser.document()));
    findNext();
}

void FindBar::dismiss() {
    hide();
    m_browser.setFocus();
}

} // namespace vesk
