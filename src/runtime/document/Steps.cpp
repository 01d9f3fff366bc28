/*
 * Turns the lines of a level document into closures that act on a running LevelClip. readSteps
 * walks a list: a plain line goes through readStep and readVerb to the reader of its verb, and a
 * line that is a map becomes a branch or a delay around steps that readSteps reads in turn. The
 * names of lists, sayings and sounds are checked while reading, so a mistake fails at its place in
 * the document, whereas clips are looked up by path only when a step runs. An `else` joins the
 * step read just before it, so the order of lines matters.
 */
#include "runtime/document/Steps.h"

#include "runtime/LevelClip.h"

namespace quorrel {
namespace {

// Both ends are allowed: `after 10` and `after 60000` are read, `after 9` fails.
constexpr int kShortestDelay = 10, kLongestDelay = 60'000;

// A path that the view shown does not hold is passed over.
Step onClip(std::string path, std::function<void(Clip&)> action) {
  return [path = std::move(path), action = std::move(action)](LevelClip& level) {
    if (Clip* clip = level.find(path)) action(*clip);
  };
}

// `play door` alone calls Clip::play; `play door 3` plays from state 3 and `play door open` from a
// label. A word counts as a number only if all of it parses, so `3b` is looked up as a label.
Step readJump(Words& words, const Names& names, bool play) {
  const std::string path = names.path(words);
  if (play && words.done()) return onClip(path, &Clip::play);
  const auto jumpTo = [&](auto state) {
    return onClip(path, [state, play](Clip& clip) { play ? clip.playFrom(state) : clip.goTo(state); });
  };
  return parseNumber(words.peek()) ? jumpTo(words.number(1, kMostStates)) : jumpTo(names.label(words, path));
}

Step setFlags(std::vector<std::string> flags, int value) {
  return [flags = std::move(flags), value](LevelClip& level) {
    for (const std::string& flag : flags) level.state.set(flag, value);
  };
}

// A count left out means 1, so `set lamp` does the same as `set lamp 1`.
int numberOrOne(Words& words, int least, int most) {
  return words.done() ? 1 : words.number(least, most);
}

Step readSet(Words& words, const Names& names) {
  // Read in a statement of its own: the flags must be taken before the number, and C++ leaves open
  // in which order the arguments of a call are evaluated.
  std::vector<std::string> flags = names.as(FlagUse::Written).flags(words);
  return setFlags(std::move(flags), numberOrOne(words, -kLargestCount, kLargestCount));
}

Step readAdd(Words& words, const Names& names) {
  const std::string flag = names.as(FlagUse::Written).flag(words);
  // The old value is fetched when the step runs, so running it again adds again: with lamp at 2,
  // `add lamp 3` sets 5, then 8.
  return [flag, amount = numberOrOne(words, -kLargestCount, kLargestCount)](LevelClip& level) {
    level.state.set(flag, level.state.get(flag) + amount);
  };
}

Step readGameSound(Words& words, const Names& names) {
  const std::string name = words.take();
  if (!names.file().hasSound(name)) words.fail("unknown sound \"" + name + "\"");
  return [name, times = numberOrOne(words, 1, 5)](LevelClip& level) {
    level.host().gamesound(name, level.file->sound(name), times);
  };
}

Step readShellSound(Words& words, const Names&) {
  static constexpr std::string_view kOffered[] = {"arrowsnd", "itemcollect", "drawsmall", "drawlong", "dooropen",
                                                  "key",      "numbtn",      "tik",       "wrong",    "levelcomplete"};
  const std::string name = words.take();
  if (std::ranges::find(kOffered, name) == std::end(kOffered)) words.fail("unknown shell sound \"" + name + "\"");
  return [name](LevelClip& level) { level.host().playsound(name); };
}

// The rest of the line, which may be nothing.
Step readName(Words& words, const Names&) {
  std::string text;
  while (!words.done()) text += (text.empty() ? "" : " ") + words.take();
  return [text](LevelClip& level) { level.inventory.showText(text); };
}

Step readSay(Words& words, const Names& names) {
  const std::string name = words.take();
  const auto line = names.document().says.find(name);
  if (line == names.document().says.end()) words.fail("unknown line \"" + name + "\"");
  return [text = line->second](LevelClip& level) { level.controls.say(text); };
}

Step readDo(Words& words, const Names& names) {
  const std::string name = words.take();
  const auto list = names.document().lists.find(name);
  if (list == names.document().lists.end()) words.fail("unknown list \"" + name + "\"");
  // Holds a pointer into the document, not a copy, so the document must outlive the step and the
  // entry must not move. Steps put into the list after this line is read are run too, but the
  // entry itself must already exist.
  return [steps = &list->second](LevelClip& level) { level.run(*steps); };
}

// The method is a template argument so that each instance is a plain function, whose address fits
// Verb::read.
template <void (Inventory::*action)(int)>
Step readItemStep(Words& words, const Names& names) {
  return [item = names.item(words)](LevelClip& level) { (level.inventory.*action)(item); };
}

template <void (Clip::*action)()>
Step readClipStep(Words& words, const Names& names) {
  return onClip(names.path(words), action);
}

struct Verb {
  std::string_view phrase;
  Step (*read)(Words&, const Names&);
};

// Steps that are a fixed phrase.
const std::pair<std::string_view, void (*)(LevelClip&)> kPhrases[] = {
    {"input on", [](LevelClip& level) { level.switchInput(true); }},
    {"input off", [](LevelClip& level) { level.switchInput(false); }},
    {"clear hints", [](LevelClip& level) { level.hints.clear(); }},
    {"ask hint", [](LevelClip& level) { level.hints.ask(); }},
    {"mark way out", [](LevelClip& level) { level.hints.markWayOut(); }},
    {"mark saved", [](LevelClip& level) { level.state.markSaved(); }},
    {"close item", [](LevelClip& level) { level.views.closeItem(); }},
    {"return", [](LevelClip& level) { level.views.show(level.state.currentlabel()); }},
    {"stop play", [](LevelClip& level) { level.stopPlay(); }},
};

// A longer phrase stands before one that it begins with.
const Verb kVerbs[] = {
    {"set", readSet},
    {"clear", [](Words& w, const Names& n) { return setFlags(n.as(FlagUse::Written).flags(w), 0); }},
    {"add", readAdd},
    {"give", readItemStep<&Inventory::give>},
    {"remove", readItemStep<&Inventory::remove>},
    {"hide item", readItemStep<&Inventory::hide>},
    {"name", readName},
    {"show item", readItemStep<&Inventory::show>},
    {"play", [](Words& w, const Names& n) { return readJump(w, n, true); }},
    {"goto", [](Words& w, const Names& n) { return readJump(w, n, false); }},
    {"next", [](Words& w, const Names& n) { return onClip(n.path(w), [](Clip& c) { c.goTo(c.state() + 1); }); }},
    {"stop", readClipStep<&Clip::stop>},
    {"show", readClipStep<&Clip::show>},
    {"hide", readClipStep<&Clip::hide>},
    {"reset",
     [](Words& w, const Names& n) -> Step {
       return [path = n.path(w)](LevelClip& level) { level.views.resetObject(level.find(path)); };
     }},
    {"view",
     [](Words& w, const Names& n) -> Step { return [view = n.view(w)](LevelClip& level) { level.views.show(view); }; }},
    {"meter",
     [](Words& w, const Names&) -> Step {
       return [value = w.number(0, 100)](LevelClip& level) { level.meter.show(value); };
     }},
    {"sound", readShellSound},
    {"gamesound", readGameSound},
    {"say", readSay},
    {"do", readDo},
};

Step readVerb(Words& words, const Names& names) {
  // Fixed phrases go first: `stop play` and `clear hints` begin with verbs of the table below,
  // which would otherwise take `play` for a path and `hints` for a flag.
  for (const auto& [phrase, action] : kPhrases) {
    if (words.accept(phrase)) return action;
  }
  for (const Verb& verb : kVerbs) {
    if (words.accept(verb.phrase)) return verb.read(words, names);
  }
  // On an empty line take() fails first, with its own message.
  words.fail("unknown step \"" + words.take() + "\"");
}

Step readDelay(Words& head, Steps body) {
  const bool surely = head.accept("surely");
  head.expect("after");
  const int delay = head.number(kShortestDelay, kLongestDelay);
  head.end();
  // The step may run several times, so the body is handed over as a shared pointer and each wait
  // can hold the same steps without copying them. Which lifetime bounds the wait is asked for when
  // the step runs, not when it is read.
  return [delay, surely, body = std::make_shared<const Steps>(std::move(body))](LevelClip& level) {
    level.runAfter(delay, surely ? level.playLifetime() : level.views.lifetime(), body);
  };
}

// An `if` with the `else if`s and the `else` that follow it.
struct Choice {
  // In document order; only the first that holds is run. An empty Condition stands for a plain
  // `else` and holds without being called.
  std::vector<std::pair<Condition, Steps>> branches;

  void operator()(LevelClip& level) const {
    for (const auto& [condition, steps] : branches) {
      if (!condition || condition(level)) return level.run(steps);
    }
  }
};

}  // namespace

Step readStep(Words& words, const Names& names) {
  Step step = readVerb(words, names);
  // Refuses leftover words, also after a fixed phrase, as in `return now`.
  words.end();
  return step;
}

// The caller must set `*soundsOnly` to true beforehand, as it is only ever cleared here. The test
// goes by the first word, so a `do` clears it even if its list holds nothing but sounds.
Steps readSteps(const Field& field, const Names& names, bool* soundsOnly) {
  Steps steps;
  for (const Field& line : field.list()) {
    if (!line.isMap()) {
      Words words(line);
      if (soundsOnly && words.peek() != "sound" && words.peek() != "gamesound") *soundsOnly = false;
      steps.push_back(readStep(words, names));
      continue;
    }
    const auto entries = line.entries();
    if (entries.size() != 1) line.fail("one \"if\", \"else\" or \"after\" is expected here");
    Words head(entries.front().first, line);
    // A condition only reads, and a delay only waits.
    Steps body = readSteps(entries.front().second, names, soundsOnly);
    if (head.accept("if")) {
      steps.push_back(Choice{{{readCondition(head, names), std::move(body)}}});
    } else if (head.accept("else")) {
      // Null unless the last step is a Choice, so a step between an `if` and its `else` is an
      // error. `if a`, `else if b` and `else` in a row make one step with three branches.
      Choice* choice = steps.empty() ? nullptr : steps.back().target<Choice>();
      if (!choice) line.fail("\"else\" follows no \"if\"");
      choice->branches.emplace_back(head.accept("if") ? readCondition(head, names) : Condition(), std::move(body));
      head.end();
    } else {
      // Whatever is neither `if` nor `else` lands here, and readDelay refuses it unless it says
      // `after`.
      steps.push_back(readDelay(head, std::move(body)));
    }
  }
  return steps;
}

}  // namespace quorrel
