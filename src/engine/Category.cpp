#include "Category.h"

#include <algorithm>
#include <vector>

namespace vesk {

namespace {

const std::array<QString, kCategoryCount>& numerals() {
    // Built on the first call, so that another static object may ask for a numeral during its own
    // initialisation.
    static const std::array<QString, kCategoryCount> kNumerals{
        QStringLiteral("I"),  QStringLiteral("II"), QStringLiteral("III"),
        QStringLiteral("IV"), QStringLiteral("V"),  QStringLiteral("VI")};
    return kNumerals;
}

} // namespace

std::optional<Category> Category::ofNumeral(QStringView numeral) {
    for (int index = 0; index < kCategoryCount; ++index) {
        // The match is exact: "IV" gives index 3, while "iv" gives none.
        if (numerals().at(static_cast<std::size_t>(index)) == numeral) {
            return Category(index);
        }
    }
    return std::nullopt;
}

std::vector<Category> Category::upTo(int top) {
    const int count = std::clamp(top, 0, kCategoryCount);
    std::vector<Category> categories;
    categories.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        categories.push_back(Category(index));
    }
    return categories;
}

QString Category::numeral() const {
    return numerals().at(static_cast<std::size_t>(m_index));
}

QString categoryNumeral(std::optional<Category> category) {
    return category ? category->numeral() : QString();
}

} // namespace vesk
