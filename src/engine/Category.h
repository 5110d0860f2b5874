#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <compare>
#include <optional>
#include <vector>

// A category of complexity of the regulation, I to VI: the options optK(0..5) in this order,
// and the rows 1..6 of its tables. Only these six can be made.
namespace vesk {

inline constexpr int kCategoryCount = 6;

class Category {
public:
    // The regulation's own numerals, not kCamelCase constants.
    // NOLINTBEGIN(readability-identifier-naming)
    static const Category I;
    static const Category II;
    static const Category III;
    static const Category IV;
    static const Category V;
    static const Category VI;
    // NOLINTEND(readability-identifier-naming)

    // The category of option optK(index), 0..5; none for another index.
    static constexpr std::optional<Category> atIndex(int index) {
        if (index < 0 || index >= kCategoryCount) {
            return std::nullopt;
        }
        return Category(index);
    }
    // The category of its number in the regulation's tables, 1..6; none for another number.
    static constexpr std::optional<Category> numbered(int number) { return atIndex(number - 1); }
    // The category a roman numeral names ("I".."VI"); none for another text.
    static std::optional<Category> ofNumeral(QStringView numeral);
    // I up to `top` (a service's highest category, 0..6), in order.
    static std::vector<Category> upTo(int top);
    static std::vector<Category> all() { return upTo(kCategoryCount); }

    constexpr int index() const { return m_index; }      // 0..5, the option
    constexpr int number() const { return m_index + 1; } // 1..6, the tables' row
    // "I".."VI"
    QString numeral() const;

    friend constexpr bool operator==(Category, Category) = default;
    // clang-tidy 14 reads the defaulted comparison's literal 0 as a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend constexpr auto operator<=>(Category, Category) = default;

private:
    constexpr explicit Category(int index)
        : m_index(index) {}

    int m_index;
};

// NOLINTBEGIN(readability-identifier-naming)
inline constexpr Category Category::I{0};
inline constexpr Category Category::II{1};
inline constexpr Category Category::III{2};
inline constexpr Category Category::IV{3};
inline constexpr Category Category::V{4};
inline constexpr Category Category::VI{5};
// NOLINTEND(readability-identifier-naming)

// The numeral of a chosen category, "" for none.
QString categoryNumeral(std::optional<Category> category);

} // namespace vesk
