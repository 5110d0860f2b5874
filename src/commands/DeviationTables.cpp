/*
 * Answers two questions about a service code: which help topic belongs to it and which article its
 * deviation rests on. Each question has its own table, fixed at compile time and searched from the
 * front by exact, case-sensitive comparison, so a code missing from a table gives the empty
 * answer. The tables do not cover the same codes: Ttopl and Takust have topic 1221 but no article,
 * so deviationArticle returns 0 for them.
 */
#include "DeviationTables.h"

#include <array>
#include <string_view>

namespace vesk {

namespace {

struct TopicRow {
    std::u16string_view code;
    std::u16string_view topic;
};

struct ArticleRow {
    std::u16string_view code;
    int article;
};

// clang-format off
constexpr std::array kTopics{
    TopicRow{u"Avisoko", u"1221"}, TopicRow{u"Aunutar", u"1222"}, TopicRow{u"Akraj",   u"1223"},
    TopicRow{u"Gkons",   u"1231"}, TopicRow{u"Ging",    u"1232"}, TopicRow{u"GNzelje", u"1234"},
    TopicRow{u"GNceste", u"1235"}, TopicRow{u"GNmost",  u"1236"}, TopicRow{u"GNtunel", u"1237"},
    TopicRow{u"GNluke",  u"1238"}, TopicRow{u"GNhidro", u"1239"}, TopicRow{u"Sinst",   u"1241"},
    TopicRow{u"Sing",    u"1242"}, TopicRow{u"Einst",   u"1250"}, TopicRow{u"Gvoda",   u"1260"},
    TopicRow{u"Ttopl",   u"1221"}, TopicRow{u"Takust",  u"1221"},
};

constexpr std::array kArticles{
    ArticleRow{u"Avisoko", 49}, ArticleRow{u"Aunutar", 58}, ArticleRow{u"Akraj",   66},
    ArticleRow{u"Gkons",   26}, ArticleRow{u"Ging",    34}, ArticleRow{u"Gvoda",   43},
    ArticleRow{u"GNzelje", 51}, ArticleRow{u"GNceste", 59}, ArticleRow{u"GNmost",  67},
    ArticleRow{u"GNtunel", 75}, ArticleRow{u"GNluke",  83}, ArticleRow{u"GNhidro", 91},
    ArticleRow{u"Sinst",   26}, ArticleRow{u"Sing",    34}, ArticleRow{u"Einst",   27},
};
// clang-format on

QStringView viewOf(std::u16string_view text) {
    // The braces reject narrowing, so the unsigned size needs the cast to Qt's signed one.
    return {text.data(), static_cast<qsizetype>(text.size())};
}

} // namespace

std::optional<QString> deviationHelpTopic(QStringView serviceCode) {
    for (const TopicRow& row : kTopics) {
        if (viewOf(row.code) == serviceCode) {
            // toString copies the text, so the result does not depend on the view.
            return viewOf(row.topic).toString();
        }
    }
    return std::nullopt;
}

int deviationArticle(QStringView serviceCode) {
    for (const ArticleRow& row : kArticles) {
        if (viewOf(row.code) == serviceCode) {
            return row.article;
        }
    }
    return 0;
}

} // namespace vesk
