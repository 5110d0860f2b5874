#include "CalcState.h"

#include <array>

namespace vesk {

QString romanCategory(int category) {
    static const std::array<QString, 7> kNumerals{QString(),
                                                  QStringLiteral("I"),
                                                  QStringLiteral("II"),
                                                  QStringLiteral("III"),
                                                  QStringLiteral("IV"),
                                                  QStringLiteral("V"),
                                                  QStringLiteral("VI")};
    return category >= 0 && category < 7 ? kNumerals[static_cast<size_t>(category)] : QString();
}

} // namespace vesk
