// HTTPS through libcurl, polled by the event queue from the one thread.
#pragma once

#include <memory>

#include "platform/EventQueue.h"
#include "platform/Https.h"
#include "platform/Settings.h"

namespace quorrel {

std::unique_ptr<Https> makeCurlHttps(EventQueue& events, const Settings& settings);

}  // namespace quorrel
