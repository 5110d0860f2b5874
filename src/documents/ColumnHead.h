#pragma once

#include <QString>

namespace vesk {

// The head of the price's columns, in a report and on paper: the phase's name and share
// where phases are written, then the norm hours and the amount.
template <typename Columns> void writeColumnHead(bool withPhases, Columns& out) {
    if (withPhases) {
        out.tab(3);
        out.write(QStringLiteral("Naziv faze usluge"));
        out.tab(27);
        out.write(QStringLiteral("udio"));
    }
    out.tab(35);
    out.write(QStringLiteral("br. Ns"));
    out.tab(52);
    out.write(QStringLiteral("Iznos"));
    out.endLine();
}

} // namespace vesk
