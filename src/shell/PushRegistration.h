// Sets up push notifications at launch. The app asks for no permission, and neither keeps nor logs what arrives.
#pragma once

#include "platform/Push.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

// Registers the device if the player has already allowed notifications, and notes a denial in the record.
void registerForPush(Push& push, ProgressRecord& record);

}  // namespace quorrel
