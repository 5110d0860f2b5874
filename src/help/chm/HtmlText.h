#pragma once

#include <QString>
#include <QStringView>

// What a reader sees of an HTML page, for searching it: the <title> and the text
// with tags, scripts, styles and comments taken out and character references decoded.
namespace vesk::chm {

struct PlainPage {
    QString title; // simplified; empty when the page has none
    QString text;  // words separated as the page separates them
};

PlainPage plainPage(QStringView html);

} // namespace vesk::chm
