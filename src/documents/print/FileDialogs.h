#pragma once

#include <QList>
#include <QString>

// The platform's open and save dialogs, owned by the main window.
namespace vesk {

enum class FileDialogMode { Open, Save };

// One entry of a dialog's filter list: the text the user sees and the pattern it stands for
// ("*.txt"; several patterns separated by ";").
struct FileFilter {
    QString description;
    QString pattern;

    bool operator==(const FileFilter&) const = default;
};

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString title;             // "Open" or "Save"
    QString folder;            // where the dialog starts, an existing folder
    QString fileName;          // the name a Save dialog proposes; empty for none
    QList<FileFilter> filters; // the first is selected

    bool operator==(const FileDialogRequest&) const = default;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The full path the user chose; empty when the dialog was cancelled.
    virtual QString showFileDialog(const FileDialogRequest& request) = 0;
};

} // namespace vesk
