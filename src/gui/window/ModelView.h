#pragma once

#include "WindowElements.h"
#include "model/WindowModel.h"

// Draws the window model onto the window's elements. Only what differs from what the
// widget shows is set; nothing here moves or sizes an element. The category columns and
// the phase mask are the window's own layout work (MainWindow::render).
namespace vesk {

class ModelView {
public:
    explicit ModelView(const WindowElements& elements);

    void render(const WindowModel& model);

private:
    const WindowElements& m_elements;
    int m_inputSelections = 0; // selection requests of txtPV already applied
    int m_nameSelections = 0;  // and of txtNaziv
};

// A model text for a label: line breaks of CR LF or CR become the label's own.
QString labelText(const QString& modelText);

} // namespace vesk
