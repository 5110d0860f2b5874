#pragma once

#include <QByteArray>

// Every catalogue row: menu path, caption, code (or kind of supervised works), title,
// range and the categories or scales it offers.
namespace vesk::cli {

QByteArray serviceListText(); // one row a line, fields separated by tabs
QByteArray serviceListJson();

} // namespace vesk::cli
