// Older records marked paid walkthroughs, rewarded offers and opened levels with one key for each level.
#pragma once

#include <string_view>

#include "platform/Json.h"

namespace quorrel {

// Builds from those keys each of the three lists that the record lacks. The older keys stay.
void migrateOlderKeys(Json& record);
// Whether the key is one of those three lists.
bool isMigratedList(std::string_view key);

}  // namespace quorrel
