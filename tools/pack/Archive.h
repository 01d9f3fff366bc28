// Writes the zip that an .lvx file is.
#pragma once

#include "pack/Bakery.h"

namespace quorrel::pack {

// The same entries always give the same bytes.
std::string zipOf(const Entries& entries);

}  // namespace quorrel::pack
