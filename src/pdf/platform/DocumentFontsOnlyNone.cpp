// Windows reads its fonts through its own font service, which has no configuration to skip.
#include "pdf/DocumentFontsOnly.h"

namespace vesk {

void useDocumentFontsOnly() {}

} // namespace vesk
