#include "engine/Category.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <type_traits>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// A category is made only from an option, a table's row or a numeral that names one.
static_assert(!std::is_constructible_v<Category, int>);
static_assert(!std::is_default_constructible_v<Category>);

TEST(Category, OptionRowAndNumeralNameTheSameSix) {
    const QStringList numerals{u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"V"_s, u"VI"_s};
    ASSERT_EQ(Category::all().size(), 6U);
    for (int index = 0; index < kCategoryCount; ++index) {
        const Category category = *Category::atIndex(index);
        EXPECT_EQ(category.index(), index);
        EXPECT_EQ(category.number(), index + 1);
        EXPECT_EQ(category.numeral(), numerals.at(index));
        EXPECT_EQ(Category::numbered(index + 1), category);
        EXPECT_EQ(Category::ofNumeral(numerals.at(index)), category);
        EXPECT_EQ(Category::all().at(static_cast<std::size_t>(index)), category);
    }
    EXPECT_EQ(Category::atIndex(2), Category::III);
    EXPECT_LT(Category::II, Category::V);
}

TEST(Category, NothingOutsideTheSix) {
    for (const int index : {-1, 6, 7}) {
        EXPECT_FALSE(Category::atIndex(index)) << index;
    }
    for (const int number : {0, 7}) {
        EXPECT_FALSE(Category::numbered(number)) << number;
    }
    for (const QString& text : {u""_s, u"i"_s, u"VII"_s, u"0"_s, u"3"_s, u" III"_s}) {
        EXPECT_FALSE(Category::ofNumeral(text)) << text.toStdString();
    }
    EXPECT_EQ(categoryNumeral(std::nullopt), QString());
    EXPECT_EQ(categoryNumeral(Category::VI), u"VI"_s);
    EXPECT_TRUE(Category::upTo(0).empty());
    EXPECT_EQ(Category::upTo(3), (std::vector{Category::I, Category::II, Category::III}));
    EXPECT_EQ(Category::upTo(9).size(), 6U);
}

} // namespace
} // namespace vesk
