#pragma once

#include "documents/print/FileDialogs.h"

#include <QList>
#include <QString>

namespace vesk::window_testing {

// File dialogs that answer every request with `answer` and keep the requests.
class AnsweringDialogs final : public FileDialogs {
public:
    QString showFileDialog(const FileDialogRequest& request) override {
        requests.append(request);
        return answer;
    }
    QString answer;
    QList<FileDialogRequest> requests;
};

} // namespace vesk::window_testing
