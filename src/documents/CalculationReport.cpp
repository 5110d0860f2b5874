#include "CalculationReport.h"

#include "CalculationBody.h"
#include "TextColumns.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QString documentTitle(const CalcState& state, const WindowModel& window) {
    QString title =
        window.txtNaziv.text != kNamePlaceholder ? window.txtNaziv.text : window.lblProjekt.text;
    if (state.serviceCode == u"PPUPUZ" || state.serviceCode == u"PPUPUN") {
        title.remove(u" 1 : "_s);
    }
    if (state.serviceCode == u"KonzE" || state.serviceCode == u"KonzA") {
        title.remove(u"TEHNIČKO "_s);
    }
    return title;
}

void updateCategoryLabel(CalcState& state, const WindowModel& window) {
    static const std::array<QString, kScaleCount> kScales{u"Mj 1:1000"_s, u"Mj 1:2000"_s,
                                                          u"Mj 1:5000"_s};
    if (window.fraKat.shown) {
        for (int k = 0; k < kCategoryCount; ++k) {
            if (window.optK[static_cast<size_t>(k)].checked) {
                state.categoryLabel = romanCategory(k + 1);
            }
        }
    }
    if (window.fraMjerilo.shown) {
        for (int k = 0; k < kScaleCount; ++k) {
            if (window.optM[static_cast<size_t>(k)].checked) {
                state.categoryLabel = kScales[static_cast<size_t>(k)];
            }
        }
    }
}

QStringList reportLines(const CalcState& state, const WindowModel& window,
                        const ProgramStamp& stamp) {
    TextColumns out;
    out.emptyLines(1);
    out.centred(window.txtNaziv.text);
    out.endLine();
    out.emptyLines(2);
    writeCalculationBody(out, state, window, true, stamp);
    QStringList lines = out.lines();
    padLines(lines, kPageLines);
    return lines;
}

} // namespace vesk
