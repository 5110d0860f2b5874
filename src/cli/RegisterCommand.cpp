/*
 * Runs the register command: it lists the offers, changes the status of one entry, or rebuilds the
 * register from the documents. The arguments are parsed into a RegisterRequest and checked as a
 * whole before the register is opened, so a usage error leaves it untouched. The parsing functions
 * return the text of an error, or nothing on success. The commands return a CommandOutput that
 * holds both output streams and the exit status.
 */
#include "RegisterCommand.h"

#include "ExitStatus.h"
#include "RegisterText.h"
#include "jobfile/RegisterRebuild.h"
#include "register/OfferRegister.h"
#include "register/RegisterFilter.h"
#include "shell/ProgramFolder.h"

#include <QDate>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

// Holds what was asked for before it is known to fit together; parseRegister() makes sure that
// only one of listing, changing and rebuilding remains. An entry that passed the parsing has its
// status as well, which changed() relies on.
struct RegisterRequest {
    bool json = false;
    RegisterFilter filter;
    std::optional<std::int64_t> entry; // --set-status N
    std::optional<OfferStatus> status;
    std::optional<QString> note;
    bool rebuild = false;
};

std::optional<QString> dateOption(const QString& name, const QString& text,
                                  std::optional<QDate>& date) {
    date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    // The date is stored before it is checked, so it may be used only when no error is returned.
    if (!date->isValid()) {
        return name + u" prima datum kao GGGG-MM-DD, ne "_s + text;
    }
    return std::nullopt;
}

QString statusList() {
    QStringList names;
    for (const OfferStatus status : allStatuses()) {
        names.append(u'"' + statusName(status) + u'"');
    }
    return names.join(u", "_s);
}

std::optional<QString> parseStatus(const QString& text, std::optional<OfferStatus>& status) {
    status = statusOfName(text);
    if (!status) {
        return u"nepoznat status "_s + text + u": jedan od "_s + statusList();
    }
    return std::nullopt;
}

// Leaves `i` on the last argument it used, and the loop in parseRegister() steps on from there.
// For "--set-status 12 S" it starts at 0 and ends at 2.
std::optional<QString> parseOption(const QStringList& arguments, qsizetype& i,
                                   RegisterRequest& request) {
    const QString& option = arguments.at(i);
    if (option == u"--json") {
        request.json = true;
        return std::nullopt;
    }
    if (option == u"--rebuild") {
        request.rebuild = true;
        return std::nullopt;
    }
    const bool pair = option == u"--set-status";
    const qsizetype needed = pair ? 2 : 1;
    // With "--set-status 12" alone the size is 2 and 0 + 2 reaches it, so the missing status is
    // reported before it is read.
    if (i + needed >= arguments.size()) {
        return option + (pair ? u" traži broj i status"_s : u" traži jednu vrijednost"_s);
    }
    const QString& value = arguments.at(++i);
    if (option == u"--status") {
        return parseStatus(value, request.filter.status);
    }
    if (option == u"--from") {
        return dateOption(option, value, request.filter.from);
    }
    if (option == u"--to") {
        return dateOption(option, value, request.filter.to);
    }
    if (option == u"--search") {
        request.filter.search = value;
        return std::nullopt;
    }
    if (option == u"--note") {
        request.note = value;
        return std::nullopt;
    }
    if (pair) {
        bool number = false;
        request.entry = value.toLongLong(&number);
        // Entry numbers start at 1, so 0 and negative numbers are turned away along with text that
        // is no number.
        if (!number || *request.entry <= 0) {
            return u"--set-status prima broj stavke, ne "_s + value;
        }
        return parseStatus(arguments.at(++i), request.status);
    }
    return u"nepoznata opcija "_s + option;
}

std::optional<QString> parseRegister(const QStringList& arguments, RegisterRequest& request) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (auto error = parseOption(arguments, i, request)) {
            return error;
        }
    }
    // The filters and --json have a meaning only for the list, so any of them counts as asking for
    // it.
    const bool listing = request.json || request.filter.status || request.filter.from ||
                         request.filter.to || !request.filter.search.isEmpty();
    if (request.note && !request.entry) {
        return u"--note ide uz --set-status"_s;
    }
    // Adds up the kinds of work asked for: "--json --rebuild" makes 2 and is refused. No option at
    // all makes 0, which passes and prints the whole list.
    if (static_cast<int>(listing) + static_cast<int>(request.entry.has_value()) +
            static_cast<int>(request.rebuild) >
        1) {
        return u"register ispisuje popis, mijenja jednu stavku (--set-status) ili gradi registar (--rebuild): jedno od toga"_s;
    }
    return std::nullopt;
}

CommandOutput failed(const QString& text, int status) {
    return CommandOutput{{}, (u"vesk-calc: "_s + text + u'\n').toUtf8(), status};
}

// Takes the output so far and adds to it, so that a notice from opening the register is kept.
// Documents passed over are named on standard error but do not change the status.
CommandOutput rebuilt(OfferRegister& store, const QString& version, CommandOutput output) {
    const RebuildOutcome outcome = rebuildRegister(store, ProgramFolder::locate().path(), version);
    if (!outcome.failure.isEmpty()) {
        return failed(outcome.failure, exit_status::kRefused);
    }
    output.out +=
        u"Registar ponuda izgrađen je iz dokumenata: upisano %1.\n"_s.arg(outcome.recorded)
            .toUtf8();
    for (const QString& passed : outcome.passed) {
        output.err += (u"vesk-calc: preskočeno: "_s + passed + u'\n').toUtf8();
    }
    return output;
}

CommandOutput changed(OfferRegister& store, const RegisterRequest& request) {
    // The note is written only after the status was stored, and the first failure is the one
    // reported.
    QString failure = store.setStatus(*request.entry, *request.status);
    if (failure.isEmpty() && request.note) {
        failure = store.setNote(*request.entry, *request.note);
    }
    if (!failure.isEmpty()) {
        return failed(failure, exit_status::kRefused);
    }
    return CommandOutput{
        u"Stavka %1: %2.\n"_s.arg(*request.entry).arg(statusName(*request.status)).toUtf8(),
        {},
        exit_status::kPriced};
}

} // namespace

CommandOutput runRegisterCommand(const QStringList& arguments, const QString& programVersion) {
    RegisterRequest request;
    if (const std::optional<QString> error = parseRegister(arguments, request)) {
        return usageFailure(*error);
    }
    // An opening without a store ends the command with its notice as the error; with a store, the
    // notice is only a warning and the work goes on.
    RegisterOpening opening = OfferRegister::open(OfferRegister::defaultPath());
    if (!opening.store) {
        return failed(opening.notice, exit_status::kRefused);
    }
    CommandOutput output;
    if (!opening.notice.isEmpty()) {
        output.err = (u"vesk-calc: "_s + opening.notice + u'\n').toUtf8();
    }
    OfferRegister& store = *opening.store;
    // The register can ask for a rebuild itself. Only a rebuild the user asked for, or one that
    // failed, ends the command here; otherwise the change or the list follows on the rebuilt
    // register.
    if (request.rebuild || opening.needsRebuild) {
        output = rebuilt(store, programVersion, output);
        if (request.rebuild || output.status != exit_status::kPriced) {
            return output;
        }
    }
    if (request.entry) {
        return changed(store, request);
    }
    // The table is given the entries that pass the filter and the count of all entries. No result
    // means that the register could not be read, which is not the same as an empty list.
    const std::optional<QList<RegisterEntry>> shown = store.entries(request.filter);
    const std::optional<qsizetype> all = store.count();
    if (!shown || !all) {
        return failed(u"registar ponuda ne može se pročitati"_s, exit_status::kRefused);
    }
    output.out += request.json ? registerJson(*shown) : registerTable(*shown, *all).toUtf8();
    return output;
}

} // namespace vesk::cli
