#include "TextBeforeWindow.h"

#include <windows.h>

namespace vesk {

namespace {

// The console of the program that started this one, once attached.
HANDLE startingConsole() {
    static const HANDLE console = [] {
        if (AttachConsole(ATTACH_PARENT_PROCESS) == 0 && GetLastError() != ERROR_ACCESS_DENIED) {
            return INVALID_HANDLE_VALUE; // started from Explorer: nobody reads the text
        }
        return CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    }();
    return console;
}

} // namespace

void writeBeforeWindow(const QString& text, bool toStandardError) {
    if (text.isEmpty()) {
        return;
    }
    const HANDLE given = GetStdHandle(toStandardError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD written = 0;
    // A file or a pipe takes the UTF-8 bytes, as vesk-calc writes them.
    if (const DWORD kind = GetFileType(given); kind == FILE_TYPE_DISK || kind == FILE_TYPE_PIPE) {
        const QByteArray bytes = text.toUtf8();
        WriteFile(given, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
        return;
    }
    // A console takes the characters, whatever its code page.
    if (const HANDLE console = startingConsole(); console != INVALID_HANDLE_VALUE) {
        WriteConsoleW(console, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()),
                      &written, nullptr);
    }
}

} // namespace vesk
