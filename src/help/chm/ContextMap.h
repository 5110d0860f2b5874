#pragma once

#include "ArchivePath.h"

#include <QByteArrayView>
#include <QtGlobal>

// The context-id map of a compiled help file: "/#IVB" holds a byte count, then
// pairs {id, offset into "/#STRINGS"}; "/#STRINGS" holds NUL-terminated topics.
namespace vesk::chm {

enum class ContextError {
    None,
    UnknownId,         // the map is sound but has no entry for the id
    BadLength,         // "/#IVB" is shorter than its count or not 4 + 8n bytes long
    LengthMismatch,    // its first word is not its length - 4
    OffsetPastEnd,     // the entry's offset lies outside "/#STRINGS"
    MissingTerminator, // the topic runs to the end of "/#STRINGS" without a NUL
    UnsafePath,        // the topic is empty, absolute or leaves the archive
};

const char* contextErrorName(ContextError error);

struct ContextLookup {
    ContextError error = ContextError::UnknownId;
    ArchiveTarget target; // set when error is None

    bool found() const { return error == ContextError::None; }
};

// The topic of context id `id` as "/#STRINGS" holds it; the first entry with that id
// wins. The whole "/#IVB" is checked before any entry is used. `error` is never
// UnsafePath here; `topic` is set when it is None.
struct ContextTopic {
    ContextError error = ContextError::UnknownId;
    QByteArrayView topic;
};
ContextTopic contextTopic(QByteArrayView ivb, QByteArrayView strings, quint32 id);

// The topic of context id `id` as a page inside the archive, its path checked fully.
ContextLookup lookupContext(QByteArrayView ivb, QByteArrayView strings, quint32 id);

} // namespace vesk::chm
