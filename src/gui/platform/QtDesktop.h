#pragma once

#include "model/Desktop.h"

// The desktop through Qt: files and addresses go to the user's default programs
// (QDesktopServices, xdg-open on Linux), programs start detached with their arguments as a
// list. Only web and mail addresses are opened, so a setting cannot start an arbitrary handler.
namespace vesk {

class QtDesktop final : public Desktop {
public:
    bool openFile(const QString& path) override;
    bool openUrl(const QString& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;

    // http, https or mailto, with something after the scheme.
    static bool isOpenableAddress(const QString& url);
};

} // namespace vesk
