/*
 * Creates the window's regions as siblings on one parent, where a later one lies above an earlier
 * one, so the toolbar comes out on top.
 */
#include "WindowElements.h"

#include "Toolbar.h"

namespace vesk {

void buildWindowElements(QWidget* content, WindowElements& elements) {
    buildInputFrame(content, elements);
    buildChambersBackground(content, elements);
    buildSupervisionPanel(content, elements);
    buildPhaseFrame(content, elements);
    buildPriceStrip(content, elements);
    elements.picTool = new Toolbar(content);
}

} // namespace vesk
