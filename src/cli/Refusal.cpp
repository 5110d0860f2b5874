/*
 * Sorts message boxes into those that refuse and those that only inform, and words the refusals
 * for standard error. refusalOf() goes by the kind of the box first and by its icon second; the
 * step and the reason stay empty there and are filled in by the caller.
 */
#include "Refusal.h"

#include "FlagNumber.h"
#include "commands/DeviationsDialog.h"
#include "engine/Outcome.h"
#include "model/StandardMessages.h"

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// The name a refusal of this kind is reported by; none for a box of no known kind.
std::optional<QString> refusalName(MessageKind kind) {
    switch (kind) {
    case MessageKind::Other:
        return std::nullopt;
    case MessageKind::OutOfRange:
        return QString::fromLatin1(outcomeName(Outcome::OutOfRange));
    case MessageKind::CategoryRefused:
        return QString::fromLatin1(outcomeName(Outcome::CategoryRefused));
    case MessageKind::TooLarge:
        return QString::fromLatin1(outcomeName(Outcome::TooLarge));
    case MessageKind::NoInput:
        return u"NoInput"_s;
    case MessageKind::NoNormHours:
        return u"NoNormHours"_s;
    case MessageKind::NoServiceChosen:
        return u"NoServiceChosen"_s;
    case MessageKind::BadEntry:
        return u"BadEntry"_s;
    case MessageKind::NothingToConvert:
        return u"NothingToConvert"_s;
    case MessageKind::FileMissing:
        return u"FileMissing"_s;
    }
    return std::nullopt;
}

QString joinedLines(QString text) {
    // The pairs go first; otherwise each "\r\n" would become two line ends.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

std::optional<Refusal> refusalOf(const BoxRequest& box, const QString& otherErrorName) {
    // A known kind is a refusal whatever icon its box has; only a box of no known kind is judged
    // by the icon.
    if (const std::optional<QString> name = refusalName(box.kind)) {
        return Refusal{*name, box.title, joinedLines(box.text), {}, {}};
    }
    if (box.icon == MessageIcon::Error) {
        return Refusal{otherErrorName, box.title, joinedLines(box.text), {}, {}};
    }
    return std::nullopt;
}

Refusal noNormHoursRefusal(const QString& step) {
    const Message box = noNormHoursMessage();
    // This relies on the message having a known kind, since refusalName() gives nothing for Other.
    return Refusal{*refusalName(box.kind), box.title, joinedLines(box.text), step, {}};
}

QString refusedValueReason(QStringView option, const QString& value) {
    const std::optional<double> number = flagNumber(value);
    // Answered before the number is looked at, so text that is no number gets the same limit as
    // its reason.
    if (option == u"deviation") {
        return u"stopa može biti najviše "_s + QString::number(kMaxDeviationRate);
    }
    if (!number) {
        return u"nije broj"_s;
    }
    if (option == u"rate") {
        return u"tečaj ne smije biti negativan"_s;
    }
    if (option == u"hour-price") {
        // A price of 0 or more can only have failed on its decimals.
        return *number < 0.0 ? u"cijena ne smije biti negativna"_s
                             : u"cijena u eurima ima najviše dvije decimale"_s;
    }
    // An increase of -100 or less gets its own reason; one of 60, like a decrease of 51, falls
    // through to the limit of 50.
    if (option == u"increase" && *number <= -100.0) {
        return u"stopa mora biti veća od -100"_s;
    }
    return u"stopa može biti najviše 50"_s;
}

QString refusalText(const Refusal& refusal) {
    const QString first = refusal.reason.isEmpty() ? u"odbijeno kod "_s + refusal.step
                                                   : refusal.step + u": "_s + refusal.reason;
    return u"vesk-calc: "_s + first + u'\n' + refusal.title + u'\n' + refusal.message + u'\n';
}

} // namespace vesk::cli
