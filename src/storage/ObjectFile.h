// Reads a saved file, which holds one keyed object as JSON text, or nothing at all.
#pragma once

#include <string>

#include "platform/Json.h"
#include "platform/Storage.h"

namespace quorrel {

// Always gives an object. A missing file is created empty. One that cannot be understood is moved aside first, so
// that starting afresh destroys nothing.
Json openObjectFile(Storage& storage, const std::string& name);

}  // namespace quorrel
