// Gives a view the touch areas that lead to its close-ups.
#pragma once

#include "pack/Doc.h"
#include "pack/Node.h"

namespace quorrel::pack {

// `world` is the view's own copy. Throws PackError.
void addHotspots(const Doc& views, const std::string& view, Node& world);

}  // namespace quorrel::pack
