// Older records marked paid walkthroughs, rewarded offers and opened levels with one key for each level.
#pragma once

#include "platform/Json.h"

namespace quorrel {

// Builds from those keys each of the three lists that the record lacks. The older keys stay.
void migrateOlderKeys(Json& record);

}  // namespace quorrel
