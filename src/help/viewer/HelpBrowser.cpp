/*
 * Serves a QTextBrowser from a help archive by means of "chm:" URLs. A clicked link comes to
 * followLink, which resolves it and calls setSource; Qt then asks loadResource for the page and
 * for what the page refers to. The archive is a borrowed pointer, which the owner must reset
 * before the file goes.
 */
#include "HelpBrowser.h"

#include "help/chm/PageText.h"
#include "help/chm/SearchText.h"

#include <QDesktopServices>
#include <QTextDocument>

namespace vesk {
namespace {

const QString kScheme = QStringLiteral("chm");

// "ms-its:file.chm::/page.htm" and "mk:@MSITStore:file.chm::/page.htm" name a
// page of a help file; only the page is taken, in this file.
QUrl fromStorageLink(const QUrl& link) {
    // "ms-its:file.chm::/page.htm" has "::/" at 15, so the text from 17, "/page.htm", gives
    // "chm:/page.htm". Without the separator the empty URL has no scheme, and followLink ignores
    // it.
    const QString text = link.toString();
    const qsizetype separator = text.indexOf(QStringLiteral("::/"));
    if (separator < 0)
        return {};
    return {kScheme + u':' + text.mid(separator + 2)};
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent) {
    // Otherwise QTextBrowser would also load each clicked link itself, web addresses included;
    // anchorClicked is still emitted.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

QUrl HelpBrowser::urlFor(const chm::ArchiveTarget& target) {
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(target.path);
    // An empty fragment that is set, rather than left out, can leave a bare "#" on the URL.
    if (!target.fragment.isEmpty())
        url.setFragment(target.fragment);
    return url;
}

QString HelpBrowser::shownPath() const {
    return source().scheme() == kScheme ? source().path(QUrl::FullyDecoded) : QString();
}

void HelpBrowser::followLink(const QUrl& link) {
    QUrl url = link.isRelative() ? source().resolved(link) : link;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"ms-its" || scheme == u"mk")
        url = fromStorageLink(url);
    if (url.scheme() == kScheme) {
        setSource(url);
    } else if (scheme == u"http" || scheme == u"https" || scheme == u"mailto") {
        QDesktopServices::openUrl(url);
    }
}

int HelpBrowser::markTerms(const QStringList& terms) {
    QList<QTextEdit::ExtraSelection> marks;
    if (!terms.isEmpty()) {
        QTextCharFormat format;
        format.setBackground(QColor(255, 235, 90));
        format.setForeground(Qt::black);
        // Raw text keeps one character for each document position, so the spans serve directly as
        // cursor positions: start 10 and length 4 select 10 to 14.
        for (const chm::TextSpan& span : chm::termSpans(document()->toRawText(), terms)) {
            QTextCursor cursor(document());
            cursor.setPosition(int(span.start));
            cursor.setPosition(int(span.start + span.length), QTextCursor::KeepAnchor);
            marks.append(QTextEdit::ExtraSelection{cursor, format});
        }
    }
    // This replaces the whole earlier set, which is how an empty list removes the marks; the
    // document itself is not changed.
    setExtraSelections(marks);
    return int(marks.size());
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != kScheme || !m_file)
        return {};
    const std::optional<QString> path = chm::normalizeArchivePath(url.path(QUrl::FullyDecoded));
    const std::optional<QByteArray> bytes = path ? m_file->readObject(*path) : std::nullopt;
    const bool isText =
        type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource;
    if (!bytes) {
        // Only a page gets a substitute text; a missing picture or style sheet yields an invalid
        // QVariant.
        if (type == QTextDocument::HtmlResource)
            return missingPage(url.path(QUrl::FullyDecoded));
        return {};
    }
    // Pages and style sheets go to Qt as decoded strings, in the help file's encoding; pictures
    // stay raw bytes.
    if (isText)
        return chm::decodePage(*bytes, m_file->encoding());
    return *bytes;
}

QString HelpBrowser::missingPage(const QString& path) const {
    return QStringLiteral("<html><head><title>Stranica nije nađena</title></head><body>"
                          "<h2>Stranica nije nađena</h2><p>Datoteka pomoći nema stranicu "
                          "<b>%1</b>.</p></body></html>")
        .arg(path.toHtmlEscaped());
}

} // namespace vesk
