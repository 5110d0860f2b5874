/*
 * Embeds files into a PDF held in memory and takes them out again, both through qpdf's helpers for
 * embedded files. attach() and read() each load the bytes into a QPDF of their own with
 * readMemory(), and the first call also silences qpdf's default logger for the whole process. Both
 * functions turn an exception derived from std::exception into their return value, so callers need
 * no handler for qpdf's errors. read() decodes through CappedSink, which keeps no more than the
 * limit of one attachment.
 */
#include "QpdfFiles.h"

#include <exception>
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFLogger.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

namespace vesk::qpdf_files {

namespace {

// Collects a stream's decoded bytes and stops the decoding once they pass the limit.
class CappedSink final : public Pipeline {
public:
    explicit CappedSink(std::size_t limit)
        : Pipeline("vesk attachment", nullptr)
        , m_limit(limit) {}

    void write(unsigned char const* data, size_t length) override {
        // m_bytes never grows past m_limit, so the subtraction cannot wrap. With a limit of 10 and
        // 8 bytes held, a block of 2 is taken and one of 3 refused.
        if (length > m_limit - m_bytes.size()) {
            // Set before the throw, so that read() can tell an attachment over the limit from one
            // that does not decode when pipeStreamData() returns.
            m_overflowed = true;
            throw std::length_error("attachment over the size limit");
        }
        m_bytes.append(reinterpret_cast<const char*>(data), length);
    }
    void finish() override {}

    const std::string& bytes() const { return m_bytes; }
    bool overflowed() const { return m_overflowed; }

private:
    std::size_t m_limit;
    std::string m_bytes;
    bool m_overflowed = false;
};

// qpdf reads from the caller's buffer without copying it, so `pdf` must stay alive and unchanged
// as long as `document` is used.
void readMemory(QPDF& document, const std::string& pdf) {
    // A damaged document is refused with a sentence of ours; qpdf's own warnings, also those
    // about objects of no document, go nowhere.
    static const bool kQuiet = [] {
        const auto logger = QPDFLogger::defaultLogger();
        logger->setWarn(logger->discard());
        return true;
    }();
    (void)kQuiet;
    document.setSuppressWarnings(true);
    document.processMemoryFile("vesk.pdf", pdf.data(), pdf.size());
}

} // namespace

std::optional<std::string> attach(const std::string& pdf, const std::vector<NamedFile>& files) {
    try {
        QPDF document;
        readMemory(document, pdf);
        QPDFEmbeddedFileDocumentHelper attachments(document);
        for (const NamedFile& file : files) {
            auto stream = QPDFEFStreamObjectHelper::createEFStream(document, file.bytes);
            auto spec = QPDFFileSpecObjectHelper::createFileSpec(document, file.name, stream);
            spec.setDescription(file.description);
            // The calculation the document was made from (PDF/A-3's relationship).
            spec.getObjectHandle().replaceKey("/AFRelationship",
                                              QPDFObjectHandle::newName("/Source"));
            // The name is also the key: a file already attached under it is replaced, and of two
            // equal names in `files` the later one stays.
            attachments.replaceEmbeddedFile(file.name, spec);
        }
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return std::string(reinterpret_cast<const char*>(written->getBuffer()), written->getSize());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Outcome read(const std::string& pdf, const std::function<bool(const std::string&)>& wanted,
             std::size_t limit, std::vector<NamedFile>& files) {
    files.clear();
    try {
        QPDF document;
        readMemory(document, pdf);
        QPDFEmbeddedFileDocumentHelper attachments(document);
        for (const auto& [key, spec] : attachments.getEmbeddedFiles()) {
            const std::string name = spec->getFilename();
            QPDFObjectHandle stream = spec->getEmbeddedFileStream();
            if (!wanted(name) || !stream.isStream()) {
                continue;
            }
            CappedSink sink(limit);
            bool filtered = false;
            const bool read = stream.pipeStreamData(&sink, &filtered, 0, qpdf_dl_generalized, true);
            // Asked before `read`, since a stream cut off at the limit may also count as failed.
            // Either way the files gathered so far are dropped.
            if (sink.overflowed()) {
                files.clear();
                return Outcome::TooLarge;
            }
            if (!read) {
                files.clear();
                return Outcome::Unreadable;
            }
            files.push_back(NamedFile{name, spec->getDescription(), sink.bytes()});
        }
    } catch (const std::length_error&) {
        files.clear();
        return Outcome::TooLarge;
    } catch (const std::exception&) {
        files.clear();
        return Outcome::Unreadable;
    }
    return Outcome::Read;
}

} // namespace vesk::qpdf_files
