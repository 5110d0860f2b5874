#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The number of an open offer stays its window's while the offer is open: a hidden lock file
// per number in the offers folder, held until the offer is closed or its window ends. The
// numbering passes over a number held so, also when the offer's file has been moved away; the
// lock of a window that died no longer counts.
namespace vesk {

using OfferNumberLock = std::shared_ptr<QLockFile>;

// Takes the number's lock; nothing when a running window holds it or no lock can be made.
OfferNumberLock holdOfferNumber(const QString& folder, int number);

// True while a running window (this one too) holds the number's lock.
bool offerNumberHeld(const QString& folder, int number);

} // namespace vesk
