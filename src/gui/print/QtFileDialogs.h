#pragma once

#include "documents/print/FileDialogs.h"

#include <QStringList>

class QWidget;

// QFileDialog owned by the main window: "Open" picks an existing file, "Save" any name.
namespace vesk {

class QtFileDialogs final : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* owner);

    QString showFileDialog(const FileDialogRequest& request) override;

    // The filters as QFileDialog takes them: the description with the patterns in
    // parentheses, separated by blanks; "*.*", all files where the filter comes from, is "*".
    static QStringList nameFilters(const QList<FileFilter>& filters);

private:
    QWidget* m_owner;
};

} // namespace vesk
