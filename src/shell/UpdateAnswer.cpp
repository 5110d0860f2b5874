/*
 * Turns the raw result of listing the server's folder into the answer an update check reports.
 * answerFromListing() first sorts libcurl's code into cancelled, no connection, refused or failed,
 * and reads the listing only when the transfer succeeded. Each archive name then goes through
 * archiveVersion(), and the highest version found is compared with the running one. Nothing is
 * kept between calls.
 */
#include "UpdateAnswer.h"

#include <QRegularExpression>
#include <curl/curl.h>

namespace vesk {
namespace {

// A timeout belongs here too, since silence can come from a dead line as well as from a slow
// server.
bool isConnectionFailure(int code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_INTERFACE_FAILED:
        return true;
    default:
        return false;
    }
}

// The host was reached: the line works, the server did not take the exchange.
bool isServerRefusal(int code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return true;
    default:
        return false;
    }
}

// Called only for codes that are neither success, cancellation, connection failure nor refusal.
// Causes the user can act on get a sentence of their own; the rest share the general one with the
// transfer's own detail.
QString describeFailure(const FtpListResult& result) {
    switch (result.curlCode) {
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("Adresa poslužitelja za dogradnje (updateHost) nije ispravna.");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Poslužitelj je odbio prijavu. Provjerite korisničko ime i lozinku.");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("Na poslužitelju nema mape /public_html/Preuzmi ili ulaz u nju "
                              "nije dopušten.");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("Poslužitelj ne nudi šifriranu vezu (TLS), a bez nje Vesk ne šalje "
                              "lozinku.");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("Certifikat poslužitelja nije valjan ili mu se ne vjeruje.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("Šifrirana veza s poslužiteljem nije uspostavljena (%1).")
            .arg(result.detail);
    case CURLE_WRITE_ERROR:
        // libcurl reports a write error whenever the receiving callback does not take all the
        // bytes, so the flag is needed to tell an oversized listing from other causes, which get
        // the general text.
        if (result.listingTooLarge) {
            return QStringLiteral("Popis datoteka na poslužitelju je prevelik.");
        }
        break;
    default:
        break;
    }
    return QStringLiteral("Razmjena s poslužiteljem nije uspjela (%1).").arg(result.detail);
}

} // namespace

std::optional<ProgramVersion> archiveVersion(const QString& name) {
    // Anchored at both ends, so a name with anything before or after the form is refused. At most
    // four digits a part keeps toInt() from overflowing. "Vesk 1.10.3.zip" gives 1, 10 and 3.
    static const QRegularExpression kForm(
        QStringLiteral(R"(\AVesk (\d{1,4})\.(\d{1,4})\.(\d{1,4})\.zip\z)"));
    const QRegularExpressionMatch match = kForm.match(name);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return ProgramVersion{match.captured(1).toInt(), match.captured(2).toInt(),
                          match.captured(3).toInt()};
}

UpdateAnswer failedAnswer(int errorNumber, const QString& errorText) {
    UpdateAnswer answer;
    answer.outcome = UpdateOutcome::Failed;
    answer.errorNumber = errorNumber;
    answer.errorText = errorText;
    return answer;
}

UpdateAnswer notConfiguredAnswer(const QString& settingsFile) {
    UpdateAnswer answer;
    answer.outcome = UpdateOutcome::NotConfigured;
    answer.errorText = settingsFile;
    return answer;
}

UpdateAnswer answerFromListing(const FtpListResult& result, const ProgramVersion& running) {
    // libcurl gives this code when a callback stops the transfer, so it means a cancelled check
    // and must be taken out before the remaining codes are described as failures.
    if (result.curlCode == CURLE_ABORTED_BY_CALLBACK) {
        return {UpdateOutcome::Cancelled, {}, 0, {}};
    }
    if (isConnectionFailure(result.curlCode)) {
        return {UpdateOutcome::NoConnection, {}, 0, {}};
    }
    if (isServerRefusal(result.curlCode)) {
        return {UpdateOutcome::ServerRefused, {}, result.curlCode, result.detail};
    }
    if (result.curlCode != CURLE_OK) {
        return failedAnswer(result.curlCode, describeFailure(result));
    }
    // The pattern is looser than the form archiveVersion() accepts: "Vesk 1.2.zip" fits the
    // pattern but has no version.
    const QStringList names = matchingNames(result.listing, kArchivePattern);
    if (names.isEmpty()) {
        return {UpdateOutcome::NotNewer, kNoArchiveName, 0, {}};
    }
    std::optional<ProgramVersion> newest;
    QString offered;
    for (const QString& name : names) {
        const std::optional<ProgramVersion> version = archiveVersion(name);
        // Names without a version are passed over. The parts compare as numbers, so 1.10.0 beats
        // 1.9.0, which a comparison of texts would get wrong; of two equal versions the first
        // listed stays.
        if (version && (!newest || *newest < *version)) {
            newest = version;
            offered = name;
        }
    }
    // Reached with no version only when every matching name was malformed; the list is not empty
    // here, so last() is valid.
    if (!newest) {
        return failedAnswer(kErrorBadArchiveName,
                            QStringLiteral("Naziv arhive na poslužitelju \"%1\" nije oblika "
                                           "\"Vesk 1.2.3.zip\".")
                                .arg(names.last()));
    }
    // An equal version is not newer: 1.2.0 offered to a running 1.2.0 gives NotNewer.
    return {*newest > running ? UpdateOutcome::Newer : UpdateOutcome::NotNewer, offered, 0, {}};
}

} // namespace vesk
