#include "Refusal.h"

#include "FlagNumber.h"
#include "commands/DeviationsDialog.h"
#include "engine/DriverMessages.h"
#include "engine/Outcome.h"
#include "model/StandardMessages.h"
#include "session/SelectionMessages.h"

#include <utility>
#include <vector>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

struct KnownRefusal {
    Message message;
    QString name;
};

const std::vector<KnownRefusal>& knownRefusals() {
    static const std::vector<KnownRefusal> kKnown = [] {
        const QString outOfRange = QString::fromLatin1(outcomeName(Outcome::OutOfRange));
        const QString noInput = u"NoInput"_s;
        return std::vector<KnownRefusal>{
            {outOfRangeMessage(false), outOfRange},
            {outOfRangeMessage(true), outOfRange},
            {aboveCategoryMessage(), QString::fromLatin1(outcomeName(Outcome::CategoryRefused))},
            {tooLargeMessage(), QString::fromLatin1(outcomeName(Outcome::TooLarge))},
            {noInputMessage(false), noInput},
            {noInputMessage(true), noInput},
            {noValueMessage(false), noInput},
            {noValueMessage(true), noInput},
            {noNormHoursMessage(), u"NoNormHours"_s},
            {noServiceChosenMessage(), u"NoServiceChosen"_s},
            {badEntryMessage(), u"BadEntry"_s},
            {nothingToConvertMessage(), u"NothingToConvert"_s},
            {fileMissingMessage(false), u"FileMissing"_s},
        };
    }();
    return kKnown;
}

QString joinedLines(QString text) {
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

std::optional<Refusal> refusalOf(const BoxRequest& box, const QString& otherErrorName) {
    for (const KnownRefusal& known : knownRefusals()) {
        if (box.title == known.message.title && box.text == known.message.text) {
            return Refusal{known.name, box.title, joinedLines(box.text), {}, {}};
        }
    }
    if (box.icon == MessageIcon::Error) {
        return Refusal{otherErrorName, box.title, joinedLines(box.text), {}, {}};
    }
    return std::nullopt;
}

QString refusedValueReason(QStringView option, const QString& value) {
    const std::optional<double> number = flagNumber(value);
    if (option == u"deviation") {
        return u"the rate may be at most "_s + QString::number(kMaxDeviationRate);
    }
    if (!number) {
        return u"not a number"_s;
    }
    if (option == u"rate") {
        return u"the exchange rate may not be negative"_s;
    }
    if (option == u"hour-price") {
        return *number < 0.0 ? u"the price may not be negative"_s
                             : u"a price in euro takes at most two decimals"_s;
    }
    if (option == u"increase" && *number <= -100.0) {
        return u"the rate must be above -100"_s;
    }
    return u"the rate may be at most 50"_s;
}

QString refusalText(const Refusal& refusal) {
    const QString first = refusal.reason.isEmpty() ? u"refused at "_s + refusal.step
                                                   : refusal.step + u": "_s + refusal.reason;
    return u"vesk-calc: "_s + first + u'\n' + refusal.title + u'\n' + refusal.message + u'\n';
}

} // namespace vesk::cli
