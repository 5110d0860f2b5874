// A PDF from anywhere, opened as a calculation: reading its attachments never crashes, and
// what it gives is only files of the suffix asked for, none larger than the limit. Attaching
// a file by our own incremental update never crashes either and keeps the bytes it was given.
#include "FuzzSupport.h"
#include "pdfattach/AttachmentUpdate.h"
#include "pdfattach/PdfAttachments.h"

#include <QByteArray>

namespace {

constexpr qsizetype kLimit = 64 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const vesk::AttachmentReading reading =
        vesk::readAttachments(bytes, QStringLiteral(".vesk"), kLimit);
    const std::optional<QByteArray> updated = vesk::attachedByUpdate(
        bytes, {vesk::PdfAttachment{QStringLiteral("a.vesk"), {}, QByteArray("{}")}});
    VESK_FUZZ_CHECK(!updated || updated->startsWith(bytes));
    if (reading.outcome != vesk::AttachmentOutcome::Read) {
        VESK_FUZZ_CHECK(reading.files.empty());
        return 0;
    }
    for (const vesk::PdfAttachment& file : reading.files) {
        VESK_FUZZ_CHECK(file.fileName.endsWith(QStringLiteral(".vesk"), Qt::CaseInsensitive));
        VESK_FUZZ_CHECK(file.bytes.size() <= kLimit);
    }
    return 0;
}
