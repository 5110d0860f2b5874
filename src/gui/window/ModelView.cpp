/*
 * Copies a window model onto existing Qt widgets, setting a property only where the widget shows
 * something else, so that drawing an unchanged model again costs little and disturbs nothing.
 * render() goes through the elements group by group, and the widget's type picks the draw()
 * overload. The overloads share renderCommon() for visibility, enabling and tool tip; labels and
 * line edits also take a colour. Two counters kept between calls stop a text selection from being
 * applied twice.
 */
#include "ModelView.h"

#include "ClickLabel.h"
#include "ElementStyle.h"
#include "FitLabel.h"
#include "Toolbar.h"
#include "WindowColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vesk {

namespace {

void renderCommon(const Element& element, QWidget* widget) {
    // isHidden() tells the widget's own setting, while isVisible() would also be false under a
    // hidden parent. Equal values therefore mean a mismatch: hidden but wanted, or not hidden and
    // unwanted.
    if (widget->isHidden() == element.shown) {
        widget->setVisible(element.shown);
    }
    if (widget->isEnabled() != element.enabled) {
        widget->setEnabled(element.enabled);
    }
    if (widget->toolTip() != element.toolTip) {
        widget->setToolTip(element.toolTip);
    }
}

void renderColour(const Element& element, QWidget* widget) {
    const QColor wanted = colours::textColour(element.colour, defaultForeground(widget));
    if (widget->palette().color(QPalette::Active, QPalette::WindowText) !=
        shownForeground(widget, wanted)) {
        setForeground(widget, wanted);
    }
}

void draw(const Element& element, QLabel* label) {
    renderCommon(element, label);
    renderColour(element, label);
    // Converted before the comparison: the label holds "A\nB", so comparing it with a raw "A\r\nB"
    // would set and refit the text at every drawing.
    const QString text = labelText(element.text);
    if (label->text() != text) {
        label->setText(text);
        if (auto* fitted = qobject_cast<FitLabel*>(label)) {
            fitted->refitWhenShown();
        }
    }
}

void draw(const Element& element, QLineEdit* box, int& selectionsApplied) {
    renderCommon(element, box);
    renderColour(element, box);
    // setText() moves the cursor to the end and drops the selection, so equal text must not be set
    // again while the user is typing.
    if (box->text() != element.text) {
        box->setText(element.text);
    }
    if (element.selectionRequests == selectionsApplied) {
        return;
    }
    // Each request is applied once. With 2 applied and 3 in the model the selection is set; the
    // next drawing finds 3 and 3 and leaves the user's caret alone.
    selectionsApplied = element.selectionRequests;
    // Clamped against the text just set: a start of 9 in a text of 5 characters becomes 5.
    const int start = std::clamp(element.selectionStart, 0, static_cast<int>(box->text().size()));
    if (element.selectionLength > 0) {
        box->setSelection(start, element.selectionLength);
    } else {
        box->setCursorPosition(start);
    }
}

void draw(const Element& element, QAbstractButton* option) {
    renderCommon(element, option);
    if (option->isChecked() != element.checked) {
        option->setChecked(element.checked);
    }
    // Option captions are fixed by the design unless the model names one.
    if (!element.text.isEmpty() && option->text() != element.text) {
        option->setText(element.text);
    }
}

// A QLabel is a QFrame too, but the QLabel overload is the nearer match, so only plain regions
// come here.
void draw(const Element& element, QFrame* region) {
    renderCommon(element, region);
}

void renderPhases(const WindowModel& model, const WindowElements& e) {
    for (size_t i = 0; i < e.phases.size(); ++i) {
        // The widget table sets the count, so the model must hold at least as many rows.
        const PhaseRowView& row = model.phaseRows[i];
        const PhaseRowElements& widgets = e.phases[i];
        draw(row.lblnf, widgets.lblnf);
        draw(row.lblF, widgets.lblF);
        draw(row.chkF, widgets.chkF);
        draw(row.lblFc, widgets.lblFc);
        draw(row.lblNs, widgets.lblNs);
        draw(row.lblO, widgets.lblO);
        draw(row.lblFcm, widgets.lblFcm);
    }
}

} // namespace

QString labelText(const QString& modelText) {
    QString text = modelText;
    // The pair goes first; replacing a lone CR first would turn one CR LF into two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

ModelView::ModelView(const WindowElements& elements)
    : m_elements(elements) {}

void ModelView::render(const WindowModel& model) {
    const WindowElements& e = m_elements;
    draw(model.lblnNs, e.lblnNs);
    draw(model.lblcNs, e.lblcNs);
    draw(model.lblKurs, e.lblKurs);

    draw(model.lblOdstup, e.lblOdstup);
    draw(model.txtNaziv, e.txtNaziv, m_nameSelections);
    draw(model.lblProjekt, e.lblProjekt);
    draw(model.lblSlijed, e.lblSlijed);
    draw(model.fraPV, e.fraPV);
    draw(model.lblPv, e.lblPv);
    draw(model.txtPV, e.txtPV, m_inputSelections);
    draw(model.lblValuta, e.lblValuta);
    draw(model.lblOkvir, e.lblOkvir);
    draw(model.fraKat, e.fraKat);
    for (size_t k = 0; k < e.optK.size(); ++k) {
        // A numeral greys with its option, so a category that cannot be chosen shows as such.
        Element numeral = model.lblK[k];
        // Changed on a copy, so the model keeps its own value.
        numeral.enabled = numeral.enabled && model.optK[k].enabled;
        draw(numeral, e.lblK[k]);
        draw(model.optK[k], e.optK[k]);
    }
    draw(model.fraMjerilo, e.fraMjerilo);
    for (size_t m = 0; m < e.optM.size(); ++m) {
        draw(model.optM[m], e.optM[m]);
    }
    draw(model.lblOdnos, e.lblOdnos);
    draw(model.lblMV, e.lblMV);
    draw(model.lblWait, e.lblWait);

    renderPhases(model, e);

    draw(model.picCijena, e.picCijena);
    draw(model.lblValutaF, e.lblValutaF);
    draw(model.lblSumamin, e.lblSumamin);
    draw(model.lblSumaNs, e.lblSumaNs);
    draw(model.lblOdabir, e.lblOdabir);
    draw(model.lblSumamax, e.lblSumamax);

    draw(model.picNdzr, e.picNdzr);
    for (size_t i = 0; i < e.optNdz.size(); ++i) {
        draw(model.optNdz[i], e.optNdz[i]);
    }
}

} // namespace vesk
