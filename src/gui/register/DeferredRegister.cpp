/*
 * Calls the opening function at the first use of the register and keeps the result for later
 * calls, so an opening that gave no store is not tried again.
 */
#include "DeferredRegister.h"

namespace vesk {

DeferredRegister::DeferredRegister(std::function<RegisterOpening()> open)
    : m_open(std::move(open)) {}

const RegisterOpening& DeferredRegister::opening() {
    if (!m_opening) {
        m_opening = m_open();
    }
    return *m_opening;
}

OfferRegister* DeferredRegister::store() {
    return opening().store.get();
}

const QString& DeferredRegister::notice() {
    return opening().notice;
}

QString DeferredRegister::record(const DocumentRecord& record) {
    OfferRegister* offers = store();
    return offers != nullptr ? offers->record(record) : QString();
}

} // namespace vesk
