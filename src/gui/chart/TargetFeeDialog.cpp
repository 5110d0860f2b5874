/*
 * Turns the typed fee into an analysis, a warning and a plan, and hands the plan to the commands
 * on request. Text and route changes all lead to update(), which reads the session's state afresh,
 * rewrites the labels and stores the result in m_plan. apply() uses that stored plan without
 * calculating again, so update() has to run after each input that can change it.
 */
#include "TargetFeeDialog.h"

#include "commands/Commands.h"
#include "commands/NumberEntry.h"
#include "commands/TargetFeeCommand.h"
#include "curves/CurvePrice.h"
#include "curves/TargetFeeText.h"
#include "curves/TargetReach.h"
#include "engine/NumberFormat.h"
#include "engine/PhaseBreakdown.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringBuilder>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

TargetFeeDialog::TargetFeeDialog(Commands& commands, QWidget* parent)
    : QDialog(parent)
    , m_commands(commands) {
    setObjectName(u"frmCilj"_s);
    setWindowTitle(u"Ciljana cijena"_s);
    const CalcState& state = commands.session().state();
    m_fee = new QLineEdit(this);
    m_fee->setObjectName(u"txtCilj"_s);
    m_analysis = new QLabel(this);
    m_analysis->setObjectName(u"lblCiljAnaliza"_s);
    m_warning = new QLabel(this);
    m_warning->setObjectName(u"lblCiljUpozorenje"_s);
    m_warning->setStyleSheet(u"color: rgb(192, 0, 0); font-weight: bold"_s);
    m_byChange = new QRadioButton(u"općim umanjenjem ili uvećanjem Ns"_s, this);
    m_byPrice = new QRadioButton(u"jednokratnom cijenom norma sata"_s, this);
    m_byChange->setChecked(true);
    // With percentage pricing this route cannot be picked; the general change stays checked, so
    // preferredRoute() keeps returning GeneralIncrease.
    m_byPrice->setEnabled(!isPercentagePriced(state));
    m_planText = new QLabel(this);
    m_planText->setObjectName(u"lblCiljPrimjena"_s);
    m_apply = new QPushButton(u"&Primijeni"_s, this);
    auto* close = new QPushButton(u"&Zatvori"_s, this);

    auto* form = new QFormLayout;
    form->addRow(u"Ciljana &naknada ("_s % amountCurrency(state) % u"):"_s, m_fee);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_analysis);
    layout->addWidget(m_warning);
    layout->addWidget(new QLabel(u"Cijenu izračuna postići:"_s, this));
    layout->addWidget(m_byChange);
    layout->addWidget(m_byPrice);
    layout->addWidget(m_planText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(m_fee, &QLineEdit::textChanged, this, &TargetFeeDialog::update);
    // One connection serves both routes: the two buttons share a parent and exclude each other, so
    // choosing either one toggles m_byChange.
    connect(m_byChange, &QRadioButton::toggled, this, &TargetFeeDialog::update);
    connect(m_apply, &QPushButton::clicked, this, &TargetFeeDialog::apply);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Comes after the labels, the button and the connections, because a changed text runs update()
    // at once and that writes into them.
    m_fee->setText(formatNumber(state.chosenAmount.orZero(), NumberPattern::Cents));
    // Does not rely on textChanged, which is emitted only when the new text differs from the old.
    update();
}

TargetRoute TargetFeeDialog::preferredRoute() const {
    return m_byPrice->isChecked() ? TargetRoute::OneOffHourPrice : TargetRoute::GeneralIncrease;
}

void TargetFeeDialog::setFeeText(const QString& text) {
    m_fee->setText(text);
}

void TargetFeeDialog::update() {
    const CalcState& state = m_commands.session().state();
    const std::optional<double> fee = parseEntry(m_fee->text(), PointDecimal::Accepted);
    // Text that does not parse gives a plan with route None that carries the prompt. The analysis
    // and the warning are emptied, so no figures of the previous fee stay beside it.
    if (!fee) {
        m_plan =
            TargetPlan{TargetRoute::None, {}, u"Upišite iznos, npr. 25.000,00"_s, std::nullopt};
        m_analysis->clear();
        m_warning->clear();
    } else {
        const TargetFeeInput input = targetFeeInput(state, *fee);
        const TargetFeeAnalysis analysis = analyseTargetFee(input);
        m_analysis->setText(targetFeeLines(input, analysis, amountCurrency(state)).join(u'\n'));
        m_warning->setText(targetFeeWarning(analysis));
        m_plan = reachTargetFee(state, *fee, preferredRoute());
    }
    m_planText->setText(targetPlanText(m_plan, amountCurrency(state)));
    m_apply->setEnabled(m_plan.route != TargetRoute::None);
}

QString TargetFeeDialog::analysisText() const {
    return m_analysis->text();
}

QString TargetFeeDialog::warningText() const {
    return m_warning->text();
}

void TargetFeeDialog::apply() {
    // The method is public and can be called without the button, so the disabled button alone
    // would not keep out an empty plan.
    if (m_plan.route == TargetRoute::None) {
        return;
    }
    // The plan goes to the commands before applied() is emitted, so a directly connected listener
    // runs after the change and before the dialog closes.
    applyTargetPlan(m_commands, m_plan);
    emit applied();
    accept();
}

} // namespace vesk
