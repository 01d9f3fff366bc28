// The keyed object in which a level keeps its progress.
// The shell's slot, the band entry and the running level all hold the same one.
#pragma once

#include <memory>

#include "platform/Json.h"

namespace quorrel {

using LevelSaveRecord = std::shared_ptr<Json>;

}  // namespace quorrel
