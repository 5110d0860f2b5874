/*
 * Builds one HTML string from a PdfDocument, top to bottom: office heading, title, details,
 * calculations, summary and footer. Small helpers each return a piece of markup and the callers
 * join them, so nothing is shared between them. Text from the document goes through escaped on its
 * way in, while tags and attributes are fixed strings. drawPdfPages lays the result out, and
 * OneDocumentRenderer checks its characters against the program's fonts, so the literal labels
 * here count in that check too.
 */
#include "PdfHtml.h"

#include <algorithm>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// The left-to-right marks (LRE, LRO, LRI) count as well: like the others they open a run that
// would otherwise reach past the text.
bool turnsDirection(QChar::Direction direction) {
    switch (direction) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// A text the user typed, escaped; one that holds right-to-left letters or direction marks is
// isolated, so that its direction ends where it ends and never turns the lines after it. An
// isolate's end it holds without a start is dropped: it would end the isolate early.
QString escaped(const QString& text) {
    // Escaping comes first; the entities it adds are plain ASCII, so they leave the direction
    // marks counted below as they were.
    QString markup = text.toHtmlEscaped();
    if (std::none_of(text.cbegin(), text.cend(),
                     [](QChar c) { return turnsDirection(c.direction()); })) {
        return markup;
    }
    // A first strong isolate takes its direction from the first strong letter inside it, so
    // nothing needs to say which way the text reads.
    QString isolated(QChar(0x2068)); // first strong isolate
    int open = 0;
    for (const QChar c : markup) {
        if (c.direction() == QChar::DirPDI) {
            // No isolate of the text's own is open here, so this end would close the one added
            // around it.
            if (open == 0) {
                continue;
            }
            --open;
        } else if (c.direction() == QChar::DirRLI || c.direction() == QChar::DirLRI ||
                   c.direction() == QChar::DirFSI) {
            ++open;
        }
        isolated += c;
    }
    // Closes what the text left open, then the added isolate: a text with one RLI and no PDI has
    // open at 1 and gets two ends.
    isolated += QString(open + 1, QChar(0x2069)); // pop directional isolate
    return isolated;
}

QString officeHeading(const PdfDocument& document, int logoWidth, int logoHeight) {
    const OfficeDetails& office = document.office;
    QString lines;
    if (!office.name.isEmpty()) {
        lines += u"<span style=\"font-size:14pt; font-weight:bold;\">"_s + escaped(office.name) +
                 u"</span><br/>"_s;
    }
    // The order here is the order on the page. A label is joined only to a value that is there, so
    // an empty field leaves an empty string, which the loop below skips, and not a lone "OIB: ".
    const QStringList contact = {
        office.address,
        office.oib.isEmpty() ? QString() : u"OIB: "_s + office.oib,
        office.telephone.isEmpty() ? QString() : u"Tel.: "_s + office.telephone,
        office.email.isEmpty() ? QString() : u"E-pošta: "_s + office.email,
    };
    for (const QString& line : contact) {
        if (!line.isEmpty()) {
            lines += escaped(line) + u"<br/>"_s;
        }
    }
    // With neither text nor logo the whole heading goes, its rule included. With a logo alone the
    // empty left cell stays and the logo keeps its place at the right.
    if (lines.isEmpty() && logoWidth == 0) {
        return {};
    }
    QString html = u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"_s;
    html += u"<td valign=\"top\">"_s + lines + u"</td>"_s;
    if (logoWidth > 0) {
        // The image is found by name: drawPdfPages adds it to the QTextDocument under this same
        // kLogoResource before it sets the HTML.
        html += u"<td align=\"right\" valign=\"top\"><img src=\""_s + kLogoResource +
                u"\" width=\""_s + QString::number(logoWidth) + u"\" height=\""_s +
                QString::number(logoHeight) + u"\"/></td>"_s;
    }
    html += u"</tr></table><hr/>"_s;
    return html;
}

enum class FieldStyle {
    Facts,  // the value beside its label
    Totals, // the value in bold, at the right
};

QString fieldRows(const std::vector<PdfField>& fields, FieldStyle style) {
    QString html;
    for (const PdfField& field : fields) {
        const QString value =
            style == FieldStyle::Totals
                ? u"<td align=\"right\"><b>"_s + escaped(field.value) + u"</b></td>"_s
                : u"<td>"_s + escaped(field.value) + u"</td>"_s;
        html +=
            u"<tr><td width=\"40%\">"_s + escaped(field.label) + u":</td>"_s + value + u"</tr>"_s;
    }
    return html;
}

QString fieldTable(const std::vector<PdfField>& fields, FieldStyle style) {
    // Without fields there is no table at all, so an empty list leaves no empty frame or spacing
    // from it.
    if (fields.empty()) {
        return {};
    }
    return u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">"_s +
           fieldRows(fields, style) + u"</table>"_s;
}

// The totals in the right half of the page.
QString totalsTable(const std::vector<PdfField>& fields) {
    // An empty cell of 45% pushes the totals to the right. The outer table is written even when
    // there are no fields; its right cell is then empty.
    return u"<p></p><table width=\"100%\"><tr><td width=\"45%\"></td><td>"_s +
           fieldTable(fields, FieldStyle::Totals) + u"</td></tr></table>"_s;
}

QString cell(const QString& tag, const QString& text, PdfAlign align) {
    // The alignment is written out for left too, because a th cell is centred by default.
    const QString alignment =
        align == PdfAlign::Right ? u" align=\"right\""_s : u" align=\"left\""_s;
    return u"<"_s + tag + alignment + u">"_s + escaped(text) + u"</"_s + tag + u">"_s;
}

PdfAlign alignOf(const PdfTable& table, qsizetype column) {
    // A table may give fewer alignments than it has columns: with two entries, columns 0 and 1 use
    // them and column 2 is set left.
    return column < static_cast<qsizetype>(table.align.size())
               ? table.align[static_cast<size_t>(column)]
               : PdfAlign::Left;
}

QString tableRow(const PdfTable& table, const QStringList& cells, const QString& tag,
                 const QString& style) {
    // The style is put straight after "<tr", so one that is not empty must begin with a space. It
    // goes in unescaped and is for fixed attributes only.
    QString html = u"<tr"_s + style + u">"_s;
    for (qsizetype c = 0; c < cells.size(); ++c) {
        html += cell(tag, cells.at(c), alignOf(table, c));
    }
    return html + u"</tr>"_s;
}

QString table(const PdfTable& table) {
    QString html = u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
                   u"style=\"border-collapse:collapse; border-color:#808080;\">"_s;
    // The thead marks the row that is repeated when the table runs onto another page.
    html += u"<thead>"_s + tableRow(table, table.head, u"th"_s, u" bgcolor=\"#e8e8e8\""_s) +
            u"</thead>"_s;
    for (const QStringList& row : table.rows) {
        html += tableRow(table, row, u"td"_s, {});
    }
    if (!table.total.isEmpty()) {
        // The total uses th cells for their bold type but stands outside the thead, so it is drawn
        // once, after the last row.
        html += tableRow(table, table.total, u"th"_s, u" bgcolor=\"#f4f4f4\""_s);
    }
    return html + u"</table>"_s;
}

QString calculation(const PdfCalculation& calculation) {
    // The heading level matters beyond its looks: keepSectionsTogether in PdfPages.cpp takes each
    // h2 as the start of a section. With another level the calculation could be split from its
    // totals.
    QString html = u"<h2 style=\"font-size:12pt;\">"_s + escaped(calculation.title) + u"</h2>"_s;
    html += fieldTable(calculation.facts, FieldStyle::Facts);
    for (const QString& note : calculation.notes) {
        html += u"<p><i>"_s + escaped(note) + u"</i></p>"_s;
    }
    html += u"<p></p>"_s + table(calculation.phases);
    html += totalsTable(calculation.taxLines);
    if (!calculation.budgetShare.isEmpty()) {
        html += u"<p>"_s + escaped(calculation.budgetShare) + u"</p>"_s;
    }
    return html;
}

} // namespace

QString pdfHtml(const PdfDocument& document, int logoWidth, int logoHeight) {
    QString html = u"<html><body>"_s + officeHeading(document, logoWidth, logoHeight);
    html += u"<h1 style=\"font-size:18pt;\">"_s + escaped(document.heading) + u"</h1>"_s;
    html += fieldTable(document.details, FieldStyle::Facts);
    for (const PdfCalculation& part : document.calculations) {
        html += calculation(part);
    }
    // The summary's tax lines belong to the summary: without one they are not drawn, even if the
    // document holds some.
    if (document.summary) {
        html += u"<h2 style=\"font-size:12pt;\">"_s + escaped(document.summaryHeading) +
                u"</h2>"_s + table(*document.summary);
        html += totalsTable(document.summaryTax);
    }
    html += u"<hr/><p style=\"font-size:8pt; color:#606060;\">"_s;
    for (const QString& line : document.footer) {
        html += escaped(line) + u"<br/>"_s;
    }
    return html + u"</p></body></html>"_s;
}

} // namespace vesk
