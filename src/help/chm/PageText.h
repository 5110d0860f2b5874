#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text of an HTML page stored as bytes: its encoding comes from a byte-order
// mark, else from its <meta> charset, else from the help file's code page.
namespace vesk::chm {

// The charset a page declares (BOM or <meta> in its first 4 KiB); empty when none.
QByteArray declaredCharset(QByteArrayView page);

// The page decoded by its declared charset, or by `fallbackEncoding` when it
// declares none that is known.
QString decodePage(QByteArrayView page, const QByteArray& fallbackEncoding);

} // namespace vesk::chm
