// All that a level knows of the shell that hosts it.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "display/Clip.h"
#include "storage/LevelSaveRecord.h"

namespace quorrel {

// What the shell puts, hidden, into a level's clip, and the level's steps and conditions may name: `More`, which an
// escape leaves there. Nothing of the shell shows them; their states are the level's to set.
inline constexpr std::string_view kShellElements[] = {"More"};

inline bool isShellElement(std::string_view name) {
  return std::ranges::find(kShellElements, name) != std::end(kShellElements);
}

class LevelHost {
 public:
  // Called with true once the coins are spent, with false when the player declines.
  using Paid = std::function<void(bool)>;

  struct Prices {
    int hint, skip, video, walkthrough;
  };

  virtual ~LevelHost() = default;

  // The record in the shell's slot for this level; an empty one when none is stored.
  virtual LevelSaveRecord levelRecord() = 0;
  // Makes `record` the slot and the band entry, and writes the band file.
  virtual void storeData1(LevelSaveRecord record) = 0;

  virtual void shared_object(int level) = 0;  // the level has been escaped
  virtual void MainMenu() = 0;                // leave for the catalogue; may destroy the level
  virtual void main_langfun() = 0;            // open the language chooser over the level
  virtual void promofalsefun() = 0;           // hide the new-release group
  virtual void rFun() = 0;                    // rate the app
  virtual void titlesStore() = 0;             // the store's page of the maker's titles, in the browser
  // An instance of a class of the shell or its panel files, or null.
  virtual ClipPtr getClass(std::string_view name) = 0;

  // Sound. Effects play only while they are switched on.
  virtual void playsound(std::string_view name) = 0;
  // A level's own, at full volume, with the name that the level gives it.
  virtual void gamesound(std::string_view name, std::shared_ptr<const std::string> ogg, int times) = 0;
  virtual void levelsound1() = 0;  // start or stop the level music, by the setting
  virtual void soundoff() = 0;     // stop every sound
  virtual void mutefun() = 0;      // switch the effects
  virtual void mutefun1() = 0;     // switch the music
  virtual bool effectsOn() const = 0;
  virtual bool musicOn() const = 0;

  // Coins.
  virtual int totalCoins() const = 0;
  virtual Prices prices() const = 0;
  virtual bool hintsUnlimited() const = 0;  // ULhint_var1
  virtual bool skipsUnlimited() const = 0;  // ULskip_var1
  virtual void shopfun() = 0;               // open the earn panel
  // Whether the shell's list of claimed progress rewards, ArrProgress_reward, holds that level.
  virtual bool progressRewardClaimed(int level) const = 0;

  // Hints. Kind 0 is a scene hint, listed in SarrShownHint; every other kind is listed in ZSarrShownHint.
  virtual void hintPressed() = 0;  // clears `hintvar`
  virtual bool hintListed(int id, int kind) const = 0;
  virtual void listSceneHint(int id) = 0;
  virtual void deductHint1PuzzleCoins(Paid paid, int id, int kind) = 0;

  // Rolls. Takes and stores the price without a panel if the player chose not to be asked and can afford it.
  virtual bool chargeRollUnasked() = 0;
  virtual void deductHintPuzzleCoins(Paid paid) = 0;

  virtual void deductSkipPuzzleCoins(Paid paid) = 0;
  // Both note the link in the shell's table, and open the panel that sells it.
  virtual void deductvideoPuzzleCoins(int video, const std::string& link) = 0;
  virtual void deductWalkthroughCoins(const std::string& link) = 0;
  // Once bought, a walkthrough opens free, and its button shows no price.
  virtual bool walkthroughBought() const = 0;
};

}  // namespace quorrel
