#pragma once

#include "shell/FtpListing.h"
#include "shell/ProgramVersion.h"

#include <QString>
#include <optional>

// What an update check found out, before any box is shown.
namespace vesk {

enum class UpdateOutcome {
    Newer,         // the offered archive is newer than the running program
    NotNewer,      // the same, older, or no archive at all
    NoConnection,  // the server's name was not found or no answer came: maybe no Internet
    ServerRefused, // the server's host answered but refused or dropped the connection
    NotConfigured, // no update server is set: errorText names the settings file
    Failed,        // any other error: errorNumber and errorText say which
    Cancelled,     // the user gave no password, or the check was abandoned
};

struct UpdateAnswer {
    UpdateOutcome outcome = UpdateOutcome::Failed;
    QString offeredName; // the newest listed archive, or "Vesk 0.0.0" when none
    int errorNumber = 0;
    QString errorText; // Croatian

    bool operator==(const UpdateAnswer&) const = default;
};

// libcurl's code for a refused log-in (wrong user or password).
inline constexpr int kErrorLoginDenied = 67;
// Errors of our own, numbered apart from libcurl's codes.
inline constexpr int kErrorBadArchiveName = 1001;

inline const QString kArchivePattern = QStringLiteral("Vesk*.zip");
inline const QString kNoArchiveName = QStringLiteral("Vesk 0.0.0");

// The version in "Vesk 1.2.3.zip"; nothing when the name is not of that form.
std::optional<ProgramVersion> archiveVersion(const QString& name);

// Reads the listing of the server's folder, or tells why there is none. Servers list in no
// promised order: the archive with the highest version is the one offered.
UpdateAnswer answerFromListing(const FtpListResult& result, const ProgramVersion& running);

UpdateAnswer failedAnswer(int errorNumber, const QString& errorText);
// No server is set; `settingsFile` is where the user sets one.
UpdateAnswer notConfiguredAnswer(const QString& settingsFile);

} // namespace vesk
