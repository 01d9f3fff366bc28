// Everything the game needs of the device, in one bundle. No service is null; each says whether it is supported.
// desktop/DesktopPlatform.h makes one.
#pragma once

#include <memory>
#include <utility>

#include "platform/Adverts.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/EventQueue.h"
#include "platform/GameServices.h"
#include "platform/Https.h"
#include "platform/Links.h"
#include "platform/Network.h"
#include "platform/Push.h"
#include "platform/Settings.h"
#include "platform/Storage.h"

namespace quorrel {

class StandInPresenter;

struct Platform {
  Platform(Settings chosen, EventQueue::Time time) : settings(std::move(chosen)), events(time) {}

  Settings settings;
  EventQueue events;
  // Set by whoever owns the stage. Without one, no advert or form can be shown.
  StandInPresenter* presenter = nullptr;

  std::unique_ptr<Application> application;
  std::unique_ptr<Storage> storage;
  std::unique_ptr<Content> content;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Https> https;
  std::unique_ptr<Network> network;
  std::unique_ptr<Adverts> adverts;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<GameServices> games;
  std::unique_ptr<Push> push;
  std::unique_ptr<Share> share;
  std::unique_ptr<Links> links;
};

}  // namespace quorrel
