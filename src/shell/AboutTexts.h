#pragma once

#include "model/Boxes.h"
#include "shell/ProgramVersion.h"

#include <QString>

// The words of the about box frmOprog.
namespace vesk {

inline const QString kAboutCaption = QStringLiteral(" O PROGRAMU");
inline const QString kAboutTitle = QStringLiteral("Vesk");
inline const QString kAboutWebLead = QStringLiteral("Web:");
inline const QString kAboutMailLead = QStringLiteral("E-pošta:");
inline const QString kAboutClose = QStringLiteral("&Izlaz");
// How the program counts in euro ("P&ostavke", "Obračun u &eurima").
inline const QString kAboutEuro =
    QStringLiteral("Obračun u eurima: fiksni tečaj konverzije 1 € = 7,53450 kn. Granice "
                   "Pravilnika u kunama dijele se tečajem, a norma sati računaju se iz "
                   "vrijednosti u eurima × 7,53450.");

// "Inačica 1.2.0"
QString aboutVersionText(const ProgramVersion& version);

// "mailto:" + the address.
QString mailLink(const QString& address);

// When the mail program could not be started for `link`; `reason` stands where the
// system's error code would. A plain box: the platform's place and button caption.
BoxRequest mailFailureBox(const QString& link, const QString& reason);

// What is said in place of an error code when the desktop only reports failure.
inline const QString kMailNotOpened = QStringLiteral("Program za e-poštu nije pokrenut.");

} // namespace vesk
