#pragma once

#include "DocumentFixtures.h"
#include "documents/PdfCommands.h"
#include "documents/print/FileDialogs.h"
#include "pdf/PdfWriterRenderer.h"

#include <QList>
#include <QString>

// The save dialog answered from the test, and a renderer that cannot draw.
namespace vesk::testing_support {

class AnsweringDialogs final : public FileDialogs {
public:
    QString showFileDialog(const FileDialogRequest& request) override {
        requests.append(request);
        return answer;
    }

    QString answer; // empty: the dialog is cancelled
    QList<FileDialogRequest> requests;
};

class FailingRenderer final : public PdfRenderer {
public:
    std::optional<QByteArray> render(const PdfDocument&) override { return std::nullopt; }
};

inline const ProgramStamp kTestStamp{kTestVersion, FixedClock().today()};

} // namespace vesk::testing_support
