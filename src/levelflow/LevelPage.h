// The screen between the catalogue and a level. After any advert that is due, it takes the level's file from the
// package, from its stored copy or from the server, and hands over a level that has passed every check.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "levelflow/FlowContext.h"
#include "levelflow/LoadingDisplay.h"
#include "levelflow/StoredLevels.h"
#include "runtime/LevelRoot.h"

namespace quorrel {

class LevelPage {
 public:
  using HandOver = std::function<void(std::unique_ptr<LevelRoot> root, int level)>;

  // Shown like the codes of HttpsError, after which they are numbered.
  enum Failure : int { kNotALevel = 20, kNotStored = 21 };

  LevelPage(FlowContext& flow, StoredLevels& stored, HandOver handOver);

 private:
  enum class Keep { No, Yes };

  void enter();
  void homebtn_fun();
  void endVisit();

  void CheckFileValidate();
  void loadPackaged();
  void loadStoredCopy();
  void fetch(Keep keep);
  void takeFetched(const std::string& bytes, Keep keep);
  void fail(int code, Keep keepOnRetry);

  std::unique_ptr<LevelRoot> makeLevel(std::optional<std::string> bytes) const;
  void markStarted();
  void finish(std::unique_ptr<LevelRoot> root);

  FlowContext& flow_;
  ShellContext& shell_;
  StoredLevels& stored_;
  HandOver handOver_;
  LoadingDisplay display_;
  int level_ = 0;
  Lifetime visit_;
  std::unique_ptr<Transfer> transfer_;
  bool downloadedThisRun_ = false;
};

}  // namespace quorrel
