#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text of an HTML page or sitemap stored as bytes: its encoding comes from a
// byte-order mark, else from its <meta> charset, else it is UTF-8 when it reads as
// UTF-8 with at least one letter outside ASCII (other compilers copy UTF-8 sources
// as they are), else the help file's code page.
namespace vesk::chm {

// The charset a page declares (BOM or <meta> in its first 4 KiB); empty when none.
QByteArray declaredCharset(QByteArrayView page);

// The page decoded by its declared charset, or as undeclared text when it declares
// none that is known.
QString decodePage(QByteArrayView page, const QByteArray& fallbackEncoding);

// Text without a declared charset (a map's title, a page without <meta>): UTF-8 when
// it is valid UTF-8 and not plain ASCII, else `fallbackEncoding`, else Latin-1.
QString decodeUndeclared(QByteArrayView text, const QByteArray& fallbackEncoding);

} // namespace vesk::chm
