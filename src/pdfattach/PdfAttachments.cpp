#include "PdfAttachments.h"

#include <exception>
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>
#include <string>

namespace vesk {

namespace {

// Collects a stream's decoded bytes and stops the decoding once they pass the limit.
class CappedSink final : public Pipeline {
public:
    explicit CappedSink(qsizetype limit)
        : Pipeline("vesk attachment", nullptr)
        , m_limit(limit) {}

    void write(unsigned char const* data, size_t length) override {
        if (length > static_cast<size_t>(m_limit - m_bytes.size())) {
            m_overflowed = true;
            throw std::length_error("attachment over the size limit");
        }
        m_bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    }
    void finish() override {}

    const QByteArray& bytes() const { return m_bytes; }
    bool overflowed() const { return m_overflowed; }

private:
    qsizetype m_limit;
    QByteArray m_bytes;
    bool m_overflowed = false;
};

void readMemory(QPDF& document, const QByteArray& pdf) {
    document.setSuppressWarnings(true);
    document.processMemoryFile("vesk.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));
}

} // namespace

bool looksLikePdf(const QByteArray& bytes) {
    return bytes.startsWith("%PDF-");
}

std::optional<QByteArray> withAttachments(const QByteArray& pdf,
                                          const std::vector<PdfAttachment>& files) {
    try {
        QPDF document;
        readMemory(document, pdf);
        QPDFEmbeddedFileDocumentHelper attachments(document);
        for (const PdfAttachment& file : files) {
            const std::string name = file.fileName.toStdString();
            auto stream = QPDFEFStreamObjectHelper::createEFStream(
                document,
                std::string(file.bytes.constData(), static_cast<size_t>(file.bytes.size())));
            auto spec = QPDFFileSpecObjectHelper::createFileSpec(document, name, stream);
            spec.setDescription(file.description.toStdString());
            // The calculation the document was made from (PDF/A-3's relationship).
            spec.getObjectHandle().replaceKey("/AFRelationship",
                                              QPDFObjectHandle::newName("/Source"));
            attachments.replaceEmbeddedFile(name, spec);
        }
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(written->getBuffer()),
                          static_cast<qsizetype>(written->getSize()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

AttachmentReading readAttachments(const QByteArray& pdf, const QString& suffix,
                                  qsizetype sizeLimit) {
    AttachmentReading reading;
    try {
        QPDF document;
        readMemory(document, pdf);
        QPDFEmbeddedFileDocumentHelper attachments(document);
        for (const auto& [key, spec] : attachments.getEmbeddedFiles()) {
            const QString name = QString::fromStdString(spec->getFilename());
            if (!name.endsWith(suffix, Qt::CaseInsensitive)) {
                continue;
            }
            QPDFObjectHandle stream = spec->getEmbeddedFileStream();
            if (!stream.isStream()) {
                continue;
            }
            CappedSink sink(sizeLimit);
            bool filtered = false;
            const bool read = stream.pipeStreamData(&sink, &filtered, 0, qpdf_dl_generalized, true);
            if (sink.overflowed()) {
                throw std::length_error("attachment over the size limit");
            }
            if (!read) {
                reading.outcome = AttachmentOutcome::Unreadable;
                return reading;
            }
            reading.files.push_back(
                PdfAttachment{name, QString::fromStdString(spec->getDescription()), sink.bytes()});
        }
    } catch (const std::length_error&) {
        reading.outcome = AttachmentOutcome::TooLarge;
        reading.files.clear();
    } catch (const std::exception&) {
        reading.outcome = AttachmentOutcome::Unreadable;
        reading.files.clear();
    }
    return reading;
}

} // namespace vesk
