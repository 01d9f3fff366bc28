// The driver's side that speaks text and JSON: its command lines, and its reports.
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "drive/Driver.h"
#include "drive/Layout.h"
#include "drive/Locator.h"
#include "drive/Script.h"
#include "runtime/LevelClip.h"
#include "runtime/LevelRoot.h"
#include "storage/ProgressRecord.h"

namespace quorrel {
namespace {

// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(text) {}

  bool empty() const { return rest_.empty(); }

  // Takes the next word and the blanks after it, so the following call starts on a word: "use 3
  // door" gives "use" and leaves "3 door". After the last word, the minimum turns npos into the
  // full length, and nothing is left.
  std::string word() {
    if (empty()) throw DriveError("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t", word.size()), rest_.size()));
    return std::string(word);
  }

  std::string rest() {
    if (empty()) throw DriveError("an argument is missing");
    return std::string(std::exchange(rest_, {}));
  }

  template <typename Number>
  Number number() {
    const std::string text = word();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars may stop early and accepts "inf" and "nan", hence three checks. "12x" leaves text
    // over, as does "3.5" for an int; a value too large for Number sets the error, and so does
    // "-5" for an unsigned one.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
      throw DriveError("'" + text + "' is not a number");
    }
    return value;
  }

  // "X Y", or a path, which `locate` turns into a point.
  template <typename Locate>
  Point place(Stage& stage, Locate locate) {
    // A blank in what is left means two numbers, so "120 80" is a point and "desk.key" a path.
    // With nothing left, `word` throws.
    if (rest_.find_first_of(" \t") == std::string_view::npos) return locate(requireVisible(stage, word()));
    // Braces fix the order of evaluation from left to right, so X is read before Y.
    return {number<double>(), number<double>()};
  }

 private:
  std::string_view rest_;
};

Driver::Opening readOpening(Arguments& arguments) {
  if (arguments.empty()) return Driver::Opening::Title;
  const std::string word = arguments.word();
  if (word != "new" && word != "continue") throw DriveError("expected 'new' or 'continue', not '" + word + "'");
  return word == "new" ? Driver::Opening::New : Driver::Opening::Continue;
}

// A command is read whole before any of it is done.
using Action = std::function<void()>;

// Reads the arguments and finds the points now, but leaves the deed to the returned function, so a
// bad argument throws before the game is touched. The function refers to `driver`, which must
// outlive it.
Action readAction(Driver& driver, const std::string& name, Arguments& arguments) {
  static const std::map<std::string, void (Driver::*)()> kPlain{{"settle", &Driver::settle},
                                                                {"back", &Driver::back},
                                                                {"background", &Driver::background},
                                                                {"foreground", &Driver::foreground},
                                                                {"restart", &Driver::restart}};
  if (const auto plain = kPlain.find(name); plain != kPlain.end()) return std::bind_front(plain->second, &driver);

  // Where a finger comes down, the point must reach the object; for a move, a release or the end
  // of a drag, a point on it will do.
  const auto reached = [&] { return arguments.place(driver.stage(), requirePointReaching); };
  const auto inSight = [&] { return arguments.place(driver.stage(), requirePointOn); };
  // A lambda, because `tap` is overloaded and `&Driver::tap` alone would not say which one is
  // meant; `use` needs the same.
  if (name == "tap") return [&driver, point = reached()] { driver.tap(point); };
  if (name == "press") return std::bind_front(&Driver::press, &driver, reached());
  if (name == "move") return std::bind_front(&Driver::move, &driver, inSight());
  if (name == "release") return std::bind_front(&Driver::release, &driver, inSight());
  if (name == "examine") return std::bind_front(&Driver::examine, &driver, arguments.number<int>());
  if (name == "expect") return std::bind_front(&Driver::expect, &driver, arguments.rest());
  if (name == "wait") return std::bind_front(&Driver::wait, &driver, arguments.number<unsigned>());
  if (name != "open" && name != "use") throw DriveError("unknown command '" + name + "'");
  // Read in its own statement: the order in which a call's arguments are evaluated is not fixed,
  // and the number comes before the opening or the point.
  const int number = arguments.number<int>();
  if (name == "open") return std::bind_front(&Driver::open, &driver, number, readOpening(arguments));
  return [&driver, number, to = inSight()] { driver.use(number, to); };
}

// Keeps one decimal: 12.36 becomes 12.4, and a half goes away from zero, so 0.25 becomes 0.3.
double rounded(double value) {
  return std::round(value * 10) / 10;
}

}  // namespace

Json Driver::run(std::string_view line) {
  Arguments arguments(commandOf(line));
  Json answer = Json::object();
  if (arguments.empty()) return answer;
  const std::string name = arguments.word();
  const bool reports = name == "state" || name == "tree" || name == "layout";
  Action action;
  if (reports) {
    // Captures locals by reference, which holds only because the action runs before this function
    // returns.
    action = [&] { answer = name == "state" ? state() : name == "tree" ? tree() : layout(); };
  } else if (name == "shot") {
    action = [&, file = arguments.rest()] { shot(file); };
  } else {
    action = readAction(*this, name, arguments);
  }
  // Has to stand between reading and doing: "settle now" throws here, before any time has passed.
  if (!arguments.empty()) throw DriveError("unexpected '" + arguments.rest() + "'");
  action();
  return answer;
}

// The answers are dropped, yet a `state` in a script still marks the sounds as reported, so a
// later one leaves them out.
void Driver::runScript(std::string_view script) {
  forEachCommand(script, [this](std::string_view command) { run(command); });
}

Json Driver::state() {
  // These values stand while no level is hosted. Listing the sounds also moves the mark kept by
  // `soundsSinceAsked`, so a second call at once reports none.
  Json state{{"screen", shell().screen()},
             {"level", shell().ssst()},
             {"view", nullptr},
             {"input", true},
             {"coins", shell().coins()},
             {"items", Json::array()},
             {"record", nullptr},
             {"hint", nullptr},
             {"progress", shell().record().toJson()},
             {"sounds", soundsSinceAsked()},
             {"music", recording().music}};
  if (const LevelRoot* root = shell().level()) {
    state["view"] = root->view();
    state["input"] = level().inputOn();
    state["items"] = level().items();
    state["hint"] = level().hintShowing();
    if (const LevelSaveRecord record = root->record()) state["record"] = *record;
  }
  return state;
}

Json Driver::layout() {
  Json findings = Json::array();
  for (const LayoutFinding& finding : layoutFindings(*this)) findings.push_back(finding.text());
  // nlohmann turns a list of pairs that each start with a string into an object, so this is an
  // object with one key, not a nested array.
  return {{"findings", std::move(findings)}};
}

Json Driver::tree() {
  Json objects = Json::array();
  for (Clip* clip : visibleObjects(stage())) {
    const Rect box = clip->bounds();
    objects.push_back({{"path", clip->path()},
                       {"state", clip->state()},
                       {"label", clip->label()},
                       {"bounds", {rounded(box.x), rounded(box.y), rounded(box.w), rounded(box.h)}},
                       {"touchable", pointReaching(*clip).has_value()},
                       {"text", clip->text()}});
  }
  return {{"objects", std::move(objects)}};
}

}  // namespace quorrel
