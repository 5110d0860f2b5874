/*
 * Turns the bytes of a page into text by trying encodings in order. decodePage takes the name that
 * declaredCharset finds, and decodedAs gives nothing when that name is empty or unknown to Qt. The
 * bytes then go to decodeUndeclared, which tries UTF-8 for text that is not plain ASCII, then the
 * caller's encoding, then Latin-1. Nothing is kept between calls, and there is no error result.
 */
#include "PageText.h"

#include "text/CodePage1250.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <utility>

namespace vesk::chm {
namespace {

constexpr qsizetype kHeadLimit = 4096;

bool isCharsetChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
           c == ':';
}

// The value after "charset" in one <meta ...> tag, lower case.
QByteArray charsetInTag(QByteArrayView tag) {
    // Covers both charset="utf-8" and content="text/html; charset=windows-1250": the value ends at
    // the first character isCharsetChar refuses, here the closing quote. The tag must already be
    // in lower case.
    qsizetype at = tag.indexOf("charset");
    if (at < 0)
        return {};
    at += 7;
    auto skip = [&](auto accept) {
        while (at < tag.size() && accept(tag[at]))
            ++at;
    };
    skip([](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    if (at >= tag.size() || tag[at] != '=')
        return {};
    ++at;
    skip([](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; });
    const qsizetype start = at;
    skip(isCharsetChar);
    return tag.sliced(start, at - start).toByteArray();
}

// The page in `encoding`; nothing where this Qt cannot read it. Code page 1250 is read from
// its own table, as Qt built without ICU (Windows) has no converter for it.
std::optional<QString> decodedAs(QByteArrayView bytes, const QByteArray& encoding) {
    if (isCp1250Name(encoding))
        return decodeCp1250(bytes);
    QStringDecoder decoder(encoding.constData());
    if (encoding.isEmpty() || !decoder.isValid())
        return std::nullopt;
    return decoder.decode(bytes);
}

} // namespace

QByteArray declaredCharset(QByteArrayView page) {
    if (const std::optional<QStringConverter::Encoding> bom =
            QStringConverter::encodingForData(page))
        return QStringConverter::nameForEncoding(*bom);
    // Lower-casing here lets the searches below and isCharsetChar deal with lower case only.
    const QByteArray head = page.first(qMin(page.size(), kHeadLimit)).toByteArray().toLower();
    for (qsizetype at = head.indexOf("<meta"); at >= 0; at = head.indexOf("<meta", at + 5)) {
        const qsizetype end = head.indexOf('>', at);
        // A tag without its '>', perhaps cut by the limit, is read to the end of the head.
        QByteArray charset =
            charsetInTag(QByteArrayView(head).sliced(at, (end < 0 ? head.size() : end) - at));
        if (!charset.isEmpty())
            return charset;
    }
    return {};
}

QString decodePage(QByteArrayView page, const QByteArray& fallbackEncoding) {
    if (std::optional<QString> decoded = decodedAs(page, declaredCharset(page)))
        return *std::move(decoded);
    return decodeUndeclared(page, fallbackEncoding);
}

QString decodeUndeclared(QByteArrayView text, const QByteArray& fallbackEncoding) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        // Stateless makes a sequence cut off at the end count as an error instead of being held
        // for a next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Storing a QString runs the decoding, which must happen before hasError() is asked.
        QString decoded = utf8.decode(text);
        if (!utf8.hasError())
            return decoded;
    }
    return decodedAs(text, fallbackEncoding).value_or(QString::fromLatin1(text));
}

} // namespace vesk::chm
