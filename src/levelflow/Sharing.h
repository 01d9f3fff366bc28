// Hands the app's store link to the system's share sheet, where there is one.
#pragma once

#include "platform/Platform.h"

namespace quorrel {

inline void shareGameFun(Platform& platform) {
  if (platform.share->supported()) platform.share->share("Download now", platform.settings.text("store_link"));
}

}  // namespace quorrel
