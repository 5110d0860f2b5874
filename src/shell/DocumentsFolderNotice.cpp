/*
 * Tells the user in a message box that the documents stay in an earlier folder, and stores that
 * folder in the settings so that the next call with the same folder stays silent.
 */
#include "DocumentsFolderNotice.h"

#include <QDir>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kToldFolderKey = u"MapaDokumenata"_s;
} // namespace

BoxRequest keptDocumentsNotice(const QString& folder) {
    BoxRequest request;
    request.title = u" Mapa dokumenata"_s;
    request.text = u"Izračuni i ponude i dalje se spremaju u mapu"_s + kCrLf +
                   QDir::toNativeSeparators(folder) + kCrLf +
                   u"jer u njoj već imate dokumente (Ispisi, Ponude). Bez njih bi se spremali "
                   u"u mapu Vesk u vašim Dokumentima."_s;
    request.icon = MessageIcon::Information;
    request.buttons = BoxButtons::Ok;
    request.captions = {u"&U &redu"_s};
    return request;
}

void tellWhereDocumentsStay(const ChosenFolder& chosen, SettingsStore& settings, Boxes& boxes) {
    if (chosen.rule != FolderRule::EarlierDataFolder) {
        return;
    }
    // Compared and stored in native form, so both sides match. Only the last folder told is kept:
    // a different one shows the box again.
    const QString folder = QDir::toNativeSeparators(chosen.path);
    if (settings.read(kToldFolderKey) == folder) {
        return;
    }
    boxes.showMessage(keptDocumentsNotice(chosen.path));
    settings.write(kToldFolderKey, folder);
}

} // namespace vesk
