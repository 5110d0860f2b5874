#pragma once

#include "model/Desktop.h"

#include <QString>
#include <QStringList>

// The user's default programs, asked and never started.
namespace vesk::testing_support {

// Records every file and address opened and every program started; answers as told.
class RecordingDesktop final : public Desktop {
public:
    bool openFile(const QString& path) override {
        opened.append(path);
        return opens;
    }
    bool openUrl(const QString& url) override {
        opened.append(url);
        return opens;
    }
    bool startProgram(const QString& program, const QStringList&) override {
        started.append(program);
        return starts;
    }

    QStringList opened;
    QStringList started;
    bool opens = true;
    bool starts = true;
};

// A desktop where nothing can be opened or started.
class NoDesktop final : public Desktop {
public:
    bool openFile(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }
};

} // namespace vesk::testing_support
