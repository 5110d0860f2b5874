/*
 * Words the message box for each outcome of an update check. updateAnswerBox() picks one builder
 * by the outcome and hands it the answer or the window's geometry, whichever it needs. The
 * builders only fill in a BoxRequest; showing it and acting on the pressed button are left to the
 * caller. The two boxes about archives are placed relative to the window, while the others keep
 * the default position.
 */
#include "UpdateBoxes.h"

#include "model/BoxPosition.h"

#include <QStringList>

namespace vesk {
namespace {

BoxRequest offer(const QString& name, const WindowGeometry& window) {
    BoxRequest box;
    box.title = QStringLiteral(" Ima dogradnja");
    box.text = QStringLiteral("Dogradnja, ") + name +
               QStringLiteral(" je spremna za preuzimanje!") + kCr +
               QStringLiteral("Želite li je preuzeti odmah?");
    box.icon = MessageIcon::Information;
    box.buttons = BoxButtons::YesNo;
    // The order matters: the first caption is button 0, which kDownloadNowButton stands for.
    // Swapping the two would open the download page for the user who chose to wait.
    box.captions = {QStringLiteral("&Odmah"), QStringLiteral("&Kasnije")};
    // A quarter of the width in from the window's left edge: with left 1000 and width 8000 the box
    // goes to 3000.
    box.x = window.windowLeft() + divideTwips(window.windowWidth(), 4);
    box.y = window.windowTop();
    return box;
}

BoxRequest nothingNew(const WindowGeometry& window) {
    BoxRequest box;
    box.title = QStringLiteral(" Nema dogradnje");
    box.text = QStringLiteral("Nema nove dogradnje!");
    box.icon = MessageIcon::Information;
    box.captions = {QStringLiteral("U &redu")};
    // Here it is half the width: with left 1000 and width 8000 the box goes to 5000, the middle of
    // the window.
    box.x = window.windowLeft() + divideTwips(window.windowWidth(), 2);
    box.y = window.windowTop();
    return box;
}

// The two failure boxes are plain: the platform's place and button caption.
BoxRequest noConnection() {
    BoxRequest box;
    box.title = QStringLiteral(" Nema Interneta");
    // Each entry becomes one line of the text. The last one names the menu path that opens the web
    // page, as a test of the connection outside this check.
    box.text = QStringList{QStringLiteral("Pristup Internetu nije moguć!"),
                           QStringLiteral("Jeste li spojeni na Internet?"),
                           QStringLiteral("Možda vaš vatrozid sprećava Vesk-u izlaz?"),
                           QStringLiteral("Provjerite dostupnost svojim preglednikom:"),
                           QStringLiteral("Izbornik -> Pomoć -> Vesk na Web-u")}
                   .join(kCrLf);
    box.icon = MessageIcon::Question;
    return box;
}

BoxRequest serverRefused(const UpdateAnswer& answer) {
    BoxRequest box;
    box.title = QStringLiteral(" Poslužitelj ne odgovara");
    // errorText is the detail the transfer gave, as answerFromListing() passed it on.
    box.text = QStringList{QStringLiteral("Poslužitelj za dogradnje je dostupan, ali nije "
                                          "prihvatio vezu (%1).")
                               .arg(answer.errorText),
                           QStringLiteral("Veza s Internetom radi; pokušajte kasnije.")}
                   .join(kCrLf);
    box.icon = MessageIcon::Information;
    return box;
}

// In this outcome errorText is no error but the path of the settings file, put there by
// notConfiguredAnswer(); it gets a line of its own between the instructions.
BoxRequest notConfigured(const UpdateAnswer& answer) {
    BoxRequest box;
    box.title = QStringLiteral(" Provjera dogradnje");
    box.text = QStringList{QStringLiteral("Poslužitelj za provjeru dogradnje nije upisan."),
                           QStringLiteral("Upišite ga u odjeljak [Startup] datoteke postavki"),
                           answer.errorText,
                           QStringLiteral("pod ključevima updateHost (poslužitelj) i updateUser "
                                          "(korisnik).")}
                   .join(kCrLf);
    box.icon = MessageIcon::Information;
    return box;
}

BoxRequest failure(const UpdateAnswer& answer) {
    BoxRequest box;
    box.title = QStringLiteral("Vesk");
    // The number is filled in first and the free text last, so a "%1" or "%2" inside the error
    // text is not taken for a place to fill. Number 1001 gives "Greška br 1001" and then the text.
    box.text = QStringLiteral("Greška br %1 %2").arg(answer.errorNumber).arg(answer.errorText);
    box.icon = MessageIcon::Error;
    return box;
}

} // namespace

std::optional<BoxRequest> updateAnswerBox(const UpdateAnswer& answer,
                                          const WindowGeometry& window) {
    // Every outcome is listed and there is no default, so a compiler that checks switches over
    // enums can point out a new outcome that has no box yet.
    switch (answer.outcome) {
    case UpdateOutcome::Newer:
        return offer(answer.offeredName, window);
    case UpdateOutcome::NotNewer:
        return nothingNew(window);
    case UpdateOutcome::NoConnection:
        return noConnection();
    case UpdateOutcome::ServerRefused:
        return serverRefused(answer);
    case UpdateOutcome::NotConfigured:
        return notConfigured(answer);
    case UpdateOutcome::Failed:
        return failure(answer);
    case UpdateOutcome::Cancelled:
        break;
    }
    return std::nullopt;
}

} // namespace vesk
