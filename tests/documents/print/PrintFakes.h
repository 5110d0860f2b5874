#pragma once

#include "documents/print/FileDialogs.h"
#include "documents/print/PrintSink.h"
#include "documents/print/PrinterChooser.h"
#include "documents/print/WindowCapture.h"
#include "model/WindowModel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// Fakes of the printer, the dialogs and the window capture: each records what it was asked
// and answers from what the test gave it.
namespace vesk::testing_support {

// Every call as one readable line: "begin portrait 25 25", "font  10", "line 1:abc|52:x",
// "text 2880 3168 ...", "bitmap 2880 3600 <bytes>", "end".
class RecordingSink final : public PrintSink {
public:
    std::optional<WriteFailure> beginDocument(const PageSetup& page) override {
        calls.append(QStringLiteral("begin %1 %2 %3")
                         .arg(page.landscape ? u"landscape" : u"portrait")
                         .arg(page.leftMarginMm)
                         .arg(page.topMarginMm));
        return beginFailure;
    }
    void setFont(const QString& family, int points) override {
        calls.append(QStringLiteral("font %1 %2").arg(family).arg(points));
    }
    void printLine(const QList<PrintRun>& runs) override {
        QStringList parts;
        for (const PrintRun& run : runs) {
            parts.append(QString::number(run.column) + u':' + run.text);
        }
        calls.append(QStringLiteral("line ") + parts.join(u'|'));
        lines.append(runs);
    }
    void drawText(int x, int y, const QString& text) override {
        calls.append(QStringLiteral("text %1 %2 %3").arg(x).arg(y).arg(text));
    }
    std::optional<WriteFailure> drawBitmap(int x, int y, const QByteArray& bmp) override {
        calls.append(QStringLiteral("bitmap %1 %2 %3").arg(x).arg(y).arg(QString::fromLatin1(bmp)));
        return std::nullopt;
    }
    std::optional<WriteFailure> endDocument() override {
        calls.append(QStringLiteral("end"));
        return endFailure;
    }

    QStringList calls;
    QList<QList<PrintRun>> lines;
    std::optional<WriteFailure> beginFailure;
    std::optional<WriteFailure> endFailure;
};

// Answers each dialog with the next choice given; Confirmed when none is left.
class ScriptedPrinter final : public PrinterChooser {
public:
    PrinterChoice choosePrinter() override {
        ++asked;
        if (answers.empty()) {
            return PrinterChoice::Confirmed;
        }
        const PrinterChoice answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<PrinterChoice> answers;
    int asked = 0;
};

// Records every dialog and answers with `answer` (empty: cancelled).
class ScriptedDialogs final : public FileDialogs {
public:
    QString showFileDialog(const FileDialogRequest& request) override {
        requests.push_back(request);
        return answer;
    }

    QString answer;
    std::vector<FileDialogRequest> requests;
};

// Gives `picture` and notes whether lblOdnos was hidden when the picture was taken.
class FakeCapture final : public WindowCapture {
public:
    explicit FakeCapture(const CalcState* state = nullptr)
        : m_state(state) {}

    WindowPicture captureWindow() override {
        ++captures;
        if (m_state != nullptr) {
            ratioShownAtCapture = m_state->feeRatioShown;
        }
        return picture;
    }
    QString windowCaption() const override { return QStringLiteral("Vesk 1.2.0"); }

    void watch(const CalcState* state) { m_state = state; }

    WindowPicture picture{QByteArray("BM-picture"), std::nullopt};
    int captures = 0;
    std::optional<bool> ratioShownAtCapture;

private:
    const CalcState* m_state;
};

} // namespace vesk::testing_support
