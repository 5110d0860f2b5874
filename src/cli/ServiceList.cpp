/*
 * Lists the catalogue rows as tab-separated text or as a JSON array, in the order catalogueRows
 * gives them. Both forms draw on the same helpers for the unit, the categories and the scales, so
 * they agree on what a row offers. The text folds categories or scales into one last field, while
 * the JSON keeps them as two arrays.
 */
#include "ServiceList.h"

#include "ServiceNames.h"
#include "catalogue/Catalogue.h"
#include "engine/CalcState.h"
#include "engine/NumberFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

QString familyName(ServiceFamily family) {
    switch (family) {
    case ServiceFamily::Design:
        return u"Design"_s;
    case ServiceFamily::SpatialPlan:
        return u"SpatialPlan"_s;
    case ServiceFamily::Supervision:
        return u"Supervision"_s;
    case ServiceFamily::Consulting:
        return u"Consulting"_s;
    }
    // Reached only by a value outside the four enumerators; without a default the compiler can
    // warn of an enumerator left out.
    return {};
}

QString unitOf(const ServiceRow& row) {
    return row.family == ServiceFamily::SpatialPlan ? u"o.j."_s : u"kn"_s;
}

QStringList categoriesOf(const ServiceRow& row) {
    QStringList categories;
    for (const Category category : Category::upTo(row.topCategory)) {
        categories.append(category.numeral());
    }
    return categories;
}

// All of kMapScales or nothing: the condition depends on the row, not on the scale.
QStringList scalesOf(const ServiceRow& row) {
    QStringList scales;
    for (const int scale : kMapScales) {
        if (row.scaleChoice) {
            scales.append(QString::number(scale));
        }
    }
    return scales;
}

QString choiceText(const ServiceRow& row) {
    if (row.scaleChoice) {
        // The separator carries the "1:" of every scale but the first, so the first gets its own:
        // 1000 and 2000 give "1:1000, 1:2000".
        return u"1:"_s + scalesOf(row).join(u", 1:"_s);
    }
    // Scales take precedence over categories. The "-" keeps the fifth field filled when a row
    // offers neither.
    return row.topCategory > 0 ? categoriesOf(row).join(u", "_s) : u"-"_s;
}

} // namespace

QByteArray serviceListText() {
    QString text;
    for (const ServiceRow& row : catalogueRows()) {
        const QString range =
            formatNumber(static_cast<double>(row.lowKn), NumberPattern::Grouped) + u" - "_s +
            formatNumber(static_cast<double>(row.highKn), NumberPattern::Grouped) + u" "_s +
            unitOf(row);
        text +=
            QStringList{plainEntry(row), row.code, row.title, range, choiceText(row)}.join(u'\t');
        text += u'\n';
    }
    return text.toUtf8();
}

QByteArray serviceListJson() {
    QJsonArray rows;
    for (const ServiceRow& row : catalogueRows()) {
        QJsonArray scales;
        for (const QString& scale : scalesOf(row)) {
            // Back from string to number, so that the JSON holds 1000 and not "1000".
            scales.append(scale.toInt());
        }
        // The range goes out as plain numbers without grouping. A row without scales or categories
        // still has both keys.
        rows.append(QJsonObject{
            {u"family"_s, familyName(row.family)},
            {u"path"_s, plainEntry(row)},
            {u"menu"_s, QJsonArray::fromStringList(row.menuPath)},
            {u"caption"_s, row.menuCaption},
            {u"code"_s, row.code},
            {u"title"_s, row.title},
            {u"low"_s, static_cast<double>(row.lowKn)},
            {u"high"_s, static_cast<double>(row.highKn)},
            {u"unit"_s, unitOf(row)},
            {u"categories"_s, QJsonArray::fromStringList(categoriesOf(row))},
            {u"scales"_s, scales},
        });
    }
    return QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

} // namespace vesk::cli
