#pragma once

#include "model/Boxes.h"

#include <QPoint>

class QWidget;

// Boxes as QMessageBox and QInputDialog: the captions go to the buttons in the order of
// the request (OK; Yes then No; OK then Cancel) and the box is moved to (x / 15, y / 15)
// pixels before it shows, unless both are 0, and only as far as it takes to keep the whole box
// on its owner's screen. An input box wraps its prompt: no box is wider than a 1024-pixel
// screen, and none taller than its screen (a text longer than that loses lines in the middle,
// keeping its last two: the question). Lines with tabs are a table whose columns line up.
// Buttons without a caption keep Qt's own text.
namespace vesk {

class QtBoxes final : public Boxes {
public:
    explicit QtBoxes(QWidget* parent = nullptr);

    int showMessage(const BoxRequest& request) override;
    std::optional<QString> askText(const TextRequest& request) override;
    // Into the status line of the parent's window, when it has one.
    void showNote(const QString& text) override;

    // Twips from the screen's top left corner to pixels, 15 to one, halves to even.
    static QPoint pixelPoint(int x, int y);
    // The core's CR LF and CR line breaks as the box shows them.
    static QString displayText(const QString& text);

private:
    QWidget* m_parent;
};

} // namespace vesk
