#include "AttachmentUpdate.h"

#include "PdfUpdate.h"

#include <QList>
#include <map>

namespace vesk {

namespace {

// The file's bytes compressed as /FlateDecode reads them: qCompress's zlib stream without
// the four bytes of length it puts before it.
QByteArray embeddedFileStream(const QByteArray& bytes) {
    const QByteArray deflated = qCompress(bytes).mid(4);
    return "<<\n/Type /EmbeddedFile\n/Filter /FlateDecode\n/Length " +
           QByteArray::number(deflated.size()) + "\n/Params << /Size " +
           QByteArray::number(bytes.size()) + " >>\n>>\nstream\n" + deflated + "\nendstream";
}

QByteArray filespecObject(const PdfAttachment& file, qint64 stream) {
    const QByteArray name = pdfTextString(file.fileName);
    const QByteArray streamReference = QByteArray::number(stream) + " 0 R";
    return "<<\n/Type /Filespec\n/F " + name + "\n/UF " + name + "\n/Desc " +
           pdfTextString(file.description) + "\n/EF << /F " + streamReference + " /UF " +
           streamReference + " >>\n/AFRelationship /Source\n>>";
}

// The catalog's dictionary when it has no names and no attached files of its own.
std::optional<QByteArray> plainCatalog(const QByteArray& pdf, const PdfTrailer& trailer,
                                       qint64 number) {
    std::optional<QByteArray> catalog = objectText(pdf, trailer, number);
    if (!catalog || !catalog->startsWith("<<") || !catalog->endsWith(">>") ||
        catalog->contains("/Names") || catalog->contains("/AF") || !catalog->contains("/Catalog")) {
        return std::nullopt;
    }
    return catalog;
}

} // namespace

std::optional<QByteArray> attachedByUpdate(const QByteArray& pdf,
                                           const std::vector<PdfAttachment>& files) {
    const std::optional<PdfTrailer> trailer = lastTrailer(pdf);
    if (!trailer || trailer->encrypted || !trailer->root.endsWith(" 0 R")) {
        return std::nullopt;
    }
    const qint64 root = trailer->root.split(' ').front().toLongLong();
    const std::optional<QByteArray> catalog = plainCatalog(pdf, *trailer, root);
    if (!catalog) {
        return std::nullopt;
    }
    // A name tree's keys in the order of their bytes, as the format wants them: QString
    // compares UTF-16 units, which the keys hold big-endian.
    std::map<QString, const PdfAttachment*> byName;
    for (const PdfAttachment& file : files) {
        byName[file.fileName] = &file;
    }
    PdfUpdate update(pdf, *trailer);
    QByteArray names;
    for (const auto& [name, file] : byName) {
        const qint64 stream = update.newObject();
        const qint64 filespec = update.newObject();
        update.write(stream, embeddedFileStream(file->bytes));
        update.write(filespec, filespecObject(*file, stream));
        names += pdfTextString(name) + ' ' + QByteArray::number(filespec) + " 0 R ";
    }
    update.write(root, catalog->chopped(2).trimmed() + "\n/Names << /EmbeddedFiles << /Names [" +
                           names.trimmed() + "] >> >>\n>>");
    return update.finished();
}

} // namespace vesk
