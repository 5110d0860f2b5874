#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The regulation's deviations by service: the topic of the service in the deviations help
// file "Odstupanja.chm" and the article a deviation of its norm hours rests on.
namespace vesk {

// The topic toolbar button 7 sets; nothing for a code whose menu topic stays.
std::optional<QString> deviationHelpTopic(QStringView serviceCode);

// The article the dialog names when it opens; 0 for a code without one.
int deviationArticle(QStringView serviceCode);

// The article of identical and largely identical buildings.
inline constexpr int kIdenticalBuildingsArticle = 14;

} // namespace vesk
