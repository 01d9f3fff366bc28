// What a level's rules can still give from some state of a game: the flags that can still be set or cleared, the items
// that can still be held, the views that can still be entered, and whether "cong" can still be reached.
//
// It is worked out over the document alone, as a closure over its rules, and errs only one way: whatever the game can
// still come to, it counts as possible; so what it calls lost is lost for good. Each condition is asked only whether it
// can come out true and whether it can come out false, term by term, and what a document cannot say (the pose of a
// clip, what is being dragged, the hint shown) can come out either way. A rule counts once its view can be entered, its
// item held and its condition come true: the steps of views, objects, uses, puzzles and hooks, and those of a stage's
// way while that stage can still be played rather than jumped to its end. Bought help is no way out: a puzzle that
// only a skip can still solve leaves the player stuck unless they pay.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "display/LvxFile.h"
#include "platform/Json.h"

namespace quorrel {

class Reachability {
 public:
  // Reads the runtime's section of a packed level, which LevelDocument has already checked, and the ways between its
  // views that the drawings of `file` hold: a clip named after a view, or a copy of a prop that another view works.
  Reachability(const LvxFile& file, const Json& level);
  ~Reachability();
  Reachability(const Reachability&) = delete;

  // Where a game stands.
  struct Start {
    std::map<std::string, int, std::less<>> flags;  // those not given are 0
    std::set<int> held;
    std::set<std::string> shown;  // the views shown now, the one under an inner view among them
    // Objects ("view/object") whose stages may still play though their conditions hold already: seen waiting, or
    // waiting in a view that is shown. The views shown count so anyway.
    std::set<std::string> waiting;
    // Flags that no rule may change from where they stand, to ask what a game that never sets them can come to.
    std::set<std::string, std::less<>> pinned;
    // Of a game in which no clue has been read yet: the views that draw a clue to each lock ("view.object"), one of
    // which must be entered before the lock can be solved.
    std::map<std::string, std::set<std::string>> clues;
  };
  // A new game: every flag clear, nothing held, in the first view.
  Start newGame() const;

  struct Outcome {
    bool canBeTrue = false, canBeFalse = false;
  };

  class Had {
   public:
    bool canBeSet(const std::string& flag) const;
    bool canBeClear(const std::string& flag) const;
    bool canHold(int item) const { return anything || items.contains(item); }
    // Whether some rule that can come to pass takes the item from the strip: a `remove` step or a use that keeps
    // nothing.
    bool canLetGo(int item) const { return anything || letGo.contains(item); }
    bool canEnter(const std::string& view) const { return anything || views.contains(view); }
    bool reachesEnd() const { return end; }

    struct Values {
      bool zero = false, nonzero = false, changes = false;
      bool raised = false, lowered = false;  // by some rule, rather than as it stands at the start
      int now = 0;
    };
    std::map<std::string, Values, std::less<>> flags;
    std::set<int> items, letGo;
    std::set<std::string> views;
    bool end = false;
    bool anything = false;  // what is not listed can come out either way
  };
  Had reach(const Start& start) const;
  // Where nothing is known but that these flags are set, and the derived flags that follow from them.
  Had anythingBut(const std::set<std::string>& set) const;

  // A condition of the level's vocabulary, as the game could still find it from what `had` says.
  Outcome possible(const std::string& condition, const Had& had) const;
  // Whether it can come true for good after having been false: some term of it must then turn, by a rule that sets or
  // clears a flag, while the others hold, and no rule can turn that term back.
  bool canBecomeTrue(const std::string& condition, const Had& had) const;
  // The flags that it names.
  std::set<std::string> flagsIn(const std::string& condition) const;
  // The flags that some condition of the rules names, outside the rows of hints.
  std::set<std::string> flagsRead() const;
  // The items that some condition of the rules asks whether held (`held 4`), outside the rows of hints.
  std::set<int> itemsAsked() const;

  // The flags that mark a view's work done: every flag that its steps, objects, puzzles, skip and the uses into it
  // set, and those of the items that it offers or gives, but the flags of props that shut again.
  std::set<std::string> workOf(const std::string& view) const;
  // Of the items offered in a view, by number, the flag that taking each sets.
  std::map<int, std::string> offeredIn(const std::string& view) const;
  // The views that lead into a view by their arrows or drawings, and whether some step leads into it.
  struct Ways {
    std::set<std::string> from;
    bool byStep = false;
  };
  Ways waysInto(const std::string& view) const;
  // Whether a view has a way out of its own: a way back, an arrow, a drawing that leads into another view, or a step
  // of its own that enters one or returns.
  bool leadsOut(const std::string& view) const;
  // The flags that the steps of a view and of its objects set, but those of a puzzle's solving: not the flags that
  // play a prop's stages, the uses into it, nor the views that they lead on to.
  std::set<std::string> setsIn(const std::string& view) const;
  // The flag that a puzzle sets once solved, by "view.object"; empty if there is none such.
  std::string solvedFlag(const std::string& puzzle) const;
  // The flags that a puzzle's `live` and `needs` name, by "view.object".
  std::set<std::string> waitsOn(const std::string& puzzle) const;
  std::string itemFlag(int item) const;

  struct Rules;

 private:
  void workOf(const std::string& view, std::set<std::string>& work, std::set<std::string>& visited) const;

  std::unique_ptr<Rules> rules_;
};

}  // namespace quorrel
