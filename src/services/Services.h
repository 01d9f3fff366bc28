// Adverts, analytics, promotion and support, wired together. Each takes its own part in the launch.
#pragma once

#include "services/AdvertConsent.h"
#include "services/AnalyticsLog.h"
#include "services/ContactPage.h"
#include "services/Interstitials.h"
#include "services/NewGamePromotion.h"
#include "services/NewRelease.h"
#include "services/NewsPanel.h"
#include "services/RewardedVideos.h"
#include "services/StoreLinks.h"
#include "services/UpdateNotice.h"

namespace quorrel {

struct Services {
  explicit Services(ShellContext& shell);

  AnalyticsLog analytics;
  PromotionServer server;
  AdvertConsent consent;
  Interstitials interstitials;
  RewardedVideos rewarded;
  UpdateNotice update;
  NewRelease newRelease;
  NewGamePromotion promotion;
  ContactPage contact;
  StoreLinks links;
  NewsPanel news;
};

}  // namespace quorrel
