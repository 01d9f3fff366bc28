// The coins for having installed the update that the notice announced. They are offered on the catalogue, once.
#pragma once

#include "economy/CoinBalance.h"
#include "services/FilePanel.h"
#include "services/UpdateNotice.h"

namespace quorrel {

class UpdateReward {
 public:
  UpdateReward(ShellContext& shell, CoinBalance& coins, UpdateNotice& update);

 private:
  FilePanel panel_;
};

}  // namespace quorrel
