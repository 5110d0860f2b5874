/*
 * Packs an entry's lists into one text for a column and unpacks them again, items divided by
 * kItems and a service's code and title by kParts.
 */
#include "RegisterCodec.h"

namespace vesk {

namespace {

constexpr QChar kItems(0x1e);
constexpr QChar kParts(0x1f);

} // namespace

QString servicesColumn(const QList<RegisteredService>& services) {
    QStringList items;
    for (const RegisteredService& service : services) {
        items.append(service.code + kParts + service.title);
    }
    return items.join(kItems);
}

QList<RegisteredService> servicesOfColumn(const QString& column) {
    QList<RegisteredService> services;
    for (const QString& item : column.split(kItems, Qt::SkipEmptyParts)) {
        // Only the first kParts divides an item; one without it becomes a code with an empty
        // title.
        const qsizetype apart = item.indexOf(kParts);
        services.append(apart < 0 ? RegisteredService{item, {}}
                                  : RegisteredService{item.left(apart), item.mid(apart + 1)});
    }
    return services;
}

QString filesColumn(const QStringList& files) {
    return files.join(kItems);
}

QStringList filesOfColumn(const QString& column) {
    return column.split(kItems, Qt::SkipEmptyParts);
}

} // namespace vesk
