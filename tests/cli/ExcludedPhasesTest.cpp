// The excluded phases of an option or a batch cell: numbers from 1 to 8 separated by blanks
// or ";", read without a regular expression (the batch reads them on its pricing threads).
#include "cli/PriceOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace vesk::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(ExcludedPhases, SplitAtBlanksAndSemicolonsAndRefuseAnythingElse) {
    const struct {
        QString cell;
        std::vector<int> phases; // empty with `refused`
        bool refused;
    } cases[] = {
        {u"7"_s, {7}, false},         {u"7 8"_s, {7, 8}, false},
        {u"2;5"_s, {2, 5}, false},    {u" 3;;\t5\r\n"_s, {3, 5}, false},
        {u"1\v8\f"_s, {1, 8}, false}, {u""_s, {}, false},
        {u"; "_s, {}, false},         {u"7,8"_s, {}, true},
        {u"0"_s, {}, true},           {u"9"_s, {}, true},
        {u"+3"_s, {}, true},          {u"3a"_s, {}, true},
        {u"7\u00a08"_s, {}, true},    // a no-break space is no separator
        {u"\u0663"_s, {}, true},      // nor is an Arabic-Indic three a digit
        {u"99999999999"_s, {}, true}, // beyond an int
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        PriceRequest request;
        const std::optional<UsageError> refusal = applyOption(request, u"exclude", c.cell);
        ASSERT_EQ(refusal.has_value(), c.refused);
        if (refusal) {
            EXPECT_EQ(refusal->text, u"--exclude prima broj faze od 1 do 8"_s);
        }
        EXPECT_EQ(request.exclude, c.phases);
    }
}

} // namespace
} // namespace vesk::cli
