// The classes and instance names that the runtime itself relies on, which every level file must therefore carry.
// levels/common/ draws them.
#pragma once

#include "runtime/document/LevelDocument.h"

namespace quorrel {

// Throws LoadError at `place` if one is missing.
void checkLayouts(const LvxFile& file, const LevelDocument& document, const Field& place);

}  // namespace quorrel
