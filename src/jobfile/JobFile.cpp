/*
 * Turns a job into indented JSON and back. Writing goes through one small function per part, and
 * reading mirrors it in Reader, which checks each part before it is stored. readJob() tests size,
 * syntax, format and schema before the contents, so that the sentence returned fits the kind of
 * file. It yields either a whole job or an error, never a partly read job. Whether the actions can
 * be carried out is not decided here.
 */
#include "JobFile.h"

#include "FileText.h"
#include "engine/CalcState.h"
#include "engine/Currency.h"
#include "engine/Tax.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFormat = u"vesk-izracun"_s;

QJsonObject answerToJson(const BoxAnswer& answer) {
    // The key tells the kind of answer apart on reading. A cancelled input box is written as null,
    // which keeps it distinct from an empty text that was typed and accepted.
    if (!answer.isText) {
        return {{u"gumb"_s, answer.button}};
    }
    return {{u"tekst"_s, answer.text ? QJsonValue(*answer.text) : QJsonValue()}};
}

QJsonObject dialogToJson(const DeviationAnswer& dialog) {
    return {{u"iste"_s, dialog.identical},
            {u"maleZgrade"_s, dialog.familyHouses},
            {u"smanjenje"_s, dialog.reduce},
            {u"stopa"_s, dialog.rate},
            {u"potvrdeno"_s, dialog.confirmed}};
}

QJsonObject actionToJson(const JobAction& action) {
    QJsonObject object{{u"radnja"_s, action.entry}};
    // Empty lists are left out to keep the file short; Reader::action() takes a missing key as an
    // empty list, so both sides must agree on this.
    if (!action.arguments.isEmpty()) {
        object.insert(u"vrijednosti"_s, action.arguments);
    }
    if (!action.answers.isEmpty()) {
        QJsonArray answers;
        for (const BoxAnswer& answer : action.answers) {
            answers.append(answerToJson(answer));
        }
        object.insert(u"odgovori"_s, answers);
    }
    if (!action.dialogs.isEmpty()) {
        QJsonArray dialogs;
        for (const DeviationAnswer& dialog : action.dialogs) {
            dialogs.append(dialogToJson(dialog));
        }
        object.insert(u"odstupanja"_s, dialogs);
    }
    return object;
}

// Reads one part of the file; the first fault found is kept and the rest is skipped.
class Reader {
public:
    QString error;

    // Returns false in every case so that a check can report and leave in one statement.
    bool fail(const QString& what) {
        if (error.isEmpty()) {
            error = what;
        }
        return false;
    }

    bool integer(const QJsonValue& value, int low, int high, int& out) {
        // Anything but a number becomes NaN and is refused. The range is tested before the cast,
        // because converting a double that does not fit an int is undefined. With bounds -1 and 2,
        // the value 2.0 gives 2, while 1.5 and 3 are refused.
        const double number = value.toDouble(std::nan(""));
        if (!value.isDouble() || number != std::floor(number) || number < low || number > high) {
            return fail(u"Datoteka sadrži neispravan broj."_s);
        }
        out = static_cast<int>(number);
        return true;
    }

    bool answer(const QJsonValue& value, BoxAnswer& out) {
        const QJsonObject object = value.toObject();
        // toObject() gives an empty object for any other type, so this also refuses values that
        // are not objects. An answer with both keys is refused as ambiguous.
        if (object.size() != 1) {
            return fail(u"Datoteka sadrži neispravan odgovor."_s);
        }
        if (object.contains(u"gumb"_s)) {
            // Only the widest range is checked, with -1 for a closed box. Whether the button
            // exists on the box actually asked is known only during the replay.
            return integer(object.value(u"gumb"_s), -1, 2, out.button);
        }
        const QJsonValue text = object.value(u"tekst"_s);
        // A missing key gives an undefined value, which is neither string nor null, so an object
        // whose single key is something else fails here. Null leaves out.text without a value, as
        // for a cancelled box.
        if (!text.isString() && !text.isNull()) {
            return fail(u"Datoteka sadrži neispravan odgovor."_s);
        }
        out.isText = true;
        if (text.isString()) {
            out.text = text.toString();
        }
        return true;
    }

    bool dialog(const QJsonValue& value, DeviationAnswer& out) {
        const QJsonObject object = value.toObject();
        const QJsonValue identical = object.value(u"iste"_s);
        const QJsonValue houses = object.value(u"maleZgrade"_s);
        const QJsonValue reduce = object.value(u"smanjenje"_s);
        const QJsonValue rate = object.value(u"stopa"_s);
        const QJsonValue confirmed = object.value(u"potvrdeno"_s);
        // Missing keys give undefined values and fail these type checks, so all five are required.
        // The rate stays text, as it was typed, and may have at most 8 UTF-16 units.
        if (!identical.isBool() || !houses.isBool() || !reduce.isBool() || !rate.isString() ||
            !confirmed.isBool() || rate.toString().size() > 8) {
            return fail(u"Datoteka sadrži neispravno odstupanje."_s);
        }
        out = {identical.toBool(), houses.toBool(), reduce.toBool(), rate.toString(),
               confirmed.toBool()};
        return true;
    }

    bool action(const QJsonValue& value, JobAction& out) {
        const QJsonObject object = value.toObject();
        const QJsonValue entry = object.value(u"radnja"_s);
        const QJsonValue arguments = object.value(u"vrijednosti"_s);
        const QJsonValue answers = object.value(u"odgovori"_s);
        const QJsonValue dialogs = object.value(u"odstupanja"_s);
        // Only the name is required. A list may be missing, since the writer leaves out empty
        // ones, but a value of another type is refused, because toArray() would silently turn it
        // into an empty list.
        if (!entry.isString() || !(arguments.isArray() || arguments.isUndefined()) ||
            !(answers.isArray() || answers.isUndefined()) ||
            !(dialogs.isArray() || dialogs.isUndefined())) {
            return fail(u"Datoteka sadrži neispravnu radnju."_s);
        }
        out.entry = entry.toString();
        out.arguments = arguments.toArray();
        // Order matters: the replay hands answers out by position, so they are appended as they
        // stand in the file. One faulty answer fails the whole action.
        for (const QJsonValue item : answers.toArray()) {
            BoxAnswer answered;
            if (!answer(item, answered)) {
                return false;
            }
            out.answers.append(answered);
        }
        for (const QJsonValue item : dialogs.toArray()) {
            DeviationAnswer closed;
            if (!dialog(item, closed)) {
                return false;
            }
            out.dialogs.append(closed);
        }
        return true;
    }

    bool results(const QJsonValue& value, ShownResults& out) {
        const QJsonArray figures = value.toObject().value(u"figures"_s).toArray();
        // toArray() above gives an empty array for a missing or mistyped value, so the type is
        // tested separately; an empty list of figures is accepted.
        if (!value.isObject() || !value.toObject().value(u"figures"_s).isArray()) {
            return fail(u"Datoteka ne sadrži rezultate izračuna."_s);
        }
        // Each figure must be a pair of strings, and all are checked before resultsFromJson() gets
        // the object.
        for (const QJsonValue figure : figures) {
            const QJsonArray pair = figure.toArray();
            if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString()) {
                return fail(u"Datoteka sadrži neispravan rezultat."_s);
            }
        }
        out = resultsFromJson(value.toObject());
        return true;
    }
};

const QString kTooLarge =
    u"Datoteka je veća od 4 MB, a spremljeni izračun ni s deset tisuća radnji ne prelazi 1 MB: "
    u"to nije izračun programa Vesk."_s;
const QString kPdfTooLarge = u"PDF dokument veći je od 64 MB: to nije dokument programa Vesk."_s;

} // namespace

FileContent readJobFile(const QString& path) {
    // The name alone decides the limit, in either case of letters: a file ending in ".PDF" may
    // have up to 64 MB, others up to 4 MB.
    const bool pdf = path.endsWith(u".pdf"_s, Qt::CaseInsensitive);
    FileContent content = readWholeFile(path, pdf ? kLargestPdfWithJob : kLargestJobFile);
    if (content.tooLarge) {
        // Replaces whatever failure was set with a sentence that explains the limit.
        content.failure = WriteFailure{0, pdf ? kPdfTooLarge : kTooLarge, false};
    }
    return content;
}

QByteArray writeJob(const JobFile& job) {
    QJsonArray actions;
    for (const JobAction& action : job.actions) {
        actions.append(actionToJson(action));
    }
    // QJsonObject keeps its keys sorted, so the order in the file does not follow the order
    // written here. The actions are an array and keep theirs.
    const QJsonObject root{
        {u"format"_s, kFormat},
        {u"shema"_s, job.schema},
        {u"program"_s, job.programVersion},
        {u"postavke"_s,
         QJsonObject{{u"satnica"_s, job.standardHourPrice},
                     {u"stopaPdv"_s, job.vatRate},
                     {u"valuta"_s, workingCurrencyCode(job.workingCurrency)},
                     {u"satnicaEur"_s, QJsonObject{{u"iznos"_s, job.euroHourPrice},
                                                   {u"tekst"_s, job.euroHourPriceText}}}}},
        {u"radnje"_s, actions},
        {u"rezultati"_s, resultsToJson(job.results)},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

JobReading readJob(const QByteArray& bytes) {
    // Checked here as well, since the bytes need not come from readJobFile() under the smaller
    // limit: a PDF may be far larger than the calculation it carries.
    if (bytes.size() > kLargestJobFile) {
        return {std::nullopt, kTooLarge};
    }
    QJsonParseError parsed{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
        return {std::nullopt, u"Datoteka je oštećena ili nije spremljeni izračun."_s};
    }
    const QJsonObject root = document.object();
    if (root.value(u"format"_s).toString() != kFormat) {
        return {std::nullopt, u"Datoteka nije spremljeni izračun programa Vesk."_s};
    }
    Reader reader;
    JobFile job;
    // The schema is settled before the other parts are examined, because a newer one may shape
    // them differently. A file of schema 2 is thus reported as coming from a newer program, not as
    // damaged.
    if (!reader.integer(root.value(u"shema"_s), 1, 1'000'000, job.schema)) {
        return {std::nullopt, reader.error};
    }
    if (job.schema > kJobSchema) {
        return {std::nullopt,
                u"Izračun je spremila novija inačica programa (%1). Za otvaranje je potrebna "
                u"novija inačica programa."_s.arg(fileText(root.value(u"program"_s).toString()))};
    }
    const QJsonObject settings = root.value(u"postavke"_s).toObject();
    const QJsonValue vat = settings.value(u"stopaPdv"_s);
    const QJsonValue version = root.value(u"program"_s);
    const QJsonValue actions = root.value(u"radnje"_s);
    // A VAT rate of 0 and one of exactly kHighestVatRate are both accepted.
    if (!version.isString() || !actions.isArray() || !vat.isDouble() || vat.toDouble() < 0.0 ||
        vat.toDouble() > kHighestVatRate) {
        return {std::nullopt, u"Datoteka je oštećena ili nije spremljeni izračun."_s};
    }
    const std::optional<Currency> currency =
        workingCurrencyOfCode(settings.value(u"valuta"_s).toString());
    const QJsonObject euro = settings.value(u"satnicaEur"_s).toObject();
    const QJsonValue euroPrice = euro.value(u"iznos"_s);
    // Both bounds are excluded here: neither 0 nor kHighestHourPrice itself passes. The standard
    // hour price below is a whole number and may equal either of its bounds, 1 and
    // kHighestHourPrice.
    if (!currency || !euroPrice.isDouble() ||
        !(euroPrice.toDouble() > 0.0 && euroPrice.toDouble() < kHighestHourPrice) ||
        !euro.value(u"tekst"_s).isString()) {
        return {std::nullopt, u"Datoteka sadrži neispravne postavke."_s};
    }
    job.workingCurrency = *currency;
    job.euroHourPrice = euroPrice.toDouble();
    job.euroHourPriceText = euro.value(u"tekst"_s).toString();
    job.programVersion = version.toString();
    job.vatRate = vat.toDouble();
    if (!reader.integer(settings.value(u"satnica"_s), 1, kHighestHourPrice,
                        job.standardHourPrice)) {
        return {std::nullopt, reader.error};
    }
    // One faulty action refuses the whole file, since the actions after it were taken in a
    // calculation it had already changed.
    for (const QJsonValue item : actions.toArray()) {
        JobAction action;
        if (!reader.action(item, action)) {
            return {std::nullopt, reader.error};
        }
        job.actions.append(action);
    }
    // The results are required even though the actions are there, so a file without them is
    // refused.
    if (!reader.results(root.value(u"rezultati"_s), job.results)) {
        return {std::nullopt, reader.error};
    }
    return {job, QString()};
}

} // namespace vesk
