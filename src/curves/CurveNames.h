#pragma once

#include "CurveSamples.h"

#include <QString>

// The names the curves carry wherever they are drawn (the picture file and the curves'
// window): the axes, the series and the job's points.
namespace vesk {

// A percentage fee: one curve of amounts and no norm hours.
bool isFee(const CurveSamples& samples);

// "Proračunska vrijednost (kn)", or "Obračunske jedinice (o.j.)" for a spatial plan.
QString valueAxisName(const CurveSamples& samples);
// "Norma sati (Ns)", or "Naknada (kn)" for a fee.
QString heightAxisName(const CurveSamples& samples);

// "III donji Ns", "III gornji Ns", "naknada".
QString lowerSeriesName(const CurveSamples& samples, const CurveSeries& series);
QString upperSeriesName(const CurveSeries& series);

// The job's own points.
inline const QString kJobFeeName = QStringLiteral("ovaj posao: naknada");
inline const QString kJobLowerName = QStringLiteral("ovaj posao: donji Ns");
inline const QString kJobUpperName = QStringLiteral("ovaj posao: gornji Ns");
inline const QString kJobChosenName = QStringLiteral("ovaj posao: odabrani Ns");

} // namespace vesk
