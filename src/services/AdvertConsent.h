// The consent step of the launch, which must end before any advert is asked for, and the ways to open its form again.
#pragma once

#include <functional>

#include "ui/ShellContext.h"

namespace quorrel {

class AdvertConsent {
 public:
  // `createUnits` is called at most once.
  AdvertConsent(ShellContext& shell, std::function<void()> createUnits);

  // Opens the form again.
  void ShowFun();
  // Says that no video could be loaded, and leads to the form.
  Panel& notice() { return notice_; }

 private:
  void onUpdated(bool ok);
  void openForm();
  void adintialize();

  ShellContext& shell_;
  std::function<void()> createUnits_;
  Panel notice_;
  Panel waiting_;
  Lifetime lifetime_;
  Lifetime formLoad_;
};

}  // namespace quorrel
