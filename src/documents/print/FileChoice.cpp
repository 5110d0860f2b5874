/*
 * Turns a mode word, a start folder and a filter text into a dialog request and returns the path
 * the dialog gives. The mode is checked first, so an unknown word ends the call before a request
 * is built. folderExists and fileExtension stand apart and share no state with it.
 */
#include "FileChoice.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// The pattern between the entry's parentheses; without a ")" it runs to the entry's end.
QString patternOf(const QString& entry) {
    const qsizetype open = entry.indexOf(u'(');
    const qsizetype close = entry.indexOf(u')', open + 1);
    // In "Text Files (*.txt)" the parentheses are at 11 and 17, which gives length 5 and "*.txt".
    // A length of -1 makes mid take the rest of the entry.
    const qsizetype length = close < 0 ? -1 : close - open - 1;
    return entry.mid(open + 1, length).trimmed();
}

bool endsWithSeparator(const QString& path) {
    return path.endsWith(u'/') || path.endsWith(QDir::separator());
}

} // namespace

std::optional<FileDialogMode> fileDialogMode(const QString& mode) {
    if (mode.compare(u"open"_s, Qt::CaseInsensitive) == 0) {
        return FileDialogMode::Open;
    }
    if (mode.compare(u"save"_s, Qt::CaseInsensitive) == 0) {
        return FileDialogMode::Save;
    }
    return std::nullopt;
}

QList<FileFilter> parseFileFilters(const QString& filterText) {
    QList<FileFilter> filters;
    for (const QString& part : filterText.split(u'|')) {
        const QString entry = part.trimmed();
        // patternOf relies on a "(" being there; without one its open would be -1 and the pattern
        // would begin with the description.
        if (entry.count(u'(') == 1) {
            filters.append({entry, patternOf(entry)});
        }
    }
    return filters;
}

QString chooseFile(FileDialogs& dialogs, const QString& mode, const QString& startFolder,
                   const QString& filterText, const QString& programFolder) {
    const std::optional<FileDialogMode> dialogMode = fileDialogMode(mode);
    if (!dialogMode) {
        return {};
    }
    FileDialogRequest request;
    request.mode = *dialogMode;
    request.title = *dialogMode == FileDialogMode::Open ? u"Open"_s : u"Save"_s;
    // isDir is false for an empty path, a missing one and a plain file, so all three fall back to
    // the program folder.
    request.folder = QFileInfo(startFolder).isDir() ? startFolder : programFolder;
    request.filters = parseFileFilters(filterText);
    return dialogs.showFileDialog(request);
}

bool folderExists(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    return endsWithSeparator(path) ? info.isDir() : info.exists();
}

QString fileExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // "a.tar.gz" gives "gz", ".txt" gives "txt" and "notes." gives an empty text.
    const qsizetype period = name.lastIndexOf(u'.');
    return period < 0 ? QString() : name.mid(period + 1);
}

} // namespace vesk
