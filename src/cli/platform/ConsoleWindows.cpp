#include "Console.h"

#include <QFileInfo>
#include <array>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace vesk::cli {

ConsoleSession::ConsoleSession()
    : m_outputCodePage(GetConsoleOutputCP())
    , m_inputCodePage(GetConsoleCP()) {
    // Without a console (a pipe, a file) the calls fail harmlessly: the bytes are UTF-8 anyway.
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
    for (const int descriptor : {0, 1, 2}) {
        _setmode(descriptor, _O_BINARY);
    }
}

// The console is the user's: it goes back to the code page it had.
ConsoleSession::~ConsoleSession() {
    if (m_outputCodePage != 0) {
        SetConsoleOutputCP(m_outputCodePage);
    }
    if (m_inputCodePage != 0) {
        SetConsoleCP(m_inputCodePage);
    }
}

bool isTerminal(int descriptor) {
    return _isatty(descriptor) != 0;
}

QString executableFolder(const char* argv0) {
    std::array<wchar_t, 32768> path{};
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0 || length >= path.size()) {
        return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
    }
    return QFileInfo(QString::fromWCharArray(path.data(), int(length))).absolutePath();
}

} // namespace vesk::cli
