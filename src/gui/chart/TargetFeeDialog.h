#pragma once

#include "curves/TargetFee.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Ciljana cijena": the user types the fee they intend to offer; the dialog shows what it
// means for the calculation as it stands and "Primijeni" makes it the calculation's price
// through the general decrease or increase, or a one-off norm-hour price.
namespace vesk {

class Commands;

class TargetFeeDialog : public QDialog {
    Q_OBJECT
public:
    TargetFeeDialog(Commands& commands, QWidget* parent);

    // The analysis of the typed text; the apply button follows the plan.
    void setFeeText(const QString& text);
    const TargetPlan& plan() const { return m_plan; }
    QString analysisText() const;
    QString warningText() const;
    // Applies the plan and closes the dialog; nothing when there is none.
    void apply();

signals:
    void applied();

private:
    void update();
    TargetRoute preferredRoute() const;

    Commands& m_commands;
    TargetPlan m_plan;
    QLineEdit* m_fee = nullptr;
    QLabel* m_analysis = nullptr;
    QLabel* m_warning = nullptr;
    QRadioButton* m_byChange = nullptr;
    QRadioButton* m_byPrice = nullptr;
    QLabel* m_planText = nullptr;
    QPushButton* m_apply = nullptr;
};

} // namespace vesk
