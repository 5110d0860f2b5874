#pragma once

#include "model/HelpViewer.h"
#include "session/CalcSession.h"
#include "model/BoxPosition.h"

#include <QChar>
#include <QString>

// The deviations dialog frmOdstup as the core holds it: the article the deviation rests
// on, the rate in whole percent, whether the norm hours are reduced. Confirming recomputes
// the calculation once with its curves multiplied by (100 ± rate) / 100 and writes the
// sentence of the deviation into lblOdstup. Each opening is a new object.
namespace vesk {

inline constexpr int kMaxDeviationRate = 80; // percent

class DeviationsDialog {
public:
    // Loads the dialog over the session's main window for the chosen service.
    DeviationsDialog(CalcSession& session, HelpViewer& help);
    DeviationsDialog(const DeviationsDialog&) = delete;
    DeviationsDialog& operator=(const DeviationsDialog&) = delete;

    // The dialog's top left corner on the screen: the window's left, 60 below its top.
    BoxPoint place() const { return m_place; }
    int articleNo() const { return m_articleNo; }
    const QString& reasonText() const { return m_reason; }     // lblRazlog
    const QString& rateText() const { return m_rate; }         // txtUnos
    bool identicalChosen() const { return m_identical; }       // optIste
    bool familyHousesChosen() const { return m_familyHouses; } // optMale
    bool familyHousesEnabled() const { return m_familyHousesEnabled; }
    bool reduceChosen() const { return m_reduce; } // optSmanji
    // The rate box takes the focus whenever this grows.
    int rateFocusRequests() const { return m_rateFocusRequests; }
    bool isOpen() const { return m_open; }
    bool confirmed() const { return m_confirmed; }
    // Confirmed, and its computation was not refused.
    bool computed() const { return m_confirmed && !m_refused; }

    void chooseIdentical();    // optIste
    void chooseFamilyHouses(); // optMale; nothing while disabled
    void chooseReduce();       // optSmanji, which stays chosen

    // The rate box takes digits and Backspace; every other typed key is dropped.
    static bool acceptsRateKey(QChar key);
    // A new text of the rate box (a key, a deletion, a paste): its digits are kept.
    void editRate(const QString& text);

    void confirm(); // cmdGotovo; an empty rate cancels, a rate above 80 is refused
    void cancel();  // cmdOdustajem

private:
    void setReason(const QString& opening, int article);
    void close();

    CalcSession& m_session;
    HelpViewer& m_help;
    BoxPoint m_place;
    int m_articleNo = 0;
    QString m_reason;
    QString m_rate;
    bool m_identical = false;
    bool m_familyHouses = false;
    bool m_familyHousesEnabled = true;
    bool m_reduce = false;
    int m_rateFocusRequests = 0;
    bool m_open = true;
    bool m_confirmed = false;
    bool m_refused = false;
};

} // namespace vesk
