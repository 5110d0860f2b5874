#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <utility>

// A forgiving walk over the tags and text of an HTML page or sitemap, as a damaged
// or hostile file may hold it: every read stays inside the text, nothing nests.
namespace vesk::chm {

struct HtmlTag {
    QString name; // lower case
    bool closing = false;
    QList<std::pair<QString, QString>> attributes; // names lower case, values decoded

    // The value of the first attribute of that (lower-case) name; empty when none.
    QString attribute(QStringView attributeName) const;
};

class HtmlScanner {
public:
    enum class Token { End, Text, Tag };

    explicit HtmlScanner(QStringView html)
        : m_html(html) {}

    // The next text run or tag; comments, declarations and processing instructions
    // are passed over.
    Token next();

    // The last text run as written (entities not decoded).
    QStringView text() const { return m_text; }
    const HtmlTag& tag() const { return m_tag; }

    // The raw text up to the closing tag `name` (for <script>, <style>, <title>),
    // which is passed over too; the rest of the text when it is missing.
    QStringView rawTextUntilClosing(QStringView name);

private:
    void readTag();
    void skipPast(QStringView terminator);

    QStringView m_html;
    qsizetype m_at = 0;
    QStringView m_text;
    HtmlTag m_tag;
};

// Character references decoded: named ones of the HTML pages' usual set, decimal and
// hexadecimal ones; a number that names no character becomes U+FFFD.
QString decodeEntities(QStringView text);

} // namespace vesk::chm
