#pragma once

#include <QString>

// Typed titles become file names in a documents folder only through here, so that no title
// names a file outside that folder or one the file system cannot create.
namespace vesk {

// The title with every character a file name cannot hold (the separators "/" and "\",
// NUL and the other control characters, and < > : " | ? * that Windows refuses) replaced by
// "_", and so are its leading dots (no "." or "..", no hidden file); an empty title gives "_".
QString safeFileStem(const QString& title);

} // namespace vesk
