/*
 * Answers a file request with a QFileDialog built afresh for each call. The request's filters are
 * rewritten for Qt first, then the mode, filters and suggested name are set, and exec blocks until
 * the user decides. The result is one path, or an empty string after a cancel.
 */
#include "QtFileDialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

QString patternsOf(const QString& pattern) {
    QStringList patterns;
    // "*.bmp; *.jpg" becomes "*.bmp *.jpg"; skipping empty parts drops what a trailing semicolon
    // would add.
    for (const QString& part : pattern.split(u';', Qt::SkipEmptyParts)) {
        const QString one = part.trimmed();
        patterns.append(one == u"*.*" ? u"*"_s : one);
    }
    return patterns.join(u' ');
}

} // namespace

QtFileDialogs::QtFileDialogs(QWidget* owner)
    : m_owner(owner) {}

QStringList QtFileDialogs::nameFilters(const QList<FileFilter>& filters) {
    // The closing parenthesis is optional, so an unclosed one loses its tail too: "Pictures
    // (*.bmp" leaves "Pictures".
    static const QRegularExpression kParenthesised(u"\\([^)]*\\)?"_s);
    QStringList names;
    for (const FileFilter& filter : filters) {
        const QString description = QString(filter.description).remove(kParenthesised).simplified();
        names.append(description + u" ("_s + patternsOf(filter.pattern) + u")"_s);
    }
    return names;
}

QString QtFileDialogs::showFileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(m_owner, request.title, request.folder);
    const bool open = request.mode == FileDialogMode::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList names = nameFilters(request.filters);
    if (!names.isEmpty()) {
        dialog.setNameFilters(names);
        dialog.selectNameFilter(names.front());
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    // value(0) gives an empty string for an empty list, where first() would assert.
    return dialog.selectedFiles().value(0);
}

} // namespace vesk
