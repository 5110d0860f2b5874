/*
 * Writes one sampled curve as CSV text, with numbers cut to their shortest form.
 */
#include "CurveCsv.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QString plainNumber(double value) {
    QString text = QString::number(value, 'f', 2);
    // The two fixed decimals guarantee a point, so whole digits are never cut: "300.00" becomes
    // "300." and then "300".
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    // A tiny negative such as -0.004 prints as "-0.00" and is trimmed to "-0".
    return text == u"-0" ? u"0"_s : text;
}

QString curveCsv(const CurveSeries& series, CurveKind kind) {
    const bool fee = kind == CurveKind::PercentageFee;
    QString csv = fee ? u"value,fee\n"_s : u"value,nsMin,nsMax\n"_s;
    for (const CurvePoint& point : series.points) {
        csv += QString::number(point.value, 'f', 0) + u',';
        csv += fee ? plainNumber(point.price.amountMin)
                   : plainNumber(point.price.nsMin) + u',' + plainNumber(point.price.nsMax);
        csv += u'\n';
    }
    return csv;
}

} // namespace vesk
