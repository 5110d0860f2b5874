#include "Refusal.h"

#include "session/SelectionMessages.h"
#include "engine/DriverMessages.h"
#include "engine/Outcome.h"
#include "model/StandardMessages.h"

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
            return Refusal{known.name, box.title, joinedLines(box.text)};
        }
    }
    if (box.icon == MessageIcon::Error) {
        return Refusal{otherErrorName, box.title, joinedLines(box.text)};
    }
    return std::nullopt;
}

} // namespace vesk::cli
