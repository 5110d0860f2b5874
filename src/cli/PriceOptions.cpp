/*
 * Reads the options of a price request, from the command line or from batch cells, through the one
 * table kOptions. applyOption finds the rule by name and either reads a flag or calls the rule's
 * setter, which checks the form of the value and writes it into the PriceRequest. A setter gives
 * nothing on success and a UsageError otherwise. Rules that span several options are left to
 * checkRequest, which parsePriceArguments calls at its end; code that sets options singly through
 * applyOption has to call it once all of them are set.
 */
#include "PriceOptions.h"

#include "FlagNumber.h"
#include "engine/CalcState.h"
#include "engine/Tax.h"
#include "model/StandardMessages.h"
#include "shell/SettingsStore.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

using Apply = std::optional<UsageError> (*)(PriceRequest&, const QString&);

UsageError error(const QString& text) {
    return UsageError{text};
}

// The options are read on the batch's pricing threads too, which touch no QRegularExpression:
// with MinGW, the PCRE2 stack Qt keeps for each thread is freed after the thread's own storage
// when the thread ends, and the program faults as the batch finishes.
bool isDigits(QStringView text) {
    // Only 0 to 9 count, while QChar::isDigit would also take the digits of other scripts. The
    // empty text needs its own test, since all_of is true for it.
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The range from tab to carriage return also covers line feed, vertical tab and form feed. A comma
// does not separate, so "1,3" is refused as a phase number.
bool separatesPhases(QChar c) {
    return c == u';' || c == u' ' || (c >= u'\t' && c <= u'\r');
}

// A second service is refused even when the same option is repeated, whereas most other options
// simply keep the last value given.
std::optional<UsageError> setService(PriceRequest& r, ServiceBy by, const QString& value) {
    if (r.serviceBy != ServiceBy::None) {
        return error(u"uslugu navedite jednom: --service, --entry ili --supervision"_s);
    }
    r.serviceBy = by;
    r.service = value;
    return std::nullopt;
}

std::optional<UsageError> setCategory(PriceRequest& r, const QString& value) {
    const std::optional<Category> category = Category::ofNumeral(value);
    if (!category) {
        return error(u"--category prima I, II, III, IV, V ili VI"_s);
    }
    r.category = category;
    return std::nullopt;
}

// The text must match exactly: "1.000" or " 1000" is refused. Success never stores 0, which
// checkRequest reads as "no scale given".
std::optional<UsageError> setScale(PriceRequest& r, const QString& value) {
    for (const int scale : kMapScales) {
        if (value == QString::number(scale)) {
            r.scale = scale;
            return std::nullopt;
        }
    }
    return error(u"--scale prima 1000, 2000 ili 5000"_s);
}

// Compares with variantName, so the words accepted here are the ones priceJson writes. None is not
// in the list, so its empty name cannot be chosen by an empty value.
std::optional<UsageError> setVariant(PriceRequest& r, const QString& value) {
    for (const PriceVariant v :
         {PriceVariant::Lowest, PriceVariant::Middle, PriceVariant::Highest}) {
        if (value == variantName(v)) {
            r.variant = v;
            return std::nullopt;
        }
    }
    return error(u"--variant prima lowest, middle ili highest"_s);
}

// Phase numbers from 1; a batch cell may hold several, separated by blanks or ";".
std::optional<UsageError> addExcluded(PriceRequest& r, const QString& value) {
    // With "1; 3" the first piece is "1", the piece between ";" and the blank is empty and
    // skipped, and the last is "3". A value of separators alone excludes nothing and is no error.
    for (const QChar* begin = value.cbegin(); begin != value.cend();) {
        const QChar* const end = std::find_if(begin, value.cend(), separatesPhases);
        const QStringView number(begin, end);
        if (!number.isEmpty()) {
            // toInt gives 0 for digits too long for an int, so such a number fails the lower bound
            // too.
            if (!isDigits(number) || number.toInt() < 1 || number.toInt() > kMaxPhases) {
                return error(u"--exclude prima broj faze od 1 do 8"_s);
            }
            // Phases add up over repeated options, and a number given twice is stored twice.
            r.exclude.push_back(number.toInt());
        }
        // Steps over the separator, but not past the end, where the loop condition would no longer
        // meet cend().
        begin = end == value.cend() ? end : end + 1;
    }
    return std::nullopt;
}

// "--name value: why it is refused".
UsageError refusedValue(const QString& option, const QString& value, const QString& why) {
    return error(u"--"_s + option + u' ' + value + u": "_s + why);
}

// A tax rate in percent: 25, 12,5, 12.5.
std::optional<UsageError> setVat(PriceRequest& r, const QString& value) {
    const std::optional<double> rate = flagNumber(value);
    if (!rate) {
        return refusedValue(u"vat"_s, value, u"nije stopa u postocima: 25, 12,5 ili 12.5"_s);
    }
    // Both limits are allowed values: 0 is a valid rate, and so is the highest.
    if (*rate < 0.0 || *rate > kHighestVatRate) {
        return refusedValue(u"vat"_s, value, u"stopa može biti od 0 do 100"_s);
    }
    r.vatRate = *rate;
    return std::nullopt;
}

// A number typed into a box, in the form the box reads. A number beyond `highest` is refused
// here: the box itself would take it and every amount would grow past what is shown.
std::optional<UsageError> setBoxNumber(std::optional<QString>& field, const QString& value,
                                       const QString& option, double highest,
                                       const QString& tooHigh) {
    // Blank text is caught here, since flagNumber would give no number for it and the blank would
    // be passed on to the box.
    if (value.trimmed().isEmpty()) {
        return error(u"--"_s + option + u" traži vrijednost"_s);
    }
    const std::optional<double> number = flagNumber(value);
    // Only a number above the limit is refused. Text that is no number goes on to the box, which
    // refuses it in its own words, and so does a negative number. For --rate, "2.000.000" is
    // 2000000, above 1e6, and is refused; "7.5" is stored as "7,5".
    if (number && *number > highest) {
        return refusedValue(option, value, tooHigh);
    }
    field = boxNumberText(value);
    return std::nullopt;
}

// A currency unit dearer than this prices every value beyond the regulation's range.
constexpr double kHighestExchangeRate = 1e6;
// The general change has its limits in its box.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

std::optional<UsageError> setRate(PriceRequest& r, const QString& value) {
    return setBoxNumber(r.rate, value, u"rate"_s, kHighestExchangeRate,
                        u"tečaj može biti najviše 1.000.000"_s);
}

// Blank text is no error and leaves the currency as it was. The letters may be in either case.
std::optional<UsageError> setCurrency(PriceRequest& r, const QString& value) {
    const QString v = value.trimmed();
    if (v.compare(u"EUR"_s, Qt::CaseInsensitive) == 0 || v == u"€") {
        r.currency = Currency::Euro;
    } else if (v.compare(u"kn"_s, Qt::CaseInsensitive) == 0) {
        r.currency = Currency::Kuna;
    } else if (!v.isEmpty()) {
        return error(u"--currency prima EUR ili kn"_s);
    }
    return std::nullopt;
}

std::optional<UsageError> setHourPrice(PriceRequest& r, const QString& value) {
    return setBoxNumber(r.hourPrice, value, u"hour-price"_s, kHighestHourPrice,
                        hourPriceLimitText());
}

// The fee is kept as a number, not as box text, so text that is no number has to be refused here.
std::optional<UsageError> setTargetFee(PriceRequest& r, const QString& value) {
    const std::optional<double> fee = flagNumber(value);
    if (!fee) {
        return error(u"--target-fee traži iznos napisan znamenkama: 25000 ili 25000,50"_s);
    }
    if (*fee <= 0.0) {
        return error(u"--target-fee traži iznos veći od 0: 25000 ili 25000,50"_s);
    }
    r.targetFee = fee;
    return std::nullopt;
}

// The value is not trimmed and its size is not checked: "-40", "40%" and "12,5" fail, while "400"
// passes this test.
std::optional<UsageError> setDeviation(PriceRequest& r, const QString& value) {
    if (!isDigits(value)) {
        return error(u"--deviation prima cijeli postotak bez predznaka: 40"_s);
    }
    r.deviation = value;
    return std::nullopt;
}

// An empty result means the word was not understood, which is different from a result holding
// false. Callers must test the optional before its value. Case and outer blanks do not matter, so
// " DA " is on.
std::optional<bool> flagValue(const QString& value) {
    const QString v = value.trimmed().toLower();
    if (v.isEmpty() || v == u"0" || v == u"ne" || v == u"no" || v == u"false") {
        return false;
    }
    if (v == u"1" || v == u"da" || v == u"yes" || v == u"true" || v == u"x") {
        return true;
    }
    return std::nullopt;
}

// Refuses only the empty text; a value of blanks is kept, unlike in setBoxNumber.
std::optional<UsageError> setText(std::optional<QString>& field, const QString& value,
                                  const QString& option) {
    if (value.isEmpty()) {
        return error(u"--"_s + option + u" traži vrijednost"_s);
    }
    field = value;
    return std::nullopt;
}

// One row of the option table, its name without "--". A flag has no apply function, because
// setFlag handles it; any other row must have one, as applyOption calls it without a test. inBatch
// decides whether batchColumns lists the option.
struct OptionRule {
    QStringView name;
    bool flag;
    bool inBatch;
    Apply apply;
};

// clang-format off
const std::array<OptionRule, 22> kOptions{{
    {u"service",     false, true,  [](PriceRequest& r, const QString& v) { return setService(r, ServiceBy::Code, v); }},
    {u"entry",       false, true,  [](PriceRequest& r, const QString& v) { return setService(r, ServiceBy::Entry, v); }},
    {u"supervision", false, true,  [](PriceRequest& r, const QString& v) { return setService(r, ServiceBy::Supervision, v); }},
    {u"value",       false, true,  [](PriceRequest& r, const QString& v) { return setText(r.value, v, u"value"_s); }},
    {u"category",    false, true,  setCategory},
    {u"scale",       false, true,  setScale},
    {u"currency",    false, true,  setCurrency},
    {u"rate",        false, true,  setRate},
    {u"deviation",   false, true,  setDeviation},
    {u"reduce",      true,  true,  nullptr},
    {u"hour-price",  false, true,  setHourPrice},
    {u"variant",     false, true,  setVariant},
    {u"exclude",     false, true,  addExcluded},
    {u"decrease",    false, true,  [](PriceRequest& r, const QString& v) { return setBoxNumber(r.decrease, v, u"decrease"_s, kNoLimit, {}); }},
    {u"increase",    false, true,  [](PriceRequest& r, const QString& v) { return setBoxNumber(r.increase, v, u"increase"_s, kNoLimit, {}); }},
    {u"vat",         false, true,  setVat},
    {u"name",        false, true,  [](PriceRequest& r, const QString& v) { r.name = v; return std::optional<UsageError>(); }},
    {u"target-fee",  false, false, setTargetFee},
    {u"json",        true,  false, nullptr},
    {u"report",      false, false, [](PriceRequest& r, const QString& v) { return setText(r.reportPath, v, u"report"_s); }},
    {u"pdf",         false, false, [](PriceRequest& r, const QString& v) { return setText(r.pdfPath, v, u"pdf"_s); }},
    {u"save",        false, false, [](PriceRequest& r, const QString& v) { return setText(r.savePath, v, u"save"_s); }},
}};
// clang-format on

const OptionRule* findOption(QStringView name) {
    // Names match exactly, case included. The pointer leads into the constant table, so it stays
    // valid after the call.
    for (const OptionRule& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Every flag other than "reduce" lands in the json branch, so a new flag in the table needs a
// branch of its own here.
std::optional<UsageError> setFlag(PriceRequest& r, QStringView name, bool on) {
    if (name == u"reduce") {
        r.reduce = on;
    } else {
        r.json = on;
    }
    return std::nullopt;
}

} // namespace

QString variantName(PriceVariant variant) {
    switch (variant) {
    case PriceVariant::Lowest:
        return u"lowest"_s;
    case PriceVariant::Middle:
        return u"middle"_s;
    case PriceVariant::Highest:
        return u"highest"_s;
    case PriceVariant::None:
        break;
    }
    // None gives the empty text, which priceJson writes as null.
    return {};
}

bool isOption(QStringView name) {
    return findOption(name) != nullptr;
}

// An unknown name gives false too, so false does not prove that the option exists; isOption tells
// that.
bool isFlag(QStringView name) {
    const OptionRule* option = findOption(name);
    return option != nullptr && option->flag;
}

QStringList batchColumns() {
    QStringList columns;
    for (const OptionRule& option : kOptions) {
        if (option.inBatch) {
            columns.append(option.name.toString());
        }
    }
    return columns;
}

std::optional<UsageError> applyOption(PriceRequest& request, QStringView name,
                                      const QString& value) {
    const OptionRule* option = findOption(name);
    if (option == nullptr) {
        return error(u"nepoznata opcija --"_s + name.toString());
    }
    // Flags have to be dealt with before the call below, since their apply is null.
    if (option->flag) {
        const std::optional<bool> on = flagValue(value);
        if (!on) {
            return error(u"--"_s + name.toString() + u" prima 1 ili 0"_s);
        }
        return setFlag(request, name, *on);
    }
    return option->apply(request, value);
}

std::optional<UsageError> parsePriceArguments(const QStringList& arguments, PriceRequest& request) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(u"--"_s)) {
            return error(u"neočekivani argument "_s + argument);
        }
        QString name = argument.mid(2);
        std::optional<QString> value;
        // Splits at the first "=", so "--name=a=b" gives the value "a=b". With "--value=" the
        // value is empty but present: the next argument is not taken for it, and setText refuses
        // it.
        if (const qsizetype equals = name.indexOf(u'='); equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        }
        const OptionRule* option = findOption(name);
        if (option == nullptr) {
            return error(u"nepoznata opcija "_s + argument);
        }
        if (option->flag) {
            // A bare flag counts as "1", and "--json=0" switches it off. A flag never takes the
            // next argument, so in "--json 0" the "0" is refused as unexpected.
            if (auto failure = applyOption(request, name, value.value_or(u"1"_s))) {
                return failure;
            }
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                return error(u"--"_s + name + u" traži vrijednost"_s);
            }
            // The next argument is the value whatever it looks like, even when it starts with
            // "--".
            value = arguments[++i];
        }
        if (auto failure = applyOption(request, name, *value)) {
            return failure;
        }
    }
    // Only now can combinations be judged, since the options may come in any order.
    return checkRequest(request);
}

// Judges the request as a whole and stops at the first broken rule, so the user sees one error at
// a time. It changes nothing.
std::optional<UsageError> checkRequest(const PriceRequest& request) {
    if (request.serviceBy == ServiceBy::None) {
        return error(u"navedite uslugu: --service ŠIFRA, --entry \"IZBORNIK/STAVKA\" ili "
                     u"--supervision VRSTA"_s);
    }
    if (request.category && request.scale != 0) {
        return error(u"navedite --category ili --scale, ne oboje"_s);
    }
    if (request.reduce && !request.deviation) {
        return error(u"--reduce ide uz --deviation"_s);
    }
    if (request.decrease && request.increase) {
        return error(u"navedite --decrease ili --increase, ne oboje"_s);
    }
    // A reportPath that was not given compares unequal to "-", so it needs no test of its own.
    if (request.json && request.reportPath == u"-") {
        return error(u"--report - i --json oba pišu na standardni izlaz: navedite jedno"_s);
    }
    return std::nullopt;
}

} // namespace vesk::cli
