/*
 * Builds the buttons with their prices and carries out a skip. A solved puzzle is left alone; one
 * already paid for, or any under unlimited skips, is solved at once; otherwise solving waits for
 * the payment.
 */
#include "runtime/hints/SkipPuzzleHook.h"

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

void skip(LevelClip& level, const SkipSpec& spec) {
  if (level.state.get(spec.solves)) return;
  const auto solve = [&level, &spec] {
    // The flag is set first, so that the steps run with the puzzle already solved.
    level.state.set(spec.solves, 1);
    level.run(spec.then);
  };
  if (level.host().skipsUnlimited() || level.state.get(spec.mark)) return solve();
  level.host().deductSkipPuzzleCoins(level.whenPaid([&level, &spec, solve] {
    // Remembers the payment apart from the solution: should `solves` be false again later,
    // skipping costs nothing.
    level.state.set(spec.mark, 1);
    solve();
  }));
}

}  // namespace

ClipPtr makeSkipPuzzleHook(LevelClip& level, const SkipSpec& spec, const Lifetime& lifetime) {
  const ClipPtr hook = level.stage.make();
  const auto addButton = [&](const char* className, const char* name, int price, std::function<void()> action) {
    Clip& button = hook->add(level.make(className, name + spec.suffix));
    button["jk.txt"].setText(std::to_string(price));
    button.onPress(lifetime.guard(level.event(std::move(action))));
  };
  addButton("SkipButton", "skip", level.host().prices().skip, [&level, &spec] { skip(level, spec); });
  if (spec.video > 0) {
    addButton("VideoButton", "video", level.host().prices().video,
              [&level, &spec] { level.host().deductvideoPuzzleCoins(spec.video, spec.link); });
  }
  return hook;
}

}  // namespace quorrel
