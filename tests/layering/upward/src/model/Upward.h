#pragma once

// A model header that reaches up into the session: the layering check must refuse it.
#include "session/CalcSession.h"
