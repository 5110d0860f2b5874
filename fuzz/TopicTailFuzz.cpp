// A context id's topic as another compiler stores it (any path of any machine), matched
// against the archive's files: the page chosen is always one of those files, and it
// ends with the topic's file name.
#include "FuzzSupport.h"
#include "help/chm/TopicTail.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first line lists the archive's files, "|" between them; the rest is the topic.
    const QString text = vesk::fuzz::fuzzText(data, size);
    const qsizetype newline = text.indexOf(u'\n');
    const QStringList files = newline < 0 ? QStringList() : text.left(newline).split(u'|');
    const QString topic = newline < 0 ? text : text.mid(newline + 1);
    const std::optional<QString> chosen = vesk::chm::archivePathByTail(topic, files);
    if (!chosen) {
        return 0;
    }
    VESK_FUZZ_CHECK(files.contains(*chosen));
    QString slashed = topic;
    slashed.replace(u'\\', u'/');
    QStringList components = slashed.split(u'/', Qt::SkipEmptyParts);
    components.removeAll(QStringLiteral("."));
    VESK_FUZZ_CHECK(!components.isEmpty());
    VESK_FUZZ_CHECK(components.last().compare(chosen->section(u'/', -1), Qt::CaseInsensitive) == 0);
    return 0;
}
