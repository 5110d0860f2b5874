#pragma once

#include "RegisterEntry.h"

#include <QString>

// The port through which the layers that write documents record them in the register. A
// document is written whether or not it can be recorded: a failure is only said.
namespace vesk {

class OfferRecorder {
public:
    virtual ~OfferRecorder() = default;

    // Adds the document's entry, or brings the entry of the same document up to date (its
    // figures and date; the files added; the status only when the record takes a step; the
    // note kept). Returns why it could not be recorded, a sentence; empty when it was.
    virtual QString record(const DocumentRecord& record) = 0;
};

} // namespace vesk
