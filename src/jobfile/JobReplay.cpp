/*
 * Replays a job file's recorded actions against a calculation and compares the resulting figures
 * with the stored ones. checkJob() picks the text, from the bytes themselves or from the first
 * calculation in a PDF; checkJobText() builds a session and commands of its own over a QuietWorld
 * and hands them to replayJob(). That looks each action up in the table of plays(), whose entries
 * check the arguments before they touch the session or the commands. The first failure ends the
 * replay and comes back as a sentence, while an empty string means success.
 */
#include "JobReplay.h"

#include "FileText.h"
#include "JobChannel.h"
#include "PdfCalculation.h"
#include "QuietWorld.h"
#include "commands/Commands.h"
#include "commands/TargetFeeCommand.h"
#include "engine/Currency.h"
#include "model/DesignGeometry.h"
#include "pdfattach/PdfAttachments.h"
#include "session/CalcSession.h"
#include "session/RenderOnReturn.h"

#include <functional>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Texts no longer than the window's boxes would hold in practice.
constexpr qsizetype kMaxTypedLength = 255;

// What one action is played on, with checked access to arguments that come from a file: count()
// demands an exact number of them, and index() and text() give nothing for a missing argument, a
// wrong type or a value out of range.
struct Actor {
    CalcSession& session;
    Commands& commands;
    const QJsonArray& arguments;

    bool count(qsizetype n) const { return arguments.size() == n; }
    std::optional<int> index(qsizetype at, int high) const {
        const QJsonValue value = arguments.at(at);
        const double number = value.toDouble(-1.0);
        // The range is tested before the cast, so the number fits an int when it is converted. The
        // cast then exposes fractions: 2.5 becomes 2, which differs from 2.5, and is refused,
        // while 2.0 passes as 2.
        if (!value.isDouble() || number < 0 || number > high ||
            number != static_cast<double>(static_cast<int>(number))) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    std::optional<QString> text(qsizetype at) const {
        const QJsonValue value = arguments.at(at);
        if (!value.isString() || value.toString().size() > kMaxTypedLength) {
            return std::nullopt;
        }
        return value.toString();
    }
};

// BadArguments is returned before anything has run, whereas UnknownService means the arguments
// were well formed but the session did not accept the menu entry.
enum class Played { Done, BadArguments, UnknownService };

using Play = std::function<Played(const Actor&)>;

// Runs the action only when there is exactly one argument and it is a whole number from 0 to high,
// both included. Callers therefore pass a count less one.
Played withIndex(const Actor& actor, int high, const std::function<void(int)>& run) {
    const std::optional<int> index = actor.count(1) ? actor.index(0, high) : std::nullopt;
    if (!index) {
        return Played::BadArguments;
    }
    run(*index);
    return Played::Done;
}

Played withText(const Actor& actor, const std::function<void(const QString&)>& run) {
    const std::optional<QString> text = actor.count(1) ? actor.text(0) : std::nullopt;
    if (!text) {
        return Played::BadArguments;
    }
    run(*text);
    return Played::Done;
}

Played withNothing(const Actor& actor, const std::function<void()>& run) {
    if (!actor.count(0)) {
        return Played::BadArguments;
    }
    run();
    return Played::Done;
}

// The table is built on the first call and shared by later ones, so its entries hold no session:
// they reach it through the Actor they are given. An action without an entry here is reported by
// replayJob() as unknown.
const std::map<RecordedAction, Play>& plays() {
    static const std::map<RecordedAction, Play> kPlays{
        {RecordedAction::Service,
         [](const Actor& a) {
             const std::optional<QString> path = a.count(1) ? a.text(0) : std::nullopt;
             if (!path) {
                 return Played::BadArguments;
             }
             return a.session.selection().chooseMenuEntry(*path) ? Played::Done
                                                                 : Played::UnknownService;
         }},
        {RecordedAction::WorkingCurrency,
         [](const Actor& a) {
             const std::optional<QString> code = a.count(3) ? a.text(0) : std::nullopt;
             const std::optional<Currency> currency =
                 code ? workingCurrencyOfCode(*code) : std::nullopt;
             const std::optional<QString> typed = a.count(3) ? a.text(2) : std::nullopt;
             // A missing or non-numeric price becomes 0.0 and fails the same range test as a price
             // of zero.
             const double price = a.arguments.at(1).toDouble(0.0);
             if (!currency || !typed || !(price > 0.0 && price < 1e6)) {
                 return Played::BadArguments;
             }
             a.session.workingCurrency().use(*currency, TypedPrice{price, *typed});
             return Played::Done;
         }},
        {RecordedAction::SupervisionKind,
         [](const Actor& a) {
             return withIndex(a, kSupervisionKinds - 1,
                              [&a](int i) { a.session.supervision().chooseSupervisionKind(i); });
         }},
        {RecordedAction::Input,
         [](const Actor& a) {
             return withText(a, [&a](const QString& t) { a.session.input().replayInput(t); });
         }},
        {RecordedAction::Category,
         [](const Actor& a) {
             return withIndex(a, kCategoryCount - 1, [&a](int i) {
                 // The dereference relies on withIndex() having kept i between 0 and
                 // kCategoryCount - 1.
                 a.session.options().categoryClicked(*Category::atIndex(i));
             });
         }},
        {RecordedAction::Scale,
         [](const Actor& a) {
             return withIndex(a, kScaleCount - 1,
                              [&a](int i) { a.session.options().scaleClicked(i); });
         }},
        {RecordedAction::Name,
         [](const Actor& a) {
             return withText(a, [&a](const QString& t) { a.session.nameBox().edited(t); });
         }},
        {RecordedAction::Variant,
         [](const Actor& a) {
             return withIndex(a, 3, [&a](int i) {
                 a.session.priceStrip().chooseVariant(static_cast<PriceVariant>(i));
             });
         }},
        {RecordedAction::PhaseIncluded,
         [](const Actor& a) {
             const std::optional<int> row = a.count(2) ? a.index(0, kMaxPhases - 1) : std::nullopt;
             // The second argument must be a real boolean: toBool() alone would turn a number or a
             // text into false and untick the phase without an error.
             if (!row || !a.arguments.at(1).isBool()) {
                 return Played::BadArguments;
             }
             a.session.priceStrip().phaseIncludedClicked(*row, a.arguments.at(1).toBool());
             return Played::Done;
         }},
        {RecordedAction::Enter,
         [](const Actor& a) {
             return withNothing(a, [&a] { a.session.computation().enterPressed(); });
         }},
        {RecordedAction::Toolbar,
         [](const Actor& a) {
             // TotalNs is the highest button index a file may name, so a button placed after it
             // would be refused until this bound moves.
             return withIndex(a, buttonIndex(ToolbarButton::TotalNs),
                              [&a](int i) { a.commands.runToolbarCommand(i); });
         }},
        {RecordedAction::StandardHourPrice,
         [](const Actor& a) {
             return withNothing(a, [&a] { a.commands.prices().setStandardHourPrice(); });
         }},
        {RecordedAction::VatRate,
         [](const Actor& a) { return withNothing(a, [&a] { a.commands.prices().setVatRate(); }); }},
        {RecordedAction::OneOffHourPrice,
         [](const Actor& a) {
             return withNothing(a, [&a] { a.commands.prices().setOneOffHourPrice(); });
         }},
        {RecordedAction::Deviations,
         [](const Actor& a) {
             return withNothing(a, [&a] { a.commands.deviations().runDeviations(); });
         }},
        {RecordedAction::TargetFee,
         [](const Actor& a) {
             // Route 0 applies nothing and is never recorded.
             const int route = a.count(2) ? a.index(0, 3).value_or(0) : 0;
             const std::optional<QString> answer = a.count(2) ? a.text(1) : std::nullopt;
             // A wrong number of arguments, a fraction or a route outside 0 to 3 has already
             // become route 0, so this one test refuses them together with a recorded 0. Route 4,
             // for instance, gives no index, then 0, then BadArguments.
             if (route == 0 || !answer) {
                 return Played::BadArguments;
             }
             applyTargetPlan(
                 a.commands,
                 TargetPlan{static_cast<TargetRoute>(route), *answer, {}, std::nullopt});
             return Played::Done;
         }},
        {RecordedAction::Currency,
         [](const Actor& a) {
             return withNothing(a, [&a] { a.commands.currency().chooseCurrency(); });
         }},
        {RecordedAction::PhaseNs,
         [](const Actor& a) {
             return withIndex(a, kMaxPhases - 1,
                              [&a](int i) { a.commands.adjustments().enterPhaseNs(i); });
         }},
    };
    return kPlays;
}

} // namespace

// Stops at the first action that fails and does not undo the ones before it, so after an error the
// session holds a calculation replayed in part.
QString replayJob(const JobFile& job, CalcSession& session, Commands& commands,
                  JobChannel& channel) {
    // The whole replay is one entry point: the window model is derived once, after it.
    const RenderOnReturn rendered{session};
    // The job's own settings and currency are put in place before the first action, because the
    // actions are played on top of them.
    session.startOver(static_cast<std::int16_t>(job.standardHourPrice), job.vatRate);
    session.workingCurrency().use(job.workingCurrency,
                                  TypedPrice{job.euroHourPrice, job.euroHourPriceText});
    // Whatever was recorded up to here is dropped, so that the recorder's list starts with the
    // job's first action.
    channel.recorder.forget();
    for (qsizetype i = 0; i < job.actions.size(); ++i) {
        const JobAction& action = job.actions.at(i);
        // One arg() for all: a name the file gives may itself hold "%1".
        const QString place = QString::number(i + 1);
        const std::optional<RecordedAction> known = recordedActionNamed(action.entry);
        // A name that is not known and a known action without an entry in the table both end at
        // end(), and so in the same message.
        const auto play = known ? plays().find(*known) : plays().end();
        if (play == plays().end()) {
            return u"Radnja „%1” (%2. u datoteci) ne postoji u ovoj inačici programa."_s.arg(
                fileText(action.entry), place);
        }
        channel.replay.begin(action);
        const Played played = play->second(Actor{session, commands, action.arguments});
        // The replay is closed before any outcome is looked at, so none of the returns below
        // leaves it active. A refused action is reported ahead of a fault of the channel.
        const QString fault = channel.replay.end();
        if (played == Played::UnknownService) {
            // Argument 0 is there and is a text, since UnknownService is returned only after both
            // were checked.
            return u"Usluga „%1” ne postoji u ovoj inačici programa."_s.arg(
                fileText(action.arguments.at(0).toString()));
        }
        if (played == Played::BadArguments) {
            return u"Radnja „%1” (%2. u datoteci) ima neispravne vrijednosti."_s.arg(
                fileText(action.entry), place);
        }
        if (!fault.isEmpty()) {
            return u"%1 (radnja „%2”, %3. u datoteci)"_s.arg(fault, fileText(action.entry), place);
        }
    }
    return {};
}

namespace {

JobCheck checkJobText(const QByteArray& bytes, const QString& programVersion) {
    JobReading reading = readJob(bytes);
    if (!reading.job) {
        return {std::nullopt, reading.error};
    }
    // The order of these declarations matters: locals are destroyed in reverse, so the commands
    // and the session go before the channel and the world they were given.
    QuietWorld world;
    DesignGeometry geometry;
    JobChannel channel(world, world, world, world);
    CalcSession session(channel.boxes, geometry,
                        static_cast<std::int16_t>(reading.job->standardHourPrice),
                        reading.job->vatRate, WindowDerivation::OnRead);
    session.setRecorder(&channel.recorder);
    Commands commands(session, CommandsEnvironment{QString(),
                                                   {},
                                                   world,
                                                   channel.help,
                                                   channel.settings,
                                                   world,
                                                   channel.deviations,
                                                   world,
                                                   programVersion});
    const QString error = replayJob(*reading.job, session, commands, channel);
    if (!error.isEmpty()) {
        return {std::nullopt, error};
    }
    CheckedJob checked{*reading.job, shownResults(session.state()), {}, session.state()};
    // Compared only once the replay has finished and its figures are taken. A difference is not an
    // error: the job is still returned, with the list beside it.
    checked.differences = differences(checked.job.results, checked.recomputed);
    return {checked, QString()};
}

} // namespace

JobCheck checkJob(const QByteArray& bytes, const QString& programVersion) {
    if (!looksLikePdf(bytes)) {
        return checkJobText(bytes, programVersion);
    }
    // A PDF with nothing to open gives its reason here, so front() below is reached only when
    // there is a first calculation.
    const CalculationsInPdf carried = calculationsInPdf(bytes);
    if (carried.files.empty()) {
        return {std::nullopt, carried.error};
    }
    // An offer opens at its first calculation.
    return checkJobText(carried.files.front().second, programVersion);
}

} // namespace vesk
