// Brings a held item into sight the way a player does, by dragging the thumb of the strip's scroll bar.
#pragma once

#include "drive/Driver.h"

namespace quorrel {

// Returns the item's slot. Throws DriveError if the item is not held or the bar cannot be touched.
Clip& scrollToItem(Driver& driver, int item);

}  // namespace quorrel
