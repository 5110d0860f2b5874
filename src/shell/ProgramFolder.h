#pragma once

#include <QString>

// The folder beside the program that holds "Ispisi", "Ponude", "Pravilnici" and the
// auxiliary programs: VESK_HOME when it is set; else the executable's folder when it is a
// portable copy (it can be written, and it is not the bin/ of a program installed under a
// prefix, beside a share/vesk/); else the per-user data folder. Paths inside it use the
// platform's separator.
namespace vesk {

class ProgramFolder {
public:
    explicit ProgramFolder(const QString& path);

    // Applies the three rules to this process (needs a QCoreApplication); creates the
    // per-user folder when it is the one chosen.
    static ProgramFolder locate();

    // The rules with their inputs given: `veskHome` empty when unset.
    static QString choose(const QString& veskHome, const QString& executableFolder,
                          const QString& userDataFolder);

    // A bin/ with a share/vesk/ beside it: the program was installed, even where the user
    // (root) may write there.
    static bool isInstalledUnderPrefix(const QString& executableFolder);

    // The folder, in the platform's form.
    QString path() const;

    // A file or folder inside it. `relative` may use "/" or "\" ("Pravilnici\Odstupanja.chm");
    // a leading separator is dropped.
    QString filePath(const QString& relative) const;

private:
    QString m_path; // with "/" separators
};

} // namespace vesk
