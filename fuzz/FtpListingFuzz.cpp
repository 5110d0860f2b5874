// The folder listing an update server sends, and the archive names in it: no name taken from
// it carries a folder or a line end, and an offered version is what its name says.
#include "FuzzSupport.h"
#include "shell/FtpListing.h"
#include "shell/UpdateAnswer.h"

#include <QRegularExpression>

namespace {

using vesk::ProgramVersion;
using vesk::UpdateOutcome;

// Runs the input through the listing code by two routes and holds one against the other.
// matchingNames gives the archive names, which are checked one by one, with checkVersion testing
// those that carry a version. answerFromListing then judges the same bytes against a fixed running
// version, and its outcome must agree with the names from the first route.
void checkVersion(const QString& name) {
    const std::optional<ProgramVersion> version = vesk::archiveVersion(name);
    if (!version) {
        return;
    }
    for (const int part : {version->major, version->minor, version->revision}) {
        VESK_FUZZ_CHECK(part >= 0 && part <= 9999);
    }
    const QString plain = QStringLiteral("Vesk %1.zip").arg(version->text());
    VESK_FUZZ_CHECK(vesk::archiveVersion(plain) == version);
    // Only leading zeros may differ from the plain form.
    static const QRegularExpression kLeadingZeros(QStringLiteral(R"((?<=[ .])0+(?=\d))"));
    // The lookahead keeps a part's last digit, so "Vesk 1.00.05.zip" becomes "Vesk 1.0.5.zip" and
    // a zero part does not vanish.
    VESK_FUZZ_CHECK(QString(name).remove(kLeadingZeros) == plain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray listing = vesk::fuzz::fuzzBytes(data, size).toByteArray();
    const QStringList names = vesk::matchingNames(listing, vesk::kArchivePattern);
    for (const QString& name : names) {
        VESK_FUZZ_CHECK(!name.isEmpty());
        VESK_FUZZ_CHECK(!name.contains(u'/') && !name.contains(u'\r') && !name.contains(u'\n'));
        VESK_FUZZ_CHECK(name.startsWith(QStringLiteral("Vesk")) &&
                        name.endsWith(QStringLiteral(".zip")));
        checkVersion(name);
    }

    const ProgramVersion running{1, 2, 3};
    vesk::FtpListResult result;
    result.listing = listing;
    const vesk::UpdateAnswer answer = vesk::answerFromListing(result, running);
    switch (answer.outcome) {
    case UpdateOutcome::Newer:
        VESK_FUZZ_CHECK(names.contains(answer.offeredName));
        // An empty optional compares less than any version, so an offered name without a version
        // fails here too.
        VESK_FUZZ_CHECK(vesk::archiveVersion(answer.offeredName) > running);
        break;
    case UpdateOutcome::NotNewer:
        VESK_FUZZ_CHECK(answer.offeredName == vesk::kNoArchiveName ||
                        vesk::archiveVersion(answer.offeredName) <= running);
        break;
    case UpdateOutcome::Failed:
        VESK_FUZZ_CHECK(answer.errorNumber == vesk::kErrorBadArchiveName);
        // The bad name has to be the last one in the listing; unreadable names before it do not
        // account for a failure.
        VESK_FUZZ_CHECK(!names.isEmpty() && !vesk::archiveVersion(names.last()));
        break;
    default:
        // The negated literal is false, so reaching this case stops the run and prints the
        // sentence.
        VESK_FUZZ_CHECK(!"a listing that arrived is neither lost nor cancelled");
    }
    return 0;
}
