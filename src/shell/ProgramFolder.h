#pragma once

#include <QString>

// The folder beside the program that holds "Ispisi", "Ponude", "Pravilnici" and the
// auxiliary programs: VESK_HOME when it is set; else the executable's folder when it can
// be written (a portable copy); else the per-user data folder. Paths inside it use the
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

    // The folder, in the platform's form.
    QString path() const;

    // A file or folder inside it. `relative` may use "/" or "\" ("Pravilnici\Odstupanja.chm");
    // a leading separator is dropped.
    QString filePath(const QString& relative) const;

private:
    QString m_path; // with "/" separators
};

} // namespace vesk
