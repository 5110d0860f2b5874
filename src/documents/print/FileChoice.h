#pragma once

#include "FileDialogs.h"

#include <QList>
#include <QString>
#include <optional>

// Choosing a stored file: the dialog's mode, filters and start folder, and the folder test
// the document commands share.
namespace vesk {

// The filter of every dialog that picks a stored document.
inline const QString kTextFileFilter = QStringLiteral("Text Files (*.txt) | All Files (*.*)");

// "open" or "save" in any case; nothing for any other text.
std::optional<FileDialogMode> fileDialogMode(const QString& mode);

// Entries separated by "|", blanks around each ignored; an entry's whole text describes it
// and the text between its parentheses is its pattern. An entry without exactly one "(" is
// left out.
QList<FileFilter> parseFileFilters(const QString& filterText);

// The dialog of `mode` titled "Open" or "Save", starting in `startFolder` when that is an
// existing folder, else in the program folder, with the filters of `filterText`. The chosen
// full path; empty for a cancelled dialog, and for an unknown mode without a dialog.
QString chooseFile(FileDialogs& dialogs, const QString& mode, const QString& startFolder,
                   const QString& filterText, const QString& programFolder);

// True when a folder or a file of that path exists; a path ending in a separator names a
// folder. An empty path counts as missing.
bool folderExists(const QString& path);

// The text after the last period of the file's own name, without the folders; empty when the
// name has no period.
QString fileExtension(const QString& path);

} // namespace vesk
