#pragma once

#include <QString>
#include <QStringList>

// The user's desktop: default programs for files and addresses, and starting a
// program. Never through a shell; arguments travel as a list.
namespace vesk {

class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a local file with the user's default program for its type.
    virtual bool openFile(const QString& path) = 0;

    // Opens an address (http, https, mailto) with the user's default program.
    virtual bool openUrl(const QString& url) = 0;

    // Starts a program as a separate process without waiting for it.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};

} // namespace vesk
