#include "UpdateBoxes.h"

#include "engine/Rounding.h"

#include <QStringList>

namespace vesk {
namespace {

// The system's own caption of a plain box's OK button.
const QString kPlainOk = QStringLiteral("U redu");

int twipsPart(int twips, int divisor) {
    return static_cast<int>(roundHalfEven(static_cast<double>(twips) / divisor));
}

PlacedMessage offer(const QString& name, const WindowFrame& window) {
    Message message;
    message.title = QStringLiteral(" Ima dogradnja");
    message.text = QStringLiteral("Dogradnja, ") + name +
                   QStringLiteral(" je spremna za preuzimanje!") + kCr +
                   QStringLiteral("Želite li je preuzeti odmah?");
    message.icon = MessageIcon::Information;
    message.buttons = {QStringLiteral("&Odmah"), QStringLiteral("&Kasnije")};
    return {message, window.left + twipsPart(window.width, 4), window.top};
}

PlacedMessage nothingNew(const WindowFrame& window) {
    Message message;
    message.title = QStringLiteral(" Nema dogradnje");
    message.text = QStringLiteral("Nema nove dogradnje!");
    message.icon = MessageIcon::Information;
    message.buttons = {QStringLiteral("U &redu")};
    return {message, window.left + twipsPart(window.width, 2), window.top};
}

PlacedMessage noConnection() {
    Message message;
    message.title = QStringLiteral(" Nema Interneta");
    message.text = QStringList{QStringLiteral("Pristup Internetu nije moguć!"),
                               QStringLiteral("Jeste li spojeni na Internet?"),
                               QStringLiteral("Možda vaš vatrozid sprećava Vesk-u izlaz?"),
                               QStringLiteral("Provjerite dostupnost svojim preglednikom:"),
                               QStringLiteral("Izbornik -> Pomoć -> CNs (Vesk) na Web-u")}
                       .join(kCrLf);
    message.icon = MessageIcon::Question;
    message.buttons = {kPlainOk};
    return {message, 0, 0};
}

PlacedMessage failure(const UpdateAnswer& answer) {
    Message message;
    message.title = QStringLiteral("Vesk");
    message.text = QStringLiteral("Greška br %1 %2").arg(answer.errorNumber).arg(answer.errorText);
    message.icon = MessageIcon::Error;
    message.buttons = {kPlainOk};
    return {message, 0, 0};
}

} // namespace

std::optional<PlacedMessage> updateAnswerBox(const UpdateAnswer& answer,
                                             const WindowFrame& window) {
    switch (answer.outcome) {
    case UpdateOutcome::Newer:
        return offer(answer.offeredName, window);
    case UpdateOutcome::NotNewer:
        return nothingNew(window);
    case UpdateOutcome::NoConnection:
        return noConnection();
    case UpdateOutcome::Failed:
        return failure(answer);
    case UpdateOutcome::Cancelled:
        break;
    }
    return std::nullopt;
}

} // namespace vesk
