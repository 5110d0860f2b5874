#pragma once

#include <QString>

// The designer's office as the heading of a PDF document names it; every field is optional.
namespace vesk {

struct OfficeDetails {
    QString name;
    QString address;
    QString oib; // the Croatian personal identification number, 11 digits as typed
    QString telephone;
    QString email;
    QString logoPath; // an image file; empty for none

    bool isEmpty() const {
        return name.isEmpty() && address.isEmpty() && oib.isEmpty() && telephone.isEmpty() &&
               email.isEmpty() && logoPath.isEmpty();
    }
    bool operator==(const OfficeDetails&) const = default;
};

} // namespace vesk
