#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

// Find in the page shown (Ctrl+F): each letter typed finds the text again from the
// top; Enter and "Sljedeće" find the next place, Shift+Enter and "Prethodno" the one
// before, around the end of the page; Esc (the window's) closes the bar.
namespace vesk {

class FindBar : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(QTextBrowser& browser, QWidget* parent = nullptr);

    // Shows the bar with the text box focused and its text selected.
    void open();
    // Hides the bar and gives the page the focus.
    void dismiss();

    QLineEdit* textBox() const { return m_text; }
    QLabel* result() const { return m_result; }

    // Finds the box's text after (or before) the selection; false when the page
    // does not hold it.
    bool findNext(bool backward = false);

private:
    void findFromTop();

    QTextBrowser& m_browser;
    QLineEdit* m_text;
    QLabel* m_result;
};

} // namespace vesk
