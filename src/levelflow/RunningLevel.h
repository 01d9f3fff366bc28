// One hosted level, from its hand-over until it is left. It is the shell to the level, and the level to the shell.
// While it runs, its record is written to its band every few seconds when it has changed, so that a game lost to a
// crash or a killed process loses those seconds only, not all since it was last left.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/Lifetime.h"
#include "levelflow/FlowContext.h"
#include "runtime/LevelHost.h"
#include "runtime/LevelRoot.h"
#include "ui/HostedLevel.h"

namespace quorrel {

class RunningLevel final : public HostedLevel, public LevelHost {
 public:
  struct Endings {
    std::function<void()> escaped;
    std::function<void()> leave;
  };

  // How often a changed record is written while the level runs.
  static constexpr int kCheckpointInterval = 5000;

  RunningLevel(FlowContext& flow, std::unique_ptr<LevelRoot> root, int number, Endings endings);

  int number() const { return number_; }
  LevelRoot& root() const { return *root_; }

  const std::string& view() const override { return root_->view(); }
  void setVisible(bool visible) override { root_->clip()->setVisible(visible); }
  void getAccess() override { root_->getAccess(*this); }
  void pause() override { root_->pause(); }
  void resume() override { root_->resume(); }
  void store() override { storeData1(root_->record()); }
  void updateCoins() override { root_->updateCoins(); }
  void enableInput() override { root_->enableInput(); }
  bool backKey() override { return root_->backKey(); }
  void MainMenu() override { endings_.leave(); }

 private:
  LevelSaveRecord levelRecord() override { return slot_; }
  void storeData1(LevelSaveRecord record) override;
  void checkpoint();

  void shared_object(int) override { endings_.escaped(); }
  void main_langfun() override { flow_.hooks.main_langfun(); }
  void promofalsefun() override { flow_.services.newRelease.outerfalse(); }
  void rFun() override { flow_.services.links.RateMe(); }
  void titlesStore() override { flow_.services.links.titlesStorePage(); }
  ClipPtr getClass(std::string_view name) override { return flow_.shell.classes.getClass(name); }

  void playsound(std::string_view name) override { sounds_.playsound(name); }
  void gamesound(std::string_view name, std::shared_ptr<const std::string> ogg, int times) override {
    sounds_.playOwn(std::move(ogg), times, name);
  }
  void levelsound1() override { sounds_.levelsound1(); }
  void soundoff() override { sounds_.soundoff(); }
  void mutefun() override { sounds_.mutefun(); }
  void mutefun1() override { sounds_.mutefun1(); }
  bool effectsOn() const override { return sounds_.effectsOn(); }
  bool musicOn() const override { return sounds_.musicOn(); }

  int totalCoins() const override { return economy_.coins.totalCoins(); }
  Prices prices() const override { return kPrices; }
  bool hintsUnlimited() const override { return flow_.shell.record.flag("ULhint_var1"); }
  bool skipsUnlimited() const override { return flow_.shell.record.flag("ULskip_var1"); }
  void shopfun() override { economy_.shopfun(); }
  bool progressRewardClaimed(int level) const override { return flow_.shell.record.lists("ArrProgress_reward", level); }

  void hintPressed() override { economy_.hints.hintPressed(); }
  bool hintListed(int id, int kind) const override { return economy_.hints.hintListed(id, kind); }
  void listSceneHint(int id) override { economy_.hints.listSceneHint(id); }
  void deductHint1PuzzleCoins(Paid paid, int id, int kind) override;
  bool chargeRollUnasked() override { return economy_.hints.chargeRollUnasked(); }
  void deductHintPuzzleCoins(Paid paid) override { economy_.hints.deductHintPuzzleCoins(std::move(paid)); }
  void deductSkipPuzzleCoins(Paid paid) override { economy_.skips.deductSkipPuzzleCoins(std::move(paid)); }
  void deductvideoPuzzleCoins(int video, const std::string& link) override;
  void deductWalkthroughCoins(const std::string& link) override;
  bool walkthroughBought() const override { return economy_.walkthroughs.bought(flow_.shell.ssst); }
  // The address that a walkthrough or solution link of this level opens, in the player's language.
  std::string pageOf(const std::string& link) const;

  FlowContext& flow_;
  Sounds& sounds_;
  Economy& economy_;
  int number_;
  Endings endings_;
  LevelSaveRecord slot_;
  std::unique_ptr<LevelRoot> root_;
  std::string written_;  // the record as last written, without its running clock
  Lifetime lifetime_;
};

}  // namespace quorrel
