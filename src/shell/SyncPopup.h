// Shows the cloud's progress beside this device's, and has the player choose one and confirm it.
#pragma once

#include <functional>

#include "storage/CloudListener.h"
#include "ui/Panel.h"

namespace quorrel {

class SyncPopup {
 public:
  // The numbers are the states of the confirming question.
  enum class Choice { Device = 1, Cloud = 2 };

  SyncPopup(ShellContext& shell, std::function<void(Choice)> onChosen);

  void show(CloudListener::Occasion occasion, const CloudComparison& figures);

 private:
  void askToConfirm(Choice choice);

  ShellContext& shell_;
  Panel panel_;
  Choice choice_ = Choice::Device;
};

}  // namespace quorrel
