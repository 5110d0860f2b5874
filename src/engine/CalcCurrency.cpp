#include "CalcCurrency.h"

namespace vesk {

void CalcCurrency::startIn(Currency currency, double kunaFactor) {
    m_entry = currency;
    m_price = currency;
    m_start = currency;
    m_kunaFactor = kunaFactor;
    m_converted = false;
    m_chosenByRate = false;
}

void CalcCurrency::chooseRate(Currency currency, double kunaFactor) {
    const bool converted = m_converted;
    startIn(currency, kunaFactor);
    m_converted = converted;
    m_chosenByRate = true;
}

void CalcCurrency::startPlanInUnits() {
    m_entry = Currency::AccountingUnits;
    m_start = Currency::None;
    m_converted = false;
}

void CalcCurrency::countUnitsAsKuna() {
    if (m_entry == Currency::AccountingUnits) {
        m_entry = Currency::Kuna;
    }
}

void CalcCurrency::returnToKuna() {
    m_entry = Currency::Kuna;
    m_price = Currency::Kuna;
    m_start = Currency::Kuna;
}

void CalcCurrency::convertTo(Currency currency, double kunaFactor) {
    if (m_entry != Currency::AccountingUnits) {
        m_entry = currency;
    }
    m_price = currency;
    m_kunaFactor = kunaFactor;
    m_converted = true;
    m_chosenByRate = false;
}

void CalcCurrency::continueInKuna() {
    m_kunaFactor = 1.0;
    m_entry = Currency::Kuna;
    m_start = Currency::Kuna;
    m_price = Currency::Kuna;
    m_chosenByRate = false;
}

void CalcCurrency::continueInStart() {
    if (m_entry != Currency::Euro) {
        m_entry = m_start;
    }
    m_price = m_entry;
}

} // namespace vesk
