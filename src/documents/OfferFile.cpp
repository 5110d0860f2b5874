/*
 * Composes the cover and totals of an offer and extends or cuts its file by counting lines.
 * Existing content is split into byte lines and joined again with CR LF, so other line ends are
 * converted on the way, while the text of those lines is not decoded. Just the added lines go
 * through encodeLines.
 */
#include "OfferFile.h"

#include "CalculationBody.h"
#include "CalculationTexts.h"
#include "Cp1250.h"
#include "TextColumns.h"
#include "engine/NumberFormat.h"
#include "engine/Tax.h"

#include <algorithm>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray kCrLf = "\r\n";

// An empty line, or one of spaces and tabs alone, counts as padding that cutOffer may drop.
bool carriesText(const QByteArray& line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return c != ' ' && c != '\t'; });
}

QByteArray joinLines(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) {
        bytes += line;
        bytes += kCrLf;
    }
    return bytes;
}

void amountLine(TextColumns& out, const QString& text, double amount) {
    out.tab(3);
    out.write(text);
    out.rightAligned(formatNumber(amount, NumberPattern::Cents), 60);
    out.endLine();
}

} // namespace

QStringList offerCoverLines(const QString& offerName, const QString& jobName) {
    TextColumns out;
    // Ten empty lines, the title, two empty lines and the job's name make 14; padding to
    // kCoverLines then adds 51 to reach 65.
    out.emptyLines(10);
    out.tab(centredColumn(static_cast<int>(cp1250Text(offerName).size())));
    out.write(u"P o n u d a"_s);
    out.endLine();
    out.emptyLines(2);
    out.centred(jobName.toUpper());
    out.endLine();
    return out.lines();
}

QStringList offerTotalsLines(double sum, double vatRate, const QString& currency,
                             const ProgramStamp& stamp) {
    TextColumns out;
    out.emptyLines(1);
    out.line(ruleLine(u'=', kRuleWidth));
    out.emptyLines(2);
    amountLine(out, u"U K U P N O: "_s + currency, sum);
    const TaxedAmount taxed = taxOn(sum, vatRate);
    amountLine(out, vatLabel(vatRate) + u": "_s + currency, taxed.vat);
    amountLine(out, u"S V E U K U P N O: "_s + currency, taxed.gross);
    out.line(ruleLine(u'-', kRuleWidth));
    out.emptyLines(1);
    for (const QString& line : programLines(stamp)) {
        out.line(line);
    }
    return out.lines();
}

QList<QByteArray> fileLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    QByteArray current;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.append(current);
            current.clear();
            // CR LF is one line end, so the LF is skipped; counted separately, it would add an
            // empty line after each text line. "a\r\n\r\nb" gives "a", "" and "b".
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            current += c;
        }
    }
    // Text ending in a line end gets no extra empty line, so splitting and joining again keeps the
    // line count.
    if (!current.isEmpty()) {
        lines.append(current);
    }
    return lines;
}

QByteArray appendPadded(const QByteArray& file, const QStringList& lines, int totalLines) {
    const QList<QByteArray> existing = fileLines(file);
    QStringList added = lines;
    // The target is for the whole file, so the lines it already holds are subtracted: with 65
    // present and a total of 122, the added part is filled to 57.
    padLines(added, totalLines - static_cast<int>(existing.size()));
    return joinLines(existing) + encodeLines(added);
}

QByteArray cutOffer(const QByteArray& file, int calcCount) {
    QList<QByteArray> lines = fileLines(file);
    qsizetype keep = static_cast<qsizetype>(calcCount) * kClosedPageLines + kClosedExtraLines;
    for (qsizetype i = lines.size(); i > keep; --i) {
        if (carriesText(lines[i - 1])) {
            keep = i;
            break;
        }
    }
    // A shorter file is left alone, since resize would lengthen it with empty lines.
    if (lines.size() > keep) {
        lines.resize(keep);
    }
    return joinLines(lines);
}

} // namespace vesk
