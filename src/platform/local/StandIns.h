// Small working stand-ins for the services that a phone's makers provide. Each follows its lines of the settings
// (see Script.h), and is meant to be kept in the platform that it is given.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace quorrel {

// A card with a countdown, and a form whose answer is kept. The platform's presenter draws both.
std::unique_ptr<Adverts> makeLocalAdverts(Platform& platform);
std::unique_ptr<Consent> makeLocalConsent(Platform& platform);

// Snapshots and leaderboards in `cloud`, which other installs may share.
std::unique_ptr<GameServices> makeLocalGameServices(Platform& platform, std::unique_ptr<Storage> cloud);

// Probes the monitor's address. Without one it reports the network reachable.
std::unique_ptr<Network> makeLocalNetwork(Platform& platform);

// Hands a text to the world outside, and tells whether that worked.
using Outlet = std::function<bool(const std::string&)>;

// Gives one line of JSON for each event.
std::unique_ptr<Analytics> makeLocalAnalytics(Platform& platform, Outlet log);
std::unique_ptr<Links> makeLocalLinks(Platform& platform, Outlet opener);
std::unique_ptr<Share> makeLocalShare(Platform& platform, Outlet clipboard);

// Registers by writing a token into the storage.
std::unique_ptr<Push> makeLocalPush(Platform& platform);

}  // namespace quorrel
