#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// What the user did, by entry point: the vocabulary a saved calculation writes its actions
// in, one name each, shared by the recorder and the replay.
namespace vesk {

enum class RecordedAction {
    Service,           // a menu entry or the supervision panel
    WorkingCurrency,   // the "Valuta" setting
    SupervisionKind,   // optNdz(i)
    Input,             // the text of txtPV
    Category,          // optK(i)
    Scale,             // optM(i)
    Name,              // the text of txtNaziv
    Variant,           // the price strip's variants
    PhaseIncluded,     // chkF(i)
    Enter,             // the Enter key
    Toolbar,           // buttons 0 to 12
    StandardHourPrice, // mnuONs
    VatRate,           // mnuOStopa
    OneOffHourPrice,   // mnuOC1, lblcNs
    Deviations,        // the deviations dialog
    TargetFee,         // a target fee applied
    Currency,          // "&Željena valuta", lblKurs
    PhaseNs,           // lblNs(i)
};

// The name in the file ("service", "workingCurrency", ...).
QString actionName(RecordedAction action);
// The action of a name as the file writes it; none for a name of no action.
std::optional<RecordedAction> recordedActionNamed(QStringView name);

} // namespace vesk
