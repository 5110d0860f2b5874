/*
 * Finds a context id's topic in the raw bytes of "/#IVB" and "/#STRINGS". contextTopic() checks
 * the table's shape, scans its entries in order and has topicAt() cut the topic out of the
 * strings; lookupContext() adds the path check on top. Each failure comes back as a ContextError,
 * not as an exception.
 */
#include "ContextMap.h"

#include "LittleEndian.h"

namespace vesk::chm {
namespace {

constexpr qsizetype kEntrySize = 8;

ContextLookup failed(ContextError error) {
    return ContextLookup{error, {}};
}

// The topic is a view into `strings`, not a copy, so it is valid only as long as that buffer is.
ContextTopic topicAt(QByteArrayView strings, quint32 offset) {
    if (offset >= quint64(strings.size()))
        return ContextTopic{ContextError::OffsetPastEnd, {}};
    const QByteArrayView rest = strings.sliced(qsizetype(offset));
    const qsizetype end = rest.indexOf('\0');
    if (end < 0)
        return ContextTopic{ContextError::MissingTerminator, {}};
    return ContextTopic{ContextError::None, rest.first(end)};
}

} // namespace

const char* contextErrorName(ContextError error) {
    switch (error) {
    case ContextError::None:
        return "None";
    case ContextError::UnknownId:
        return "UnknownId";
    case ContextError::BadLength:
        return "BadLength";
    case ContextError::LengthMismatch:
        return "LengthMismatch";
    case ContextError::OffsetPastEnd:
        return "OffsetPastEnd";
    case ContextError::MissingTerminator:
        return "MissingTerminator";
    case ContextError::UnsafePath:
        return "UnsafePath";
    }
    return "?";
}

ContextTopic contextTopic(QByteArrayView ivb, QByteArrayView strings, quint32 id) {
    // The count takes 4 bytes and each entry 8: 20 bytes hold two entries (20 % 8 is 4), while 22
    // bytes are refused.
    if (ivb.size() < 4 || ivb.size() % kEntrySize != 4)
        return ContextTopic{ContextError::BadLength, {}};
    // The dereference relies on the size check above, which guarantees the first four bytes.
    if (*readDword(ivb, 0) != quint64(ivb.size() - 4))
        return ContextTopic{ContextError::LengthMismatch, {}};
    // The bytes after the count are a multiple of 8, so both words of an entry lie inside the
    // table and neither read can come back empty.
    for (qsizetype at = 4; at < ivb.size(); at += kEntrySize) {
        if (*readDword(ivb, at) == id)
            return topicAt(strings, *readDword(ivb, at + 4));
    }
    return ContextTopic{ContextError::UnknownId, {}};
}

ContextLookup lookupContext(QByteArrayView ivb, QByteArrayView strings, quint32 id) {
    const ContextTopic found = contextTopic(ivb, strings, id);
    if (found.error != ContextError::None)
        return failed(found.error);
    const std::optional<ArchiveTarget> target = topicTarget(found.topic);
    if (!target)
        return failed(ContextError::UnsafePath);
    return ContextLookup{ContextError::None, *target};
}

} // namespace vesk::chm
