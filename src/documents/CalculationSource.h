#pragma once

#include <QByteArray>

// The calculation on display as the file a saved calculation is (.vesk), which the PDFs
// carry; the layer of saved calculations provides it.
namespace vesk {

class CalculationSource {
public:
    virtual ~CalculationSource() = default;

    virtual QByteArray calculationFile() const = 0;
};

} // namespace vesk
