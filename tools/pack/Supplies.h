// Whether what a level asks for is ever there to be had: each item that a rule or a lock needs is given somewhere,
// and each flag or counter that a condition reads is set somewhere that a player can reach.
#pragma once

#include "pack/Doc.h"

namespace quorrel::pack {

// Throws PackError at the line that reads or needs what nothing supplies. Run it on a level whose names have been
// checked, since it takes every word of a condition that is a flag to be one.
void checkSupplies(const Doc& level);

}  // namespace quorrel::pack
