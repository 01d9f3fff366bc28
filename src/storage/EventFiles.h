// The two files of a timed-event feature that the app does not show. Their content only has to survive.
#pragma once

#include "platform/Storage.h"

namespace quorrel {

// Creates them when they are missing, and sees that the first holds a count of event coins.
void keepEventFiles(Storage& storage);

}  // namespace quorrel
