/*
 * Splits HTML into text runs and tags in one forward pass, without building a tree. next() looks
 * at the character at m_at and either returns a text run, passes over a comment or declaration, or
 * lets readTag() fill m_tag. Each branch moves m_at forward, so the walk ends on any input, and a
 * missing terminator simply runs to the end of the text. Text is handed out raw, attribute values
 * already decoded. The views returned point into the caller's text, which must outlive the
 * scanner.
 */
#include "HtmlScanner.h"

namespace vesk::chm {
namespace {

struct NamedEntity {
    const char16_t* name;
    char32_t character;
};

// HTML's basic references and the Croatian letters' names.
constexpr NamedEntity kNamedEntities[] = {
    {u"amp", U'&'},         {u"lt", U'<'},          {u"gt", U'>'},          {u"quot", U'"'},
    {u"apos", U'\''},       {u"nbsp", U'\u00a0'},   {u"shy", U'\u00ad'},    {u"copy", U'\u00a9'},
    {u"reg", U'\u00ae'},    {u"deg", U'\u00b0'},    {u"middot", U'\u00b7'}, {u"laquo", U'\u00ab'},
    {u"raquo", U'\u00bb'},  {u"ndash", U'\u2013'},  {u"mdash", U'\u2014'},  {u"hellip", U'\u2026'},
    {u"lsquo", U'\u2018'},  {u"rsquo", U'\u2019'},  {u"sbquo", U'\u201a'},  {u"ldquo", U'\u201c'},
    {u"rdquo", U'\u201d'},  {u"bdquo", U'\u201e'},  {u"euro", U'\u20ac'},   {u"times", U'\u00d7'},
    {u"scaron", U'\u0161'}, {u"Scaron", U'\u0160'}, {u"zcaron", U'\u017e'}, {u"Zcaron", U'\u017d'},
    {u"ccaron", U'\u010d'}, {u"Ccaron", U'\u010c'}, {u"cacute", U'\u0107'}, {u"Cacute", U'\u0106'},
    {u"dstrok", U'\u0111'}, {u"Dstrok", U'\u0110'},
};

// Bounds the walk over letters after a bare "&", so that long text without a ";" is not scanned
// further for each one.
constexpr qsizetype kLongestEntityName = 8;

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c) {
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u':' || c == u'_';
}

// The digit's value in base 10 or 16; -1 when it is none.
int digitValue(QChar c, int base) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (base == 16 && c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Zero, the surrogates 0xd800 to 0xdfff and values above 0x10ffff are no characters; they show as
// the replacement character.
void appendCharacter(QString& out, char32_t code) {
    const bool valid = code != 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    const char32_t shown = valid ? code : char32_t(QChar::ReplacementCharacter);
    out.append(QString::fromUcs4(&shown, 1));
}

// The character reference at text[at] (just after "&"): its length up to and with
// the ";", or 0 when it is no reference.
qsizetype readReference(QStringView text, qsizetype at, QString& out) {
    if (at < text.size() && text[at] == u'#') {
        const bool hex = at + 1 < text.size() && (text[at + 1] == u'x' || text[at + 1] == u'X');
        qsizetype end = at + (hex ? 2 : 1);
        quint64 code = 0;
        const qsizetype digitsStart = end;
        for (; end < text.size(); ++end) {
            const int digit = digitValue(text[end], hex ? 16 : 10);
            if (digit < 0)
                break;
            // The cap keeps a long digit run from wrapping round to a valid character. 0x110000 is
            // one past the last code point, so a capped value stays invalid and appendCharacter()
            // replaces it.
            code = qMin<quint64>(code * (hex ? 16 : 10) + quint64(digit), 0x110000);
        }
        // "&#" or "&#x" without a digit is no reference and stays in the text as written.
        if (end == digitsStart)
            return 0;
        appendCharacter(out, char32_t(code));
        // The ";" is optional after a number but required after a name: "&#65 " still gives "A".
        if (end < text.size() && text[end] == u';')
            ++end;
        return end - at;
    }
    qsizetype end = at;
    while (end < text.size() && end - at <= kLongestEntityName && isAsciiLetter(text[end]))
        ++end;
    // Without its ";" a name stays plain text, which keeps a query such as "?a=1&copy=2" intact.
    if (end >= text.size() || text[end] != u';')
        return 0;
    const QStringView name = text.sliced(at, end - at);
    for (const NamedEntity& entity : kNamedEntities) {
        if (name == QStringView(entity.name)) {
            appendCharacter(out, entity.character);
            return end + 1 - at;
        }
    }
    return 0;
}

} // namespace

QString HtmlTag::attribute(QStringView attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName)
            return value;
    }
    return {};
}

// Decodes once only: "&amp;lt;" becomes "&lt;" and not "<".
QString decodeEntities(QStringView text) {
    if (!text.contains(u'&'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'&') {
            const qsizetype length = readReference(text, at + 1, out);
            if (length > 0) {
                // The length leaves out the "&", which the loop's own ++at steps over: for "&lt;"
                // at 0 the length is 3, so the next character read is at 4.
                at += length;
                continue;
            }
        }
        out.append(text[at]);
    }
    return out;
}

HtmlScanner::Token HtmlScanner::next() {
    while (m_at < m_html.size()) {
        if (m_html[m_at] != u'<') {
            const qsizetype lt = m_html.indexOf(u'<', m_at);
            const qsizetype end = lt < 0 ? m_html.size() : lt;
            m_text = m_html.sliced(m_at, end - m_at);
            m_at = end;
            return Token::Text;
        }
        const QStringView rest = m_html.sliced(m_at);
        if (rest.startsWith(u"<!--")) {
            // The opening is stepped over first, so that its own dashes cannot count as part of
            // the closing "-->".
            m_at += 4;
            skipPast(u"-->");
            continue;
        }
        if (rest.size() > 1 && (rest[1] == u'!' || rest[1] == u'?')) {
            skipPast(u">");
            continue;
        }
        const bool closing = rest.size() > 1 && rest[1] == u'/';
        const qsizetype nameAt = closing ? 2 : 1;
        if (rest.size() > nameAt && isAsciiLetter(rest[nameAt])) {
            readTag();
            return Token::Tag;
        }
        // A "<" that starts no tag is text by itself: "a < b" comes out as the three runs "a ",
        // "<" and " b".
        m_text = m_html.sliced(m_at, 1);
        ++m_at;
        return Token::Text;
    }
    return Token::End;
}

// Call only when a letter follows "<" or "</" at m_at, as next() has checked; the first reads here
// have no bounds check of their own.
void HtmlScanner::readTag() {
    m_tag = HtmlTag{};
    ++m_at; // "<"
    if (m_html[m_at] == u'/') {
        m_tag.closing = true;
        ++m_at;
    }
    const qsizetype nameStart = m_at;
    while (m_at < m_html.size() && isNameChar(m_html[m_at]))
        ++m_at;
    m_tag.name = m_html.sliced(nameStart, m_at - nameStart).toString().toLower();
    while (m_at < m_html.size()) {
        const QChar c = m_html[m_at];
        if (c == u'>') {
            ++m_at;
            return;
        }
        // A slash only separates, so "<br/>" gives the name "br" and no attribute.
        if (isSpace(c) || c == u'/') {
            ++m_at;
            continue;
        }
        const qsizetype keyStart = m_at;
        while (m_at < m_html.size() && !isSpace(m_html[m_at]) && m_html[m_at] != u'=' &&
               m_html[m_at] != u'>' && m_html[m_at] != u'/')
            ++m_at;
        QString key = m_html.sliced(keyStart, m_at - keyStart).toString().toLower();
        if (key.isEmpty()) { // a stray "=" or quote
            // The key loop stopped without moving, so this step is what keeps the outer loop from
            // running forever.
            ++m_at;
            continue;
        }
        // Spaces may stand on both sides of the "=", as in "name = value". An attribute without
        // "=" gets an empty value.
        while (m_at < m_html.size() && isSpace(m_html[m_at]))
            ++m_at;
        QString value;
        if (m_at < m_html.size() && m_html[m_at] == u'=') {
            ++m_at;
            while (m_at < m_html.size() && isSpace(m_html[m_at]))
                ++m_at;
            qsizetype valueStart = m_at;
            qsizetype valueEnd = m_at;
            // A quoted value may hold ">" and spaces. If its closing quote is missing, it takes
            // the rest of the text and the tag ends there.
            if (m_at < m_html.size() && (m_html[m_at] == u'"' || m_html[m_at] == u'\'')) {
                const qsizetype close = m_html.indexOf(m_html[m_at], m_at + 1);
                valueStart = m_at + 1;
                valueEnd = close < 0 ? m_html.size() : close;
                m_at = close < 0 ? m_html.size() : close + 1;
            } else {
                // Here a slash belongs to the value, so that href=dir/page.htm is read whole.
                while (m_at < m_html.size() && !isSpace(m_html[m_at]) && m_html[m_at] != u'>')
                    ++m_at;
                valueEnd = m_at;
            }
            value = decodeEntities(m_html.sliced(valueStart, valueEnd - valueStart));
        }
        // Repeated attributes are all kept in order; HtmlTag::attribute() returns the first.
        m_tag.attributes.append({std::move(key), std::move(value)});
    }
}

void HtmlScanner::skipPast(QStringView terminator) {
    const qsizetype found = m_html.indexOf(terminator, m_at);
    m_at = found < 0 ? m_html.size() : found + terminator.size();
}

QStringView HtmlScanner::rawTextUntilClosing(QStringView name) {
    const qsizetype start = m_at;
    for (qsizetype at = m_html.indexOf(u"</", m_at); at >= 0; at = m_html.indexOf(u"</", at + 2)) {
        const QStringView candidate = m_html.sliced(at + 2);
        // The name must end where the candidate's name ends: "</titles>" does not close "title",
        // but "</title >" does, as does "</title" at the very end of the text.
        const bool ends = candidate.size() == name.size() ||
                          (candidate.size() > name.size() && !isNameChar(candidate[name.size()]));
        if (candidate.startsWith(name, Qt::CaseInsensitive) && ends) {
            // Moves to the closing tag and then past its ">", so next() does not report that tag;
            // the returned text stops before "</".
            m_at = at;
            skipPast(u">");
            return m_html.sliced(start, at - start);
        }
    }
    m_at = m_html.size();
    return m_html.sliced(start);
}

} // namespace vesk::chm
