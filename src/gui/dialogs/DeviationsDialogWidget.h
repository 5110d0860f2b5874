#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The deviations dialog frmOdstup on screen: fixed, without a close box, laid out from the
// core's twips table, drawing its model and handing it every click and edit. Escape and the
// window's close do nothing; only "&Gotovo" and "&Odustajem" end it.
namespace vesk {

class DeviationsDialog;

class DeviationsDialogWidget : public QDialog {
    Q_OBJECT
public:
    DeviationsDialogWidget(DeviationsDialog& model, QWidget* parent = nullptr);

    // Draws the model: the options, the sentence of the article, the rate, the focus.
    void render();

protected:
    // The rate box: a typed character other than a digit never reaches it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    void connectControls();
    void afterEvent();

    DeviationsDialog& m_model;
    QHash<QString, QWidget*> m_controls;
    QRadioButton* m_identical = nullptr;
    QRadioButton* m_familyHouses = nullptr;
    QRadioButton* m_reduce = nullptr;
    QLabel* m_reason = nullptr;
    QLineEdit* m_rate = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_done = nullptr;
    int m_rateFocusRequests = 0;
};

} // namespace vesk
