#pragma once

#include <QString>

// What vesk-calc needs of the system it runs on: the standard streams as byte streams (UTF-8,
// no newline translation, on every system), whether one is a terminal, and its own folder.
namespace vesk::cli {

// Holds the console in UTF-8 while it lives (Windows; nothing elsewhere) and puts the
// standard streams in binary mode, so that a script reads the same bytes on every system.
class ConsoleSession {
public:
    ConsoleSession();
    // Out of line: on Windows it gives the console its code pages back.
    ~ConsoleSession(); // NOLINT(performance-trivially-destructible)
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

private:
    unsigned m_outputCodePage = 0;
    unsigned m_inputCodePage = 0;
};

bool isTerminal(int descriptor);

// The folder of the running program, before a QCoreApplication exists; `argv0` when the
// system cannot say.
QString executableFolder(const char* argv0);

} // namespace vesk::cli
