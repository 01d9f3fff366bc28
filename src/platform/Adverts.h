// Full-screen adverts, and the consent that comes before them.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace quorrel {

enum class AdvertKind { Interstitial, Rewarded };

// Any of these may be left empty.
struct AdvertEvents {
  std::function<void()> onLoaded;
  std::function<void(int code)> onLoadError;
  std::function<void()> onShown;
  std::function<void()> onFailedToShow;
  std::function<void()> onReward;
  std::function<void()> onDismissed;
};

// No event arrives after the unit is destroyed.
class AdvertUnit {
 public:
  virtual ~AdvertUnit() = default;
  // Answered by onLoaded or onLoadError. Requests that overlap share one answer.
  virtual void load() = 0;
  virtual bool loaded() const = 0;
  // Uses up the loaded advert. Answered by onFailedToShow, or by onShown and in the end onDismissed.
  virtual void show() = 0;
};

class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual bool supported() const = 0;
  virtual bool supports(AdvertKind kind) const = 0;
  // Null if that kind is not supported.
  virtual std::unique_ptr<AdvertUnit> createUnit(AdvertKind kind, const std::string& unitId, AdvertEvents events) = 0;
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

class Consent {
 public:
  virtual ~Consent() = default;
  virtual bool supported() const = 0;
  // Always answered: with false where the service is not supported.
  virtual void update(std::function<void(bool ok)> done) = 0;
  virtual ConsentStatus status() const = 0;
  virtual bool formAvailable() const = 0;
  virtual void loadForm(std::function<void(bool ok)> done) = 0;
  virtual void showForm(std::function<void()> onDismissed) = 0;
};

}  // namespace quorrel
