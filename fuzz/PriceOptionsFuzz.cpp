// The options of "vesk-calc price" (one argument a line) and of a batch row (column=value a
// line): a parse is either a request that passes the whole check, with every value in its
// range, or a refusal that says what was wrong. A number in the form the boxes read keeps
// that form and its value.
#include "FuzzSupport.h"
#include "cli/FlagNumber.h"
#include "cli/PriceOptions.h"
#include "engine/CalcState.h"
#include "shell/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using vesk::cli::PriceRequest;
using vesk::cli::UsageError;

bool oneOf(int value, std::initializer_list<int> allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

void checkNumberForm(const std::optional<QString>& text) {
    if (!text) {
        return;
    }
    VESK_FUZZ_CHECK(vesk::cli::boxNumberText(*text) == *text);
}

// A single "." without a "," means what a "," there means.
void checkPointIsComma(const QString& text) {
    if (text.contains(u',') || text.count(u'.') != 1) {
        return;
    }
    VESK_FUZZ_CHECK(vesk::cli::flagNumber(text) ==
                    vesk::cli::flagNumber(QString(text).replace(u'.', u',')));
}

void checkRequest(const PriceRequest& request, bool checked) {
    VESK_FUZZ_CHECK(oneOf(request.scale, {0, 1000, 2000, 5000}));
    for (const int phase : request.exclude) {
        VESK_FUZZ_CHECK(phase >= 1 && phase <= vesk::kMaxPhases);
    }
    if (request.vatRate) {
        VESK_FUZZ_CHECK(std::isfinite(*request.vatRate));
        VESK_FUZZ_CHECK(*request.vatRate >= 0.0 && *request.vatRate <= vesk::kHighestVatRate);
    }
    if (request.hourPrice) {
        VESK_FUZZ_CHECK(vesk::cli::flagNumber(*request.hourPrice).value_or(0.0) <=
                        vesk::kHighestHourPrice);
    }
    checkNumberForm(request.rate);
    checkNumberForm(request.hourPrice);
    checkNumberForm(request.decrease);
    checkNumberForm(request.increase);
    if (checked) {
        VESK_FUZZ_CHECK(request.serviceBy != vesk::cli::ServiceBy::None);
        VESK_FUZZ_CHECK(!request.category || request.scale == 0);
        VESK_FUZZ_CHECK(!request.reduce || request.deviation);
        VESK_FUZZ_CHECK(!request.decrease || !request.increase);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool batchRow = data[0] % 2 == 1;
    const QStringList lines =
        QString::fromUtf8(vesk::fuzz::fuzzBytes(data + 1, size - 1)).split(u'\n');
    for (const QString& line : lines) {
        checkPointIsComma(line);
    }
    PriceRequest request;
    std::optional<UsageError> failure;
    if (batchRow) {
        for (const QString& line : lines) {
            const qsizetype equals = line.indexOf(u'=');
            failure = vesk::cli::applyOption(request, QStringView(line).left(equals),
                                             equals < 0 ? QString() : line.mid(equals + 1));
            if (failure) {
                break;
            }
        }
        if (!failure) {
            failure = vesk::cli::checkRequest(request);
        }
    } else {
        failure = vesk::cli::parsePriceArguments(lines, request);
    }
    if (failure) {
        VESK_FUZZ_CHECK(!failure->text.isEmpty());
    }
    checkRequest(request, !failure);
    return 0;
}
