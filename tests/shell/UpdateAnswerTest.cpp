/*
 * Follows the result of an FTP exchange up to the message box, with no network involved. A
 * hand-made FtpListResult goes through answerFromListing, which weighs the archive names against
 * the running version, or the libcurl code against the known failures, and gives an UpdateAnswer.
 * updateAnswerBox turns such an answer and the window's geometry into an optional box. The box
 * cases build their answers directly, so they do not depend on how listings are read.
 */
#include "shell/UpdateAnswer.h"

#include "shell/UpdateBoxes.h"
#include "support/Printers.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace vesk {
namespace {

// The middle part is above zero so that archives can be older in one part and larger in the next,
// such as 1.1.9.
const ProgramVersion kRunning{1, 2, 0};

// curlCode keeps its default, which answerFromListing has to take as a finished exchange.
FtpListResult listed(const char* listing) {
    FtpListResult result;
    result.listing = QByteArray(listing);
    return result;
}

// The listing stays empty. The fixed detail "opis" lets the case for an unlisted curl code check
// that libcurl's own description reaches the error text.
FtpListResult failedWith(int code, bool tooLarge = false) {
    FtpListResult result;
    result.curlCode = code;
    result.listingTooLarge = tooLarge;
    result.detail = QStringLiteral("opis");
    return result;
}

// archive serves twice: as the whole listing, without a line end, and as the name the answer must
// offer.
struct VersionCase {
    const char* name;
    const char* archive;
    UpdateOutcome outcome;
};

class ArchiveVersionTest : public testing::TestWithParam<VersionCase> {};

// The first part that differs decides, and parts compare as numbers. Against 1.2.0, 0.9.9 is older
// because 0 < 1, whatever follows, and 1.10.0 is newer because 10 > 2. The name is offered even
// when it is not newer.
TEST_P(ArchiveVersionTest, ComparesMajorThenMinorThenRevision) {
    const UpdateAnswer answer = answerFromListing(listed(GetParam().archive), kRunning);
    EXPECT_EQ(answer.outcome, GetParam().outcome);
    EXPECT_EQ(answer.offeredName, QString::fromUtf8(GetParam().archive));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveVersionTest,
    testing::Values(
        VersionCase{"revision_newer", "Vesk 1.2.1.zip", UpdateOutcome::Newer},
        VersionCase{"same", "Vesk 1.2.0.zip", UpdateOutcome::NotNewer},
        VersionCase{"older_major_larger_parts", "Vesk 0.9.9.zip", UpdateOutcome::NotNewer},
        VersionCase{"older_minor_larger_revision", "Vesk 1.1.9.zip", UpdateOutcome::NotNewer},
        VersionCase{"major_newer_smaller_parts", "Vesk 2.0.0.zip", UpdateOutcome::Newer},
        VersionCase{"minor_newer", "Vesk 1.3.0.zip", UpdateOutcome::Newer},
        VersionCase{"two_digit_minor", "Vesk 1.10.0.zip", UpdateOutcome::Newer}),
    [](const auto& info) { return std::string(info.param.name); });

// Servers promise no order: the highest version is offered wherever it stands, and a name
// without a version beside it is passed over.
TEST(UpdateAnswerTest, TheNewestListedVersionIsOfferedWhereverItStands) {
    // The rows mix CRLF and LF line ends, since both must split into names. In the last row the
    // archive without a version is skipped because others beside it have one.
    for (const char* listing : {"Vesk 1.3.0.zip\r\nreadme.txt\r\nVesk 1.1.0.zip\r\n",
                                "Vesk 1.1.0.zip\nVesk 1.10.0.zip\nVesk 1.3.0.zip\n",
                                "Vesk-setup.zip\nVesk 1.3.0.zip\nVesk 0.9.9.zip\n"}) {
        const UpdateAnswer answer = answerFromListing(listed(listing), kRunning);
        EXPECT_EQ(answer.outcome, UpdateOutcome::Newer) << listing;
        // The highest version is 1.3.0 in two rows and 1.10.0 in the middle one, so the loop
        // accepts either name; the check after it pins the middle row.
        EXPECT_TRUE(answer.offeredName == QStringLiteral("Vesk 1.3.0.zip") ||
                    answer.offeredName == QStringLiteral("Vesk 1.10.0.zip"))
            << listing;
    }
    // 10 > 3 as numbers, although as text 1.3.0 would sort after 1.10.0.
    EXPECT_EQ(
        answerFromListing(listed("Vesk 1.1.0.zip\nVesk 1.10.0.zip\nVesk 1.3.0.zip\n"), kRunning)
            .offeredName,
        QStringLiteral("Vesk 1.10.0.zip"));
}

TEST(UpdateAnswerTest, NoArchiveOffersVesk000) {
    // Neither name in the second row counts as an archive: one starts with a small v and the other
    // ends in .rar. Such a listing must give the same answer as an empty one, a placeholder
    // without .zip that is older than the running version.
    for (const char* listing : {"", "readme.txt\r\nvesk 9.9.9.zip\r\nVesk 9.9.9.rar\r\n"}) {
        const UpdateAnswer answer = answerFromListing(listed(listing), kRunning);
        EXPECT_EQ(answer.outcome, UpdateOutcome::NotNewer) << listing;
        EXPECT_EQ(answer.offeredName, QStringLiteral("Vesk 0.0.0")) << listing;
    }
}

TEST(UpdateAnswerTest, AnArchiveNameWithoutAVersionIsAnError) {
    // Here the name without a version is the only archive, so there is nothing to fall back on and
    // the answer is an error that quotes the name.
    const UpdateAnswer answer = answerFromListing(listed("Vesk-setup.zip\n"), kRunning);
    EXPECT_EQ(answer.outcome, UpdateOutcome::Failed);
    EXPECT_EQ(answer.errorNumber, kErrorBadArchiveName);
    EXPECT_TRUE(answer.errorText.contains(QStringLiteral("Vesk-setup.zip")));
}

// textPart is compared only when the outcome is Failed; rows with another outcome leave it empty.
struct FailureCase {
    const char* name;
    int curlCode;
    bool tooLarge;
    UpdateOutcome outcome;
    const char* textPart; // in the error's description
};

class CurlFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(CurlFailureTest, MapsTheExchangeFailure) {
    const FailureCase& c = GetParam();
    const UpdateAnswer answer = answerFromListing(failedWith(c.curlCode, c.tooLarge), kRunning);
    EXPECT_EQ(answer.outcome, c.outcome);
    if (c.outcome == UpdateOutcome::Failed) {
        // The curl code passes through unchanged as the number shown to the user.
        EXPECT_EQ(answer.errorNumber, c.curlCode);
        EXPECT_TRUE(answer.errorText.contains(QString::fromUtf8(c.textPart)))
            << answer.errorText.toStdString();
    }
}

// A refused connection or an empty reply shows that a host was reached, so it maps to
// ServerRefused; an unresolved name or a timeout maps to NoConnection. CURLE_WRITE_ERROR needs the
// tooLarge flag beside it to get the text about size, and a code without its own text falls back
// to the detail.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurlFailureTest,
    testing::Values(
        FailureCase{"server_down", CURLE_COULDNT_CONNECT, false, UpdateOutcome::ServerRefused, ""},
        FailureCase{"dropped", CURLE_GOT_NOTHING, false, UpdateOutcome::ServerRefused, ""},
        FailureCase{"unknown_host", CURLE_COULDNT_RESOLVE_HOST, false, UpdateOutcome::NoConnection,
                    ""},
        FailureCase{"timeout", CURLE_OPERATION_TIMEDOUT, false, UpdateOutcome::NoConnection, ""},
        FailureCase{"wrong_password", CURLE_LOGIN_DENIED, false, UpdateOutcome::Failed,
                    "odbio prijavu"},
        FailureCase{"missing_folder", CURLE_REMOTE_ACCESS_DENIED, false, UpdateOutcome::Failed,
                    "/public_html/Preuzmi"},
        FailureCase{"no_tls", CURLE_USE_SSL_FAILED, false, UpdateOutcome::Failed,
                    "ne nudi šifriranu vezu"},
        FailureCase{"untrusted_certificate", CURLE_PEER_FAILED_VERIFICATION, false,
                    UpdateOutcome::Failed, "Certifikat"},
        FailureCase{"listing_too_large", CURLE_WRITE_ERROR, true, UpdateOutcome::Failed,
                    "prevelik"},
        FailureCase{"other", CURLE_WEIRD_SERVER_REPLY, false, UpdateOutcome::Failed, "opis"},
        FailureCase{"abandoned", CURLE_ABORTED_BY_CALLBACK, false, UpdateOutcome::Cancelled, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected positions come from the left edge, the top edge and the width alone. The width is
// chosen so that a quarter of it ends in one half, which makes the rounding visible.
class FixedWindow : public WindowGeometry {
public:
    int windowLeft() const override { return 1200; }
    int windowTop() const override { return 2100; }
    int windowWidth() const override { return 9002; }
    int windowHeight() const override { return 7000; }
    int toolbarHeight() const override { return 600; }
    int buttonLeft(int) const override { return 0; }
    int inputFrameLeft() const override { return 0; }
    int nameBoxTop() const override { return 0; }
    int inputBoxWidth() const override { return 0; }
    int logoLeft() const override { return 0; }
};

const FixedWindow kWindow;

TEST(UpdateBoxesTest, OfferAndNothingNewArePlacedOnTheWindowsTopEdge) {
    const auto offer = updateAnswerBox({UpdateOutcome::Newer, "Vesk 1.2.1.zip", 0, {}}, kWindow);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->title, QStringLiteral(" Ima dogradnja"));
    // The text is compared exactly, down to the lone \r between the sentences, where the offline
    // box uses \r\n.
    EXPECT_EQ(offer->text, QStringLiteral("Dogradnja, Vesk 1.2.1.zip je spremna za preuzimanje!\r"
                                          "Želite li je preuzeti odmah?"));
    EXPECT_EQ(offer->icon, MessageIcon::Information);
    EXPECT_EQ(offer->buttons, BoxButtons::YesNo);
    EXPECT_EQ(offer->captions, (QStringList{"&Odmah", "&Kasnije"}));
    EXPECT_EQ(offer->x, 1200 + 2250); // 9002 / 4 = 2250.5, half to even
    EXPECT_EQ(offer->y, 2100);

    const auto none = updateAnswerBox({UpdateOutcome::NotNewer, "Vesk 0.0.0", 0, {}}, kWindow);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->title, QStringLiteral(" Nema dogradnje"));
    EXPECT_EQ(none->text, QStringLiteral("Nema nove dogradnje!"));
    EXPECT_EQ(none->buttons, BoxButtons::Ok);
    EXPECT_EQ(none->captions, QStringList{"U &redu"});
    // Half the width, 9002 / 2 = 4501, against a quarter for the offer.
    EXPECT_EQ(none->x, 1200 + 4501);
    EXPECT_EQ(none->y, 2100);
}

TEST(UpdateBoxesTest, FailuresArePlainBoxes) {
    const auto offline = updateAnswerBox({UpdateOutcome::NoConnection, {}, 0, {}}, kWindow);
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->title, QStringLiteral(" Nema Interneta"));
    EXPECT_EQ(offline->text,
              QStringLiteral("Pristup Internetu nije moguć!\r\nJeste li spojeni na Internet?\r\n"
                             "Možda vaš vatrozid sprećava Vesk-u izlaz?\r\n"
                             "Provjerite dostupnost svojim preglednikom:\r\n"
                             "Izbornik -> Pomoć -> Vesk na Web-u"));
    EXPECT_EQ(offline->icon, MessageIcon::Question);
    EXPECT_EQ(offline->buttons, BoxButtons::Ok);
    EXPECT_TRUE(offline->captions.isEmpty());
    // Failure boxes ignore the window's position and keep 0, 0.
    EXPECT_EQ(offline->x, 0);
    EXPECT_EQ(offline->y, 0);

    const auto failed = updateAnswerBox(failedAnswer(9, QStringLiteral("Nema mape.")), kWindow);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->title, QStringLiteral("Vesk"));
    // The error number and the text are joined into one line behind a fixed prefix.
    EXPECT_EQ(failed->text, QStringLiteral("Greška br 9 Nema mape."));
    EXPECT_TRUE(failed->captions.isEmpty());
    EXPECT_EQ(failed->x, 0);

    // A server that refuses must not be shown as a missing Internet connection, so both the title
    // and the text have to differ from the offline box.
    const auto refused = updateAnswerBox(
        {UpdateOutcome::ServerRefused, {}, 7, QStringLiteral("Connection refused")}, kWindow);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->title, offline->title);
    EXPECT_FALSE(refused->text.contains(QStringLiteral("Internetu nije")));
    EXPECT_TRUE(refused->text.contains(QStringLiteral("Connection refused")));

    // A missing host is a matter of setup, so the box carries no error number and tells the user
    // which file and which key to fill in.
    const auto unset = updateAnswerBox(
        notConfiguredAnswer(QStringLiteral("/home/ana/.config/Vesk/Vesk.conf")), kWindow);
    ASSERT_TRUE(unset);
    EXPECT_FALSE(unset->text.contains(QStringLiteral("Greška")));
    EXPECT_TRUE(unset->text.contains(QStringLiteral("nije upisan")));
    EXPECT_TRUE(unset->text.contains(QStringLiteral("/home/ana/.config/Vesk/Vesk.conf")));
    EXPECT_TRUE(unset->text.contains(QStringLiteral("updateHost")));

    // A cancelled check gives an empty optional, so callers must test the result before using it.
    EXPECT_FALSE(updateAnswerBox({UpdateOutcome::Cancelled, {}, 0, {}}, kWindow));
}

} // namespace
} // namespace vesk
