#pragma once

#include "PriceRequest.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The options of "vesk-calc price" and the columns of a batch, one table for both. An
// option's value is checked for its form here; whether the service takes it is the
// session's to say.
namespace vesk::cli {

// A usage error: what was wrong and the valid values.
struct UsageError {
    QString text;
};

// Sets the option `name` (without "--") from `value`; a flag takes "1", "da", "yes", "true"
// or "x" for on and "0", "ne", "no", "false" or nothing for off.
std::optional<UsageError> applyOption(PriceRequest& request, QStringView name,
                                      const QString& value);

bool isOption(QStringView name);
bool isFlag(QStringView name);
// The options a batch row may set, in the order the usage text names them.
QStringList batchColumns();

// "--name value", "--name=value" and flags; then the whole request is checked.
std::optional<UsageError> parsePriceArguments(const QStringList& arguments, PriceRequest& request);

// Exactly one way to name the service; "--reduce" only with a deviation; one general change.
std::optional<UsageError> checkRequest(const PriceRequest& request);

QString variantName(PriceVariant variant); // "lowest", "middle", "highest"; "" for None

} // namespace vesk::cli
