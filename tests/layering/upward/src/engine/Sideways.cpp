// An engine source that reaches into the window model above it.
#include "model/WindowModel.h"
