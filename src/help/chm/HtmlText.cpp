/*
 * Reduces an HTML page to its title and searchable text in one pass over HtmlScanner's tokens.
 * Text runs are decoded and joined, scripts and styles are dropped whole, and the title goes to
 * its own field and not into the text.
 */
#include "HtmlText.h"

#include "HtmlScanner.h"

namespace vesk::chm {
namespace {

// Tags that can stand inside a word ("<b>Gra</b>đevina"); every other tag parts words.
bool isInline(const QString& name) {
    static const QStringList kInline{
        QStringLiteral("a"),      QStringLiteral("abbr"),   QStringLiteral("b"),
        QStringLiteral("big"),    QStringLiteral("cite"),   QStringLiteral("code"),
        QStringLiteral("em"),     QStringLiteral("font"),   QStringLiteral("i"),
        QStringLiteral("kbd"),    QStringLiteral("mark"),   QStringLiteral("q"),
        QStringLiteral("s"),      QStringLiteral("small"),  QStringLiteral("span"),
        QStringLiteral("strike"), QStringLiteral("strong"), QStringLiteral("sub"),
        QStringLiteral("sup"),    QStringLiteral("tt"),     QStringLiteral("u"),
        QStringLiteral("var")};
    return kInline.contains(name);
}

} // namespace

PlainPage plainPage(QStringView html) {
    PlainPage page;
    HtmlScanner scanner(html);
    for (HtmlScanner::Token token = scanner.next(); token != HtmlScanner::Token::End;
         token = scanner.next()) {
        if (token == HtmlScanner::Token::Text) {
            page.text += decodeEntities(scanner.text());
            continue;
        }
        const HtmlTag& tag = scanner.tag();
        if (!tag.closing && (tag.name == u"script" || tag.name == u"style")) {
            // The content is skipped raw, because a "<" in a script would otherwise be read as
            // markup. An unclosed script or style swallows the rest of the page.
            scanner.rawTextUntilClosing(tag.name);
        } else if (!tag.closing && tag.name == u"title") {
            const QString title = decodeEntities(scanner.rawTextUntilClosing(tag.name));
            // The first title that is not blank wins; later ones are still taken out of the text.
            if (page.title.isEmpty())
                page.title = title.simplified();
        } else if (!isInline(tag.name)) {
            // Keeps neighbouring blocks apart: "<td>a</td><td>b</td>" must not become the word
            // "ab". Runs of spaces can arise and are left as they are.
            page.text += u' ';
        }
    }
    return page;
}

} // namespace vesk::chm
