#pragma once

#include <QString>
#include <optional>

// vesk-calc's help: the commands, and each command's options with their valid values.
namespace vesk::cli {

// Every command, its options and the exit status: what a usage error is followed by.
QString usageText();

// One command's help ("vesk-calc price --help"); nothing for an unknown command.
std::optional<QString> commandUsageText(const QString& command);

} // namespace vesk::cli
