#include "runtime/LevelClip.h"

#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorrel {
namespace {

constexpr int kSetUpTime = 5;
constexpr int kMostStepsAnEvent = 2000, kDeepestSteps = 60, kMostRefreshes = 20, kMostDelays = 32;
constexpr double kTapSlop = 12;  // how far a finger may move and still tap
constexpr std::string_view kMissedTaps = "level missed taps";

}  // namespace

LevelClip::LevelClip(Stage& onStage, Clip& parent, LvxFilePtr levelFile, int levelNumber)
    : stage(onStage),
      file(std::move(levelFile)),
      sharedDocument_(LevelDocument::of(file)),
      document(*sharedDocument_),
      number(levelNumber),
      clip(parent.add(stage.make("gameMc"))),
      viewLayer_(clip.add(stage.make())),
      interface(clip.add(make("Interface"))),
      state(document),
      views(*this, viewLayer_, interface["overViews"]),
      inventory(*this),
      itemUse(*this),
      hints(*this),
      clock(*this),
      meter(*this),
      controls(*this),
      title(*this),
      clues(*this) {
  interface.hide();
  listenForMissedTaps(parent);
}

LevelClip::~LevelClip() {
  if (Clip* holder = clip.parent()) {
    holder->off(Touch::Press, kMissedTaps);
    holder->off(Touch::Release, kMissedTaps);
  }
}

// What a view shows of another close-up's object takes no touch of its own; a tap on it that nothing else takes
// reaches only the level's holder, which keeps touches from the shell, and leads into that close-up.
void LevelClip::listenForMissedTaps(Clip& holder) {
  const auto missed = [this, &holder](const TouchEvent& touch) {
    return touch.target == &holder && playing() && clip.shown() && clip.inputEnabled();
  };
  holder.listen(Touch::Press, lifetime_.guard([this, missed, &holder](const TouchEvent& touch) {
    if (playing()) controls.pressed();
    missedPress_ = missed(touch) ? std::optional(touch.position) : std::nullopt;
    // A touch on the close button while what was done in the inner view still plays is not lost: the view closes
    // as soon as all is at rest.
    const Clip& close = interface["closeBtn"];
    if (touch.target == &holder && playing() && views.examined() && !clip.inputEnabled() && close.shown() &&
        close.bounds().contains(touch.position)) {
      closeAtRest_ = true;
    }
  }),
                kMissedTaps);
  holder.listen(Touch::Release, lifetime_.guard([this, missed](const TouchEvent& touch) {
    const std::optional<Point> pressed = std::exchange(missedPress_, std::nullopt);
    if (!pressed || !missed(touch) ||
        std::hypot(pressed->x - touch.position.x, pressed->y - touch.position.y) > kTapSlop)
      return;
    handle([&] { views.followCopyAt(touch.position); });
  }),
                kMissedTaps);
}

ClipPtr LevelClip::make(std::string_view className, std::string name) const {
  return stage.make(file, className, std::move(name));
}

Clip* LevelClip::find(std::string_view path) const {
  if (Clip* found = views.find(path)) return found;
  if (Clip* found = interface.find(path)) return found;
  return shellElement(path);
}

// Beside the views and the interface, the newest first.
Clip* LevelClip::shellElement(std::string_view path) const {
  const std::size_t dot = path.find('.');
  const std::string_view name = path.substr(0, dot);
  if (!isShellElement(name)) return nullptr;
  const auto& children = clip.children();
  const auto element =
      std::find_if(children.rbegin(), children.rend(), [&](const ClipPtr& c) { return c->name() == name; });
  if (element == children.rend()) return nullptr;
  return dot == std::string_view::npos ? element->get() : (*element)->find(path.substr(dot + 1));
}

void LevelClip::call(LevelHost& host) {
  const bool first = std::exchange(host_, &host) == nullptr;
  handle([&] {
    if (first) views.show("start");
    if (!views.is("start")) return;
    state.bind(host.levelRecord());
    title.offerContinue();
  });
}

void LevelClip::setUp() {
  views.leave();
  stage.after(kSetUpTime, play_, event([this] { startgame(); }));
}

void LevelClip::startgame() {
  phase_ = Phase::Playing;
  inBackground_ = false;
  state.clearUnsaved();
  state.startPlay();
  interface.show();
  controls.startPlay();
  hints.startPlay();
  clock.startPlay();
  inventory.startPlay();
  meter.startPlay();
  host().levelsound1();
  views.showOverViews();
  run(Hook::Setup);
  if (!views.current()) views.show(state.currentlabel());
}

void LevelClip::stopPlay() {
  if (phase_ != Phase::Playing) return;
  phase_ = Phase::Ending;
  host().soundoff();
  clock.stop();
  itemUse.cancel();
}

void LevelClip::endPlay() {
  phase_ = Phase::Outside;
  play_.renew();
  clock.stop();
  views.removeOverViews();
  interface.hide();
}

void LevelClip::pause() {
  if (!started()) return;
  inBackground_ = true;
  host().soundoff();
  clock.setPaused(true);
  clock.stop();
  itemUse.cancel();
}

// What waited for play to go on, as an item that an inner view hands over once a stage ends in the background,
// happens now.
void LevelClip::resume() {
  if (!std::exchange(inBackground_, false) || !started()) return;
  handle([this] {
    controls.soundreset();
    if (playing()) clock.run();
  });
}

void LevelClip::clearRecord() {
  state.resets();
  host().storeData1(state.record());
}

void LevelClip::handle(const std::function<void()>& action) {
  const bool outermost = depth_++ == 0;
  if (outermost) {
    stepsLeft_ = kMostStepsAnEvent;
    views.forgetLeft();
  }
  action();
  if (outermost) settle();
  --depth_;
}

void LevelClip::settle() {
  for (int round = 0; round < kMostRefreshes; ++round) {
    const unsigned revision = state.revision();
    for (const auto& [flag, condition] : document.derived) {
      if (started() && !state.get(flag) && condition(*this)) state.set(flag, 1);
    }
    // What follows the game as a whole, as a guide's step, once the flags of the event are set.
    if (playing()) run(Hook::Settled);
    views.refresh();
    handOverMade();
    // A clue that the view at rest shows to be read counts as seen, wherever that is.
    if (atRest()) clues.look();
    if (state.revision() == revision) break;
  }
  inventory.refreshPictures();
  const bool on = !started() || (inputSwitch_ && !views.busy() && !inventory.busy() && !hints.busy());
  if (!on) itemUse.cancel();
  clip.setInputEnabled(on);
  if (on && std::exchange(closeAtRest_, false) && views.examined()) {
    stage.after(1, play_, event([this] { views.close(); }));
  }
}

bool LevelClip::atRest() const {
  return playing() && inputSwitch_ && !views.busy() && !inventory.busy() && !hints.busy();
}

// An inner view already shows its item large, so an item that it comes to offer, such as what two items make
// together, would not read as something to take: once all is at rest it goes to the strip by itself.
void LevelClip::handOverMade() {
  if (!playing() || !views.examined() || views.busy() || inventory.busy()) return;
  for (const auto& object : views.scenes().front()->objects.objects()) {
    if (object->handOver()) return;
  }
}

void LevelClip::onTouch(Clip& target, Touch kind, std::function<void(const TouchEvent&)> action) {
  target.on(kind, lifetime_.guard(
                      [this, action = std::move(action)](const TouchEvent& touch) { handle([&] { action(touch); }); }));
}

std::function<void()> LevelClip::event(std::function<void()> action) {
  return lifetime_.guard([this, action = std::move(action)] { handle(action); });
}

void LevelClip::on(Clip& target, Touch kind, std::function<void()> action) {
  target.on(kind, [handler = event(std::move(action))](const TouchEvent&) { handler(); });
}

LevelHost::Paid LevelClip::whenPaid(std::function<void()> action) {
  return play_.guard([this, action = std::move(action)](bool paid) {
    handle([&] {
      if (paid) action();
      if (paid) host().storeData1(state.record());
      controls.updateCoins();
    });
  });
}

void LevelClip::spend(const std::function<void()>& step) {
  if (stepsLeft_ <= 0 || depth_ > kDeepestSteps) return;
  --stepsLeft_;
  ++depth_;
  step();
  --depth_;
}

void LevelClip::run(const Steps& steps) {
  for (const Step& step : steps) spend([&] { step(*this); });
}

void LevelClip::runAfter(int delay, const Lifetime& owner, std::shared_ptr<const Steps> steps) {
  if (delays_.use_count() > kMostDelays) return;
  stage.after(delay, owner, event([this, steps = std::move(steps), pending = delays_] { run(*steps); }));
}

bool LevelClip::holds(std::string_view condition) {
  const Json line = condition;
  return readCondition(Field(line, ""), Names(*file, document))(*this);
}

Json LevelClip::hintShowing() const {
  const Hint hint = hints.showing();
  if (hint.kind == HintKind::None || !started()) return nullptr;
  const auto name = std::ranges::find(kHintKindNames, hint.kind, &std::pair<HintKind, std::string_view>::first)->second;
  return {{"kind", name}, {"target", hint.path}, {"item", hint.item ? Json(hint.item) : Json()}};
}

}  // namespace quorrel
