/*
 * Reads and writes the office's details through one table that pairs each settings key with a
 * field of OfficeDetails, so loading and saving cannot disagree about which key belongs to which
 * field.
 */
#include "OfficeSettings.h"

#include <QSettings>

namespace vesk {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kApplication = u"Vesk"_s;
const QString kSection = u"Ured"_s;

struct OfficeKey {
    QString key;
    QString OfficeDetails::*field;
};

// A new field needs its row here and a larger array size; without the row it is neither loaded nor
// stored.
const std::array<OfficeKey, 6>& officeKeys() {
    static const std::array<OfficeKey, 6> kKeys{{
        {u"Naziv"_s, &OfficeDetails::name},
        {u"Adresa"_s, &OfficeDetails::address},
        {u"OIB"_s, &OfficeDetails::oib},
        {u"Telefon"_s, &OfficeDetails::telephone},
        {u"Eposta"_s, &OfficeDetails::email},
        {u"Logo"_s, &OfficeDetails::logoPath},
    }};
    return kKeys;
}

} // namespace

OfficeDetails readOfficeDetails() {
    QSettings settings(kApplication, kApplication);
    settings.beginGroup(kSection);
    OfficeDetails office;
    for (const OfficeKey& entry : officeKeys()) {
        office.*entry.field = settings.value(entry.key).toString();
    }
    return office;
}

bool writeOfficeDetails(const OfficeDetails& office) {
    QSettings settings(kApplication, kApplication);
    if (!settings.isWritable()) {
        return false;
    }
    settings.beginGroup(kSection);
    for (const OfficeKey& entry : officeKeys()) {
        settings.setValue(entry.key, office.*entry.field);
    }
    settings.endGroup();
    // QSettings may hold values back in memory, so the sync comes before the status is read;
    // otherwise a failed write could go unnoticed.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace vesk
