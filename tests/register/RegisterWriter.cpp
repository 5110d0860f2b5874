// Writes COUNT entries named PREFIX-0 ... into the register at PATH, one transaction each,
// as a second window or a batch would while the test writes too. Exit status 1 on a failure.
#include "register/OfferRegister.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        return 2;
    }
    vesk::RegisterOpening opening = vesk::OfferRegister::open(arguments.at(1));
    if (!opening.store) {
        QTextStream(stderr) << opening.notice << '\n';
        return 1;
    }
    const int count = arguments.at(3).toInt();
    for (int n = 0; n < count; ++n) {
        vesk::DocumentRecord record;
        record.document = arguments.at(2) + u'-' + QString::number(n);
        record.date = QDate(2024, 3, 14);
        record.totalCents = 100;
        record.currency = QStringLiteral("€");
        if (const QString failure = opening.store->record(record); !failure.isEmpty()) {
            QTextStream(stderr) << failure << '\n';
            return 1;
        }
    }
    return 0;
}
