#pragma once

#include "ShownResults.h"
#include "documents/AtomicFile.h"
#include "engine/Currency.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <optional>

// A saved calculation: the settings it started from, what the user did in order as the
// entry points of the session and the commands took it, with the answers given to the
// boxes and the deviations dialog on the way, and the figures shown when it was saved.
namespace vesk {

inline constexpr int kJobSchema = 1;

// One answer to a box: the button pressed, or the text typed into an input box (none when
// the box was cancelled).
struct BoxAnswer {
    bool isText = false;
    int button = 0;
    std::optional<QString> text;

    bool operator==(const BoxAnswer&) const = default;
};

// The deviations dialog as it was closed.
struct DeviationAnswer {
    bool identical = false;
    bool familyHouses = false;
    bool reduce = false;
    QString rate;
    bool confirmed = false;

    bool operator==(const DeviationAnswer&) const = default;
};

struct JobAction {
    QString entry;
    QJsonArray arguments;
    QList<BoxAnswer> answers;
    QList<DeviationAnswer> dialogs;

    bool operator==(const JobAction&) const = default;
};

struct JobFile {
    int schema = kJobSchema;
    QString programVersion;
    int standardHourPrice = 100;
    double vatRate = 25.0;
    Currency workingCurrency = Currency::Kuna; // Kuna or Euro
    double euroHourPrice = 13.27;
    QString euroHourPriceText = QStringLiteral("13,27");
    QList<JobAction> actions;
    ShownResults results;

    bool operator==(const JobFile&) const = default;
};

// The file's text: JSON in UTF-8, indented.
QByteArray writeJob(const JobFile& job);

// Far more than a calculation ever takes (ten thousand actions take about 1 MB); a larger
// file is refused before it is read, wherever it comes from.
inline constexpr qint64 kLargestJobFile = qint64{4} * 1024 * 1024;

// A PDF that carries its calculation also carries its pages and fonts; the calculation in it
// is held to kLargestJobFile all the same.
inline constexpr qint64 kLargestPdfWithJob = qint64{64} * 1024 * 1024;

// The file at `path`, unread when it is larger than kLargestJobFile, or kLargestPdfWithJob for
// a name ending in ".pdf" (the failure says why).
FileContent readJobFile(const QString& path);

struct JobReading {
    std::optional<JobFile> job;
    QString error; // why there is none, a sentence for a box
};
JobReading readJob(const QByteArray& bytes);

} // namespace vesk
