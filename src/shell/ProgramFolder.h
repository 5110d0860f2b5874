#pragma once

#include <QString>

// The folder that holds "Ispisi", "Ponude", "Pravilnici" and the auxiliary programs:
// VESK_HOME when it is set; else the executable's folder when it is a portable copy (it can
// be written, and it is neither the bin/ of a program installed under a prefix, beside a
// share/vesk/, nor the folder of a program the Windows installer put there); else, for an installed
// program, "Vesk" in the user's documents folder, unless the per-user data folder of earlier
// versions already holds documents, which then stays. Paths inside it use the platform's separator.
namespace vesk {

// Which of the rules chose the folder.
enum class FolderRule { VeskHome, Portable, Documents, EarlierDataFolder };

struct FolderCandidates {
    QString veskHome; // empty when unset
    QString executableFolder;
    QString documentsFolder;   // the user's, e.g. ~/Documents
    QString earlierDataFolder; // where earlier versions kept the documents
};

struct ChosenFolder {
    QString path;
    FolderRule rule = FolderRule::VeskHome;
};

class ProgramFolder {
public:
    explicit ProgramFolder(const QString& path);

    // Applies the rules to this process (needs a QCoreApplication).
    static ChosenFolder chooseForThisProcess();
    // The folder chosen, created when it is the one in the documents.
    static ProgramFolder ready(const ChosenFolder& chosen);
    // ready(chooseForThisProcess()).
    static ProgramFolder locate();

    static ChosenFolder choose(const FolderCandidates& candidates);

    // "Vesk" inside the user's documents folder.
    static QString documentsSubfolder(const QString& documentsFolder);

    // "Ispisi" or "Ponude" holds a document (a hidden lock file is none).
    static bool holdsDocuments(const QString& folder);

    // A bin/ with a share/vesk/ beside it: the program was installed, even where the user
    // (root) may write there.
    static bool isInstalledUnderPrefix(const QString& executableFolder);

    // The Windows installer's uninstaller beside the executable: the program was installed,
    // in a folder of the user's that the user may write (a per-user installation).
    static bool isInstalledByInstaller(const QString& executableFolder);

    // The folder, in the platform's form.
    QString path() const;

    // A file or folder inside it. `relative` may use "/" or "\" ("Pravilnici\Odstupanja.chm");
    // a leading separator is dropped.
    QString filePath(const QString& relative) const;

private:
    QString m_path; // with "/" separators
};

} // namespace vesk
