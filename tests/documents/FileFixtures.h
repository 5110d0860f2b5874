#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files and folders for the tests of the document commands.
namespace vesk::testing_support {

// Creates the file (and its folder) with the given content.
void createFile(const QString& path, const QByteArray& content = "x\r\n");

// The names of the files in a folder, sorted.
QStringList filesIn(const QString& folder);

// A folder nobody may write into, while it lives. Where the tests run with the rights to
// write anyway (as root), it makes the folder immutable if the system allows that; when
// neither works, `holds()` is false and the caller skips what needs it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool holds() const { return m_holds; }

private:
    bool refusesWrites() const;

    QString m_path;
    bool m_immutable = false;
    bool m_holds = false;
};

} // namespace vesk::testing_support
