/*
 * Parses a level's JSON once into trees of conditions and lists of effects, then answers what a
 * game can still come to. The constructor builds the rules and adds the views that each drawing
 * leads into; after that they are only read. A Closure takes a starting state and adds whatever a
 * rule can yield until a pass adds nothing, and evaluate judges conditions against the result.
 * Queries such as workOf and waysInto walk the same rules without a state, so they tell what the
 * level holds and not what can happen. What cannot be decided counts as both true and false.
 */
#include "runtime/document/Reachability.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "runtime/document/Words.h"

namespace quorrel {

namespace {

// A condition as a tree, for asking what it can still come out as.
struct Cond {
  // `value` is the number compared with, the item of Held, or 1 and 0 for a Const that is true or
  // false. A Cond built with no arguments is Unknown, which evaluate lets come out either way.
  enum Kind { Flag, Compare, Not, And, Or, Held, View, Const, Unknown } kind = Unknown;
  std::string name, op;
  int value = 0;
  std::vector<Cond> parts;
};

// Declared ahead because Effects and Branch hold each other: the vector may name the type while it
// is incomplete, but Branch needs Effects whole.
struct Branch;

// What steps can do that matters here: set, clear or count flags, give items, enter views, run lists.
struct Effects {
  // Any is for a count that may end at zero or elsewhere, so Closure treats it as both of the
  // others at once.
  enum Write { Nonzero, Zero, Any };
  std::vector<std::pair<std::string, Write>> writes;
  std::vector<int> gives, removes;
  std::vector<std::string> views, lists;
  std::vector<Branch> branches;  // each taken if its condition can come true
  bool returns = false;          // `return`, to the last room or close-up
};

struct Branch {
  Cond condition;
  Effects body;
};

// One stretch of an object's animation, states `from` to `to`, played once `done` holds. If `flag`
// is not empty, `done` is just the test of that flag, and touching the object is what sets it.
struct Stage {
  Cond done;
  std::string flag, played;
  int from = 0, to = 0;
  bool replays = false;
  Effects then, touched;
  std::vector<int> offers;
};

struct ObjectRule {
  std::string name;
  bool toggles = false;
  std::vector<Stage> stages;
  Effects always;                  // the steps of its touches and presses, and of states on no stage's way
  std::map<int, Effects> byState;  // on a stage's way or at its rest
  std::string solved;              // a puzzle's
  // Read only for an object with `solved` and no stages. Elsewhere they stay Unknown and name no
  // flags, so walks over all objects may ask them too.
  Cond live, needs;
  Effects then;
};

struct ViewRule {
  std::string back;
  // viewRule leaves this empty. The constructor of Reachability fills it, since a name can be
  // matched only when all the views are known.
  std::set<std::string> ways;  // the views that its drawing leads into
  std::vector<std::string> arrows;
  Cond hidden;
  bool over = false;
  Effects steps;
  std::optional<Cond> skipIf;
  std::string mark, solves;
  // Closure does not apply these; workOf, waysInto and leadsOut do count them.
  Effects skipThen;
  std::vector<std::string> rolls;
  std::vector<ObjectRule> objects;
};

// Filled by position in the constructor of Rules, so the order of the fields matters there.
struct UseRule {
  int item;
  std::string view, sets;
  Cond allowed, keep;
  Effects then;
};

// Null becomes the empty text, so a missing key and an empty one read alike further on.
std::string textOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return value.is_null() ? "" : value.dump();
}

// Nothing is an empty list, and a single value a list of one.
std::vector<const Json*> listOf(const Json& value) {
  std::vector<const Json*> list;
  if (value.is_array()) {
    for (const Json& each : value) list.push_back(&each);
  } else if (!value.is_null()) {
    list.push_back(&value);
  }
  return list;
}

// A missing key, or a map that is no object, gives a shared null, so calls can be nested without
// checks. Otherwise the reference points into `map`, which has to outlive it.
const Json& at(const Json& map, const char* key) {
  static const Json kNothing;
  if (!map.is_object()) return kNothing;
  const auto found = map.find(key);
  return found == map.end() ? kNothing : *found;
}

// Goes by way of text, so that 3 and "3" are read alike.
int numberOr(const Json& value, int fallback) {
  return parseNumber(textOf(value)).value_or(fallback);
}

// Any operator not tested here counts as `>=`, so callers let only words through that isComparison
// accepts.
bool compare(int left, const std::string& op, int right) {
  if (op == "==") return left == right;
  if (op == "!=") return left != right;
  if (op == "<") return left < right;
  if (op == "<=") return left <= right;
  if (op == ">") return left > right;
  return left >= right;
}

bool isComparison(std::string_view word) {
  return word == "==" || word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=";
}

}  // namespace

// Everything is parsed in the constructor and stays put afterwards. Closure and the walks tell one
// Effects or Stage from another by its address, so nothing may be added or moved once they run.
struct Reachability::Rules {
  std::map<std::string, Cond, std::less<>> conditions;
  std::map<std::string, Cond, std::less<>> derived;
  std::map<std::string, Effects, std::less<>> lists;
  std::map<std::string, ViewRule, std::less<>> views;
  std::vector<UseRule> uses;
  std::map<int, std::string> itemFlags, itemViews;
  // Has an entry for each key of itemFlags, as both are filled in the same loop; Closure::pass
  // relies on that when it calls `at`.
  std::map<int, Effects> refused;
  Effects always;  // the hooks, and the steps that rows of hints run
  std::string first = "main1";
  // A null value to build the Field on that Words asks for, as these texts are read apart from
  // their place in the document.
  Json nowhere;

  explicit Rules(const Json& level) {
    // Conditions come first because term puts a named condition's tree in place of its name as it
    // reads. A name that is not in the map by then would be taken for a flag.
    for (const auto& [name, text] : at(level, "conditions").items()) conditions[name] = condition(textOf(text));
    for (const auto& [name, text] : at(level, "derived").items()) derived[name] = condition(textOf(text));
    for (const auto& [name, steps] : at(level, "lists").items()) lists[name] = effects(steps);
    for (const auto& [number, item] : at(level, "items").items()) {
      const int n = parseNumber(number).value_or(0);
      itemFlags[n] = textOf(at(item, "flag"));
      if (!at(item, "view").is_null()) itemViews[n] = textOf(at(item, "view"));
      refused[n] = effects(at(item, "refused"));
    }
    for (const Json* use : listOf(at(level, "uses"))) {
      uses.push_back({numberOr(at(*use, "item"), 0), textOf(at(*use, "view")), textOf(at(*use, "sets")),
                      conditionOr(at(*use, "if"), true), conditionOr(at(*use, "keep"), false),
                      effects(at(*use, "then"))});
    }
    for (const auto& [hook, steps] : at(level, "on").items()) add(always, effects(steps));
    for (const auto& [flag, rows] : at(level, "needs").items()) add(always, hintSteps(rows));
    for (const auto& [name, rows] : at(level, "chains").items()) add(always, hintSteps(rows));
    if (!at(level, "first").is_null()) first = textOf(at(level, "first"));
    for (const auto& [name, view] : at(level, "views").items()) views[name] = viewRule(view);
  }

  // Wraps the steps in a branch that is always taken instead of merging the lists, so each set of
  // steps keeps its own branches.
  static void add(Effects& into, Effects more) {
    into.branches.push_back({{Cond::Const, "", "", 1, {}}, std::move(more)});
  }

  // `fallback` is the meaning of an absent field: `if` left out allows, while `keep` or `hidden`
  // left out is false.
  Cond conditionOr(const Json& field, bool fallback) {
    if (field.is_null()) return {Cond::Const, "", "", fallback ? 1 : 0, {}};
    return condition(textOf(field));
  }

  Cond condition(const std::string& text) {
    Words words(text, Field(nowhere, ""));
    return any(words);
  }

  // Reads parts separated by `word`. A single part is returned bare, so an Or node has at least
  // two parts, and canBecomeTrue can tell by the kind whether there are alternatives. With `a and
  // b or not c`, any gives Or of And(a, b) and Not(c), as `and` binds tighter.
  Cond joined(Words& words, std::string_view word, Cond::Kind kind, Cond (Rules::*part)(Words&)) {
    Cond first = (this->*part)(words);
    if (words.peek() != word) return first;
    Cond all{kind, "", "", 0, {std::move(first)}};
    while (words.accept(word)) all.parts.push_back((this->*part)(words));
    return all;
  }
  Cond any(Words& words) { return joined(words, "or", Cond::Or, &Rules::every); }
  Cond every(Words& words) { return joined(words, "and", Cond::And, &Rules::term); }

  // The order of the tests decides what a word means: keywords come before named conditions, and
  // those before comparisons and plain flags. A flag with the name of a condition is therefore
  // never reached here.
  Cond term(Words& words) {
    if (words.accept("not")) return {Cond::Not, "", "", 0, {term(words)}};
    if (words.accept("(")) {
      Cond inner = any(words);
      words.accept(")");
      return inner;
    }
    // The second word tells that the first is a path. A pose is not tracked, so the words are only
    // consumed, two for `shown` and three for `at` with its label, and the answer is Unknown.
    if (words.peek(1) == "at" || words.peek(1) == "shown") {
      const bool posed = words.peek(1) == "at";
      words.take(), words.take();
      if (posed) words.take();
      return {};
    }
    if (words.accept("true")) return {Cond::Const, "", "", 1, {}};
    if (words.accept("false")) return {Cond::Const, "", "", 0, {}};
    for (const char* word : {"hint", "examined", "hinted", "rewarded"}) {
      // The operand has to be taken as well, or it would be read as the next word of the
      // condition.
      if (words.accept(word)) return words.take(), Cond{};
    }
    if (words.accept("dragging") || words.accept("busy")) return {};
    if (words.accept("view")) return {Cond::View, words.take(), "", 0, {}};
    if (words.accept("held")) return {Cond::Held, "", "", parseNumber(words.take()).value_or(0), {}};
    if (const auto named = conditions.find(words.peek()); named != conditions.end()) {
      words.take();
      return named->second;
    }
    if (isComparison(words.peek(1))) {
      std::string flag = words.take(), op = words.take();
      return {Cond::Compare, std::move(flag), std::move(op), parseNumber(words.take()).value_or(0), {}};
    }
    // A range asks for all of its flags: `open1..3` becomes an And of one Flag for each.
    const std::vector<std::string> flags = expandRange(words.take(), words.place());
    if (flags.size() == 1) return {Cond::Flag, flags.front(), "", 0, {}};
    Cond all{Cond::And, "", "", 0, {}};
    for (const std::string& flag : flags) all.parts.push_back({Cond::Flag, flag, "", 0, {}});
    return all;
  }

  // Adds what one line does to `into`. A verb that is not listed changes nothing that is tracked
  // here and is passed over.
  void step(const std::string& line, Effects& into) {
    Words words(line, Field(nowhere, ""));
    const auto writes = [&](Effects::Write write) {
      for (const std::string& flag : expandRange(words.take(), words.place())) into.writes.emplace_back(flag, write);
    };
    if (words.accept("set")) {
      const std::string flags = words.take();
      // Only the word 0 makes it a clearing: `set a` and `set a 3` both write Nonzero, `set a 0`
      // writes Zero. The value itself is not kept, which is why a written flag makes each
      // comparison on it uncertain.
      const bool zero = !words.done() && words.peek() == "0";
      for (const std::string& flag : expandRange(flags, words.place())) {
        into.writes.emplace_back(flag, zero ? Effects::Zero : Effects::Nonzero);
      }
    } else if (words.accept("clear hints")) {
    } else if (words.accept("clear")) {
      // Reached only when the line is not `clear hints`, whose second word would otherwise be
      // taken for a flag.
      writes(Effects::Zero);
    } else if (words.accept("add")) {
      // The sum is not followed, so the flag may afterwards be zero or not.
      writes(Effects::Any);
    } else if (words.accept("give")) {
      into.gives.push_back(parseNumber(words.take()).value_or(0));
    } else if (words.accept("remove")) {
      into.removes.push_back(parseNumber(words.take()).value_or(0));
    } else if (words.accept("view")) {
      into.views.push_back(words.take());
    } else if (words.accept("do")) {
      into.lists.push_back(words.take());
    } else if (words.accept("return")) {
      into.returns = true;
    }
  }

  Effects effects(const Json& steps) {
    // The local hides the method of the same name, hence `this->effects` for the nested steps.
    Effects effects;
    for (const Json* line : listOf(steps)) {
      if (!line->is_object()) {
        step(textOf(*line), effects);
        continue;
      }
      for (const auto& [head, body] : line->items()) {
        Words words(head, Field(nowhere, ""));
        // Takes `if` and `else if` alike, each with just its own condition. That the earlier
        // conditions of the chain failed is not recorded, so after `if a`, an `else if b` is taken
        // whenever b can be true, even where a is certain.
        const bool choice = words.accept("if") || (words.accept("else") && words.accept("if"));
        // An `else` or a delay is taken as often as anything can be.
        effects.branches.push_back({choice ? any(words) : Cond{Cond::Const, "", "", 1, {}}, this->effects(body)});
      }
    }
    return effects;
  }

  // The steps that rows of hints run, `first STEP`.
  Effects hintSteps(const Json& rows) {
    // Rows with a head nest to any depth, and each level becomes a branch under its condition.
    // Rows of plain text count only if they start with `first `, so `first set a` leaves the step
    // `set a`.
    Effects effects;
    for (const Json* row : listOf(rows)) {
      if (row->is_object()) {
        for (const auto& [head, inner] : row->items()) {
          Words words(head, Field(nowhere, ""));
          words.accept("if");
          effects.branches.push_back({any(words), hintSteps(inner)});
        }
      } else if (const std::string text = textOf(*row); text.starts_with("first ")) {
        step(text.substr(6), effects);
      }
    }
    return effects;
  }

  // An object maps paths to items, of which only the items matter here; any other value is a
  // single item.
  std::vector<int> offers(const Json& field) {
    std::vector<int> items;
    if (field.is_object()) {
      for (const auto& [path, item] : field.items()) items.push_back(numberOr(item, 0));
    } else if (!field.is_null()) {
      items.push_back(numberOr(field, 0));
    }
    return items;
  }

  ObjectRule objectRule(const Json& object) {
    ObjectRule rule;
    rule.name = textOf(at(object, "name"));
    const std::string kind = textOf(at(object, "kind"));
    for (const char* key : {"click", "press"}) {
      const Json& handler = at(object, key);
      // An object whose first value is not a text is taken as a map from child to steps, and every
      // child's steps are added. Anything else is the steps themselves.
      if (handler.is_object() && !handler.empty() && !handler.begin()->is_string()) {
        for (const auto& [child, steps] : handler.items()) add(rule.always, effects(steps));
      } else {
        add(rule.always, effects(handler));
      }
    }
    for (const char* key : {"waiting", "pressed", "moved", "refused"}) add(rule.always, effects(at(object, key)));
    const bool staged = kind == "RevealAnimation" || kind == "RevealProp" || kind == "ToggleProp";
    rule.toggles = kind == "ToggleProp";
    if (kind == "PickupHotspot") {
      // A pick-up is one stage at state 1 whose `done` always holds, so its offers are tried each
      // time the view is gone through.
      rule.stages.push_back({{Cond::Const, "", "", 1, {}}, "", "", 1, 1, false, {}, {}, offers(at(object, "offers"))});
    } else if (staged) {
      // Without `states` the end is left far out, at 1048576, so a stage that gives no `to` covers
      // every state from its `from` up to there.
      const int last = std::max(1, numberOr(at(object, "states"), 1 << 20));
      std::vector<const Json*> fields = listOf(at(object, "stages"));
      // An object that lists no stages is its own single stage, with the stage's keys written
      // directly on it.
      if (fields.empty()) fields.push_back(&object);
      int rest = 1;
      for (const Json* field : fields) {
        Stage stage;
        stage.flag = textOf(at(*field, "flag"));
        // The flag goes before a `done` written beside it, which is then not read.
        stage.done =
            stage.flag.empty() ? conditionOr(at(*field, "done"), false) : Cond{Cond::Flag, stage.flag, "", 0, {}};
        stage.to = numberOr(at(*field, "to"), last);
        // A stage starts just after the rest of the one before. With `to` 5 and then a stage
        // without either key in an object of 10 states, the first runs 2 to 5 and the second 6 to
        // 10. `rest` may be moved on only after this line.
        stage.from = numberOr(at(*field, "from"), rest + 1);
        rest = stage.to;
        stage.replays = at(*field, "replays").is_boolean() && at(*field, "replays").get<bool>();
        stage.played = textOf(at(*field, "played"));
        stage.then = effects(at(*field, "then"));
        stage.touched = effects(at(*field, "touched"));
        stage.offers = offers(at(*field, "offers"));
        rule.stages.push_back(std::move(stage));
      }
    } else if (!at(object, "solved").is_null()) {
      rule.solved = textOf(at(object, "solved"));
      rule.live = conditionOr(at(object, "live"), true);
      rule.needs = conditionOr(at(object, "needs"), true);
      rule.then = effects(at(object, "then"));
    }
    for (const auto& [state, steps] : at(object, "steps").items()) {
      const int number = parseNumber(state).value_or(0);
      // Needs the stages already read. With one stage from 2 to 5, steps at state 4 wait in
      // `byState` for the stage to be played, while steps at state 1 can happen at any time. A
      // puzzle has no stages, so all its steps go to `always`.
      const bool onAWay = std::ranges::any_of(
          rule.stages, [&](const Stage& stage) { return number >= stage.from && number <= stage.to; });
      if (onAWay) {
        rule.byState[number] = effects(steps);
      } else {
        add(rule.always, effects(steps));
      }
    }
    return rule;
  }

  ViewRule viewRule(const Json& view) {
    ViewRule rule;
    rule.back = textOf(at(view, "back"));
    for (const auto& [side, target] : at(view, "arrows").items()) rule.arrows.push_back(textOf(target));
    rule.hidden = conditionOr(at(view, "hidden"), false);
    rule.over = at(view, "over").is_boolean() && at(view, "over").get<bool>();
    rule.steps = effects(at(view, "steps"));
    // Steps started from a hint count as steps of the view, each under the condition of its rows.
    add(rule.steps, hintSteps(at(view, "hints")));
    if (const Json& skip = at(view, "skip"); skip.is_object()) {
      rule.skipIf = conditionOr(at(skip, "if"), true);
      rule.mark = textOf(at(skip, "mark"));
      rule.solves = textOf(at(skip, "solves"));
      rule.skipThen = effects(at(skip, "then"));
    }
    for (const Json* roll : listOf(at(view, "roll"))) {
      // A roll with number 3 stands for the flag `roll3`.
      if (!at(*roll, "number").is_null()) rule.rolls.push_back("roll" + textOf(at(*roll, "number")));
    }
    for (const Json* object : listOf(at(view, "objects"))) {
      // A lock of several answers is as many locks, each of one of them.
      for (const Json* answer : listOf(at(*object, "answers"))) {
        // The answer's keys overwrite those of the shared object, so a key left out of an answer
        // keeps the common value. The copies usually share a name, which is why waitsOn gathers
        // from all that match.
        Json one = *object;
        one.erase("answers");
        for (const auto& [key, value] : answer->items()) one[key] = value;
        rule.objects.push_back(objectRule(one));
      }
      if (at(*object, "answers").is_null()) rule.objects.push_back(objectRule(*object));
    }
    return rule;
  }
};

namespace {

using Had = Reachability::Had;
using Rules = Reachability::Rules;

// Gives both whether the condition can be true and whether it can be false; a certain one has just
// one of them. It only reads `had`, and is sharper the fewer flags have changed.
Reachability::Outcome evaluate(const Cond& condition, const Had& had) {
  switch (condition.kind) {
    case Cond::Flag: return {had.canBeSet(condition.name), had.canBeClear(condition.name)};
    case Cond::Compare: {
      const auto values = had.flags.find(condition.name);
      const int now = values == had.flags.end() ? 0 : values->second.now;
      // A flag that no rule has written still has its starting value, 0 if unlisted, so the
      // comparison is exact: with 2, `>= 3` can only be false. Once written, its value is unknown
      // and both outcomes stay open.
      if (values == had.flags.end() ? had.anything : values->second.changes) return {true, true};
      const bool holds = compare(now, condition.op, condition.value);
      return {holds, !holds};
    }
    case Cond::Not: {
      const Reachability::Outcome inner = evaluate(condition.parts.front(), had);
      return {inner.canBeFalse, inner.canBeTrue};
    }
    case Cond::And:
    case Cond::Or: {
      const bool all = condition.kind == Cond::And;
      Reachability::Outcome joined{all, !all};
      // Parts are judged apart from each other, so links between them are lost. If a can go both
      // ways, `a or not a` is said to be able to be false, as each part can be.
      for (const Cond& part : condition.parts) {
        const Reachability::Outcome each = evaluate(part, had);
        if (all) {
          joined = {joined.canBeTrue && each.canBeTrue, joined.canBeFalse || each.canBeFalse};
        } else {
          joined = {joined.canBeTrue || each.canBeTrue, joined.canBeFalse && each.canBeFalse};
        }
      }
      return joined;
    }
    // Even an item that can be held may be absent at the moment, and likewise the player may be in
    // another view, so false is always possible.
    case Cond::Held: return {had.canHold(condition.value), true};
    case Cond::View: return {had.canEnter(condition.name), true};
    case Cond::Const: return {condition.value != 0, condition.value == 0};
    case Cond::Unknown: break;
  }
  return {true, true};
}

// Whether some rule can turn the condition true, or false.
bool turns(const Cond& condition, const Had& had, bool toTrue) {
  // Compound conditions have no name; the lookup matters only for Flag and Compare.
  const auto values = had.flags.find(condition.name);
  const bool known = values != had.flags.end();
  switch (condition.kind) {
    // Asks for a write in that direction, not for the present value: a flag set from the start
    // that nothing writes has not been raised.
    case Cond::Flag: return known ? (toTrue ? values->second.raised : values->second.lowered) : had.anything;
    // The direction of a change in a count is not known, so it may turn the comparison either way.
    case Cond::Compare: return known ? values->second.changes : had.anything;
    case Cond::Not: return turns(condition.parts.front(), had, !toTrue);
    case Cond::And:
    case Cond::Or:
      // One part that turns is enough, for And as well: if a holds already, `a and b` turns true
      // through b alone. Whether the whole can hold is for evaluate to say.
      return std::ranges::any_of(condition.parts, [&](const Cond& part) { return turns(part, had, toTrue); });
    case Cond::Const: return false;
    // Held, View and Unknown may turn at any time, in both directions.
    default: return true;
  }
}

void namedFlags(const Cond& condition, std::set<std::string>& into) {
  if (condition.kind == Cond::Flag || condition.kind == Cond::Compare) into.insert(condition.name);
  for (const Cond& part : condition.parts) namedFlags(part, into);
}

// Each condition of the rules, outside the rows of hints.
void eachCondition(const Reachability::Rules& rules, const std::function<void(const Cond&)>& ask) {
  // Lists run by name are not followed from the steps, because each of them is walked below in its
  // own right.
  std::set<const Effects*> seen;
  const std::function<void(const Effects&)> steps = [&](const Effects& effects) {
    if (!seen.insert(&effects).second) return;
    for (const Branch& branch : effects.branches) {
      ask(branch.condition);
      steps(branch.body);
    }
  };
  for (const auto& [flag, condition] : rules.derived) ask(condition);
  for (const auto& [name, list] : rules.lists) steps(list);
  for (const auto& [item, refused] : rules.refused) steps(refused);
  steps(rules.always);
  for (const UseRule& use : rules.uses) {
    ask(use.allowed);
    steps(use.then);
  }
  for (const auto& [name, view] : rules.views) {
    ask(view.hidden);
    if (view.skipIf) ask(*view.skipIf);
    steps(view.steps);
    steps(view.skipThen);
    for (const ObjectRule& object : view.objects) {
      ask(object.live);
      ask(object.needs);
      steps(object.always);
      steps(object.then);
      for (const auto& [state, effects] : object.byState) steps(effects);
      for (const Stage& stage : object.stages) {
        ask(stage.done);
        steps(stage.then);
        steps(stage.touched);
      }
    }
  }
}

// The closure itself: each rule that can come to pass adds what it gives, until none adds anything.
class Closure {
 public:
  Closure(const Rules& rules, const Reachability::Start& start) : rules_(rules), start_(start) {
    // A starting value is exactly one of zero and nonzero, and counts as unchanged until a rule
    // writes it. That is what keeps comparisons exact for flags that nothing touches.
    for (const auto& [flag, value] : start.flags)
      had_.flags[flag] = {value == 0, value != 0, false, false, false, value};
    had_.items = start.held;
    had_.views = start.shown;
    // What can be played still is judged by where the game stands, before anything changes.
    for (const auto& [name, view] : rules.views) {
      for (const ObjectRule& object : view.objects) {
        for (const Stage& stage : object.stages) playable_[&stage] = evaluate(stage.done, had_).canBeFalse;
      }
    }
  }

  // Ends because a pass only adds views, items and marks on flags, all drawn from the finite
  // rules. The result is moved out, so run may be called once on a Closure.
  Had run() {
    do {
      changed_ = false;
      pass();
    } while (changed_);
    had_.end = had_.views.contains("cong");
    return std::move(had_);
  }

 private:
  bool can(const Cond& condition) const { return evaluate(condition, had_).canBeTrue; }
  bool canFail(const Cond& condition) const { return evaluate(condition, had_).canBeFalse; }

  void write(const std::string& flag, Effects::Write how) {
    // A pinned flag keeps its starting value whatever the rules do, and stays unlisted if it was
    // not given one.
    if (start_.pinned.contains(flag)) return;
    // A flag not yet listed stands at 0.
    Had::Values& values = had_.flags.try_emplace(flag, Had::Values{true, false, false, false, false, 0}).first->second;
    // Possibilities pile up and are never withdrawn: `set a` on a flag at 0 leaves both zero and
    // nonzero possible. `now` keeps the starting value, and is no longer used once `changes` is
    // set.
    const bool zero = values.zero || how != Effects::Nonzero, nonzero = values.nonzero || how != Effects::Zero;
    const bool raised = values.raised || how != Effects::Zero, lowered = values.lowered || how != Effects::Nonzero;
    // Without this return the loop in run would never end. `changes` is part of the test because
    // `set a` on a flag that is already 1 adds no new possibility, yet may alter its value, so `a
    // == 1` must become uncertain.
    if (zero == values.zero && nonzero == values.nonzero && values.changes && raised == values.raised &&
        lowered == values.lowered) {
      return;
    }
    values.zero = zero;
    values.nonzero = nonzero;
    values.changes = true;
    values.raised = values.raised || how != Effects::Zero;
    values.lowered = values.lowered || how != Effects::Nonzero;
    changed_ = true;
  }
  void enter(const std::string& view) {
    // An empty name is what a view without `back` passes in.
    if (!view.empty() && had_.views.insert(view).second) changed_ = true;
  }
  void hold(int item) {
    if (had_.items.insert(item).second) changed_ = true;
  }
  void letGo(int item) {
    // Letting go is noted beside the items and takes nothing out of them, so an item once held
    // stays within reach for every rule.
    if (had_.letGo.insert(item).second) changed_ = true;
  }
  // A pick-up that is still there: its item is not taken yet, or can be put back.
  void offer(int item) {
    const auto flag = rules_.itemFlags.find(item);
    if (flag == rules_.itemFlags.end() || start_.pinned.contains(flag->second)) return;
    // A pick-up whose item was taken before the start has its flag set. It yields the item only if
    // some rule can clear that flag again.
    if (had_.canBeClear(flag->second)) hold(item);
  }

  void apply(const Effects& effects) {
    // Stops a list that runs itself, directly or through another. The mark is taken off at the
    // end, so the same steps can be applied again from elsewhere or in the next pass, unlike the
    // `seen` sets of the walks.
    if (!applying_.insert(&effects).second) return;
    for (const auto& [flag, how] : effects.writes) write(flag, how);
    for (const int item : effects.gives) hold(item);
    for (const int item : effects.removes) letGo(item);
    for (const std::string& view : effects.views) enter(view);
    for (const std::string& name : effects.lists) {
      if (const auto list = rules_.lists.find(name); list != rules_.lists.end()) apply(list->second);
    }
    for (const Branch& branch : effects.branches) {
      // Judged by what is had at this moment. A branch that is closed now is tried again in the
      // next pass, which comes as long as anything changed.
      if (can(branch.condition)) apply(branch.body);
    }
    applying_.erase(&effects);
  }

  // Tries every rule once against what is had so far. A rule that depends on a later one simply
  // waits for the next pass.
  void pass() {
    apply(rules_.always);
    for (const auto& [flag, condition] : rules_.derived) {
      if (can(condition)) write(flag, Effects::Nonzero);
    }
    for (const auto& [item, flag] : rules_.itemFlags) {
      if (!had_.canHold(item)) continue;
      // Holding the item is what sets its flag, whether it was given by a step, picked up or held
      // at the start.
      write(flag, Effects::Nonzero);
      if (const auto view = rules_.itemViews.find(item); view != rules_.itemViews.end()) enter(view->second);
      apply(rules_.refused.at(item));
    }
    for (const UseRule& use : rules_.uses) {
      if (!had_.canHold(use.item) || !had_.canEnter(use.view) || !can(use.allowed)) continue;
      write(use.sets, Effects::Nonzero);
      // The item is lost unless `keep` is certain; with no `keep` in the document it is always let
      // go.
      if (canFail(use.keep)) letGo(use.item);
      apply(use.then);
    }
    for (const auto& [name, view] : rules_.views) {
      // Such a view needs no way in and counts as entered from the first pass.
      if (view.over) enter(name);
      if (!had_.canEnter(name)) {
        // A close-up is entered from the view that it steps back to, while it is not hidden.
        if (view.back.empty() || !had_.canEnter(view.back) || !canFail(view.hidden)) continue;
        enter(name);
      }
      // Repeated for each entered view in every pass, as flags and items found meanwhile may open
      // more of it.
      enterView(name, view);
    }
  }

  void enterView(const std::string& name, const ViewRule& view) {
    // Stepping back is allowed regardless of whether the outer view is hidden, unlike the ways and
    // arrows below.
    enter(view.back);
    for (const std::string& target : view.ways) {
      const auto to = rules_.views.find(target);
      // A name that is no view of the rules is passed over, and so is one that is certain to be
      // hidden.
      if (to != rules_.views.end() && canFail(to->second.hidden)) enter(target);
    }
    for (const std::string& target : view.arrows) {
      const auto to = rules_.views.find(target);
      if (to != rules_.views.end() && canFail(to->second.hidden)) enter(target);
    }
    apply(view.steps);
    for (const std::string& roll : view.rolls) write(roll, Effects::Nonzero);
    for (const ObjectRule& object : view.objects) enterObject(name + "/" + object.name, object);
  }

  void enterObject(const std::string& tag, const ObjectRule& object) {
    apply(object.always);
    if (!object.solved.empty()) {
      // The same object is written `view/object` in a tag and `view.object` among the clues:
      // `main1/safe` becomes `main1.safe`.
      const std::string lock = tag.substr(0, tag.find('/')) + "." + object.name;
      const auto clues = start_.clues.find(lock);
      // A lock without an entry needs no clue. With one, a single view that can be entered is
      // enough, and an empty list is never satisfied.
      const bool known =
          clues == start_.clues.end() ||
          std::ranges::any_of(clues->second, [&](const std::string& view) { return had_.canEnter(view); });
      if (known && can(object.live) && can(object.needs)) write(object.solved, Effects::Nonzero);
      // Asks the flag and not the line above, so the steps also follow when it was set at the
      // start or by another rule.
      if (had_.canBeSet(object.solved)) apply(object.then);
    }
    const std::string view = tag.substr(0, tag.find('/'));
    // A stage can be seen playing if its view was on show at the start, or if its object is listed
    // as waiting there.
    const bool mayPlay = start_.shown.contains(view) || start_.waiting.contains(tag);
    for (const Stage& stage : object.stages) {
      if (!stage.flag.empty()) {
        // Touching the object sets the flag, and so makes `done` possible just below. If the flag
        // is pinned at 0 the write does nothing, and the stage goes no further.
        write(stage.flag, Effects::Nonzero);
        if (object.toggles) write(stage.flag, Effects::Zero);
        apply(stage.touched);
      }
      if (!can(stage.done)) continue;
      apply(stage.then);
      if (!stage.played.empty()) write(stage.played, Effects::Nonzero);
      for (const int item : stage.offers) offer(item);
      // Its way is played while it can still be met waiting; otherwise the stage is jumped to its rest.
      const bool played = mayPlay || stage.replays || playable_.at(&stage) || canFail(stage.done);
      for (const auto& [state, effects] : object.byState) {
        // For a stage from 2 to 5, a jump runs only the steps of state 5, while a played one runs
        // those of 2, 3 and 4 as well.
        if (state == stage.to || (played && state >= stage.from && state < stage.to)) apply(effects);
      }
    }
  }

  // Both are kept by reference and must outlive the Closure, as they do in reach.
  const Rules& rules_;
  const Reachability::Start& start_;
  Had had_;
  // Keyed by the address of each stage in the rules, and fixed at construction: later passes must
  // not change what counted as still unplayed at the start.
  std::map<const Stage*, bool> playable_;
  std::set<const Effects*> applying_;
  bool changed_ = false;
};

}  // namespace

bool Reachability::Had::canBeSet(const std::string& flag) const {
  const auto values = flags.find(flag);
  // Unlisted flags stand at 0, unless `anything` leaves all of them open.
  return values == flags.end() ? anything : values->second.nonzero;
}

bool Reachability::Had::canBeClear(const std::string& flag) const {
  const auto values = flags.find(flag);
  // An unlisted flag can be clear in either case, so `anything` is not asked.
  return values == flags.end() || values->second.zero;
}

Reachability::Had Reachability::anythingBut(const std::set<std::string>& set) const {
  Had had;
  had.anything = true;
  // Set and unable to be clear, with the value 1 for comparisons.
  const auto setFor = [&](const std::string& flag) { had.flags[flag] = {false, true, false, false, false, 1}; };
  std::ranges::for_each(set, setFor);
  // A derived flag is set as soon as its condition holds.
  for (bool more = true; more;) {
    more = false;
    for (const auto& [flag, condition] : rules_->derived) {
      // Adds only derived flags that cannot be false. With `set` holding a, a derived `a and b`
      // stays open as b may be clear; with both it is certain. Another round is needed since one
      // derived flag may rest on another, and skipping listed flags makes the rounds end.
      if (had.flags.contains(flag) || evaluate(condition, had).canBeFalse) continue;
      setFor(flag);
      more = true;
    }
  }
  return had;
}

Reachability::Reachability(const LvxFile& file, const Json& level) : rules_(std::make_unique<Rules>(level)) {
  // Named references rather than a structured binding, which the lambda below could not capture on every compiler.
  for (auto& entry : rules_->views) {
    const std::string& name = entry.first;
    ViewRule& view = entry.second;
    // A view without a drawing keeps no ways, and is reached by arrows, steps or its `back` alone.
    const ClipDefinition* drawing = file.findClass(name);
    if (!drawing) continue;
    const std::function<void(const ClipDefinition&)> gather = [&](const ClipDefinition& clip) {
      // A clip leads to a view if its name, less a leading `~`, or the part of its tag before the
      // first `/` is that view's name. The whole tree of children is searched, and the view itself
      // does not count.
      const std::string named = clip.name.starts_with('~') ? clip.name.substr(1) : clip.name;
      const std::string copied = clip.tag.substr(0, clip.tag.find('/'));
      for (const std::string& other : {named, copied}) {
        if (other != name && rules_->views.contains(other)) view.ways.insert(other);
      }
      for (const ClipDefinition& child : clip.children) gather(child);
    };
    gather(*drawing);
  }
}
// Defined here because the unique_ptr needs Rules to be complete in order to delete it.
Reachability::~Reachability() = default;

// Only the first view is on show; no flag is listed, so all stand at 0, and nothing is held or
// pinned.
Reachability::Start Reachability::newGame() const {
  Start start;
  start.shown.insert(rules_->first);
  return start;
}

Reachability::Had Reachability::reach(const Start& start) const {
  return Closure(*rules_, start).run();
}

// The text may use the level's named conditions, as it is parsed by the same rules.
Reachability::Outcome Reachability::possible(const std::string& condition, const Had& had) const {
  return evaluate(rules_->condition(condition), had);
}

bool Reachability::canBecomeTrue(const std::string& condition, const Had& had) const {
  const Cond parsed = rules_->condition(condition);
  const auto becomes = [&](const Cond& part) {
    // Looks for a change that lasts: the part can be true, some rule turns it so, and none turns
    // it back. A flag that is raised and never lowered passes; one set from the start with no rule
    // raising it does not, nor does `held` or `view`, which may always turn back.
    return evaluate(part, had).canBeTrue && turns(part, had, true) && !turns(part, had, false);
  };
  if (parsed.kind != Cond::Or) return becomes(parsed);
  // Alternatives are judged one by one, since a single one that lasts is enough; taken whole, any
  // part that can turn false would spoil the rest.
  return std::ranges::any_of(parsed.parts, becomes);
}

std::set<std::string> Reachability::flagsIn(const std::string& condition) const {
  std::set<std::string> flags;
  namedFlags(rules_->condition(condition), flags);
  return flags;
}

std::set<std::string> Reachability::flagsRead() const {
  std::set<std::string> read;
  eachCondition(*rules_, [&](const Cond& condition) { namedFlags(condition, read); });
  return read;
}

std::set<int> Reachability::itemsAsked() const {
  std::set<int> asked;
  const std::function<void(const Cond&)> held = [&](const Cond& condition) {
    if (condition.kind == Cond::Held) asked.insert(condition.value);
    for (const Cond& part : condition.parts) held(part);
  };
  eachCondition(*rules_, held);
  return asked;
}

std::set<std::string> Reachability::workOf(const std::string& view) const {
  std::set<std::string> work, visited;
  workOf(view, work, visited);
  // Items without a flag and uses without `sets` leave an empty name behind.
  work.erase("");
  return work;
}

// With the work of the views that its steps lead on to, as a close-up that shows another once its lock is open.
void Reachability::workOf(const std::string& view, std::set<std::string>& work, std::set<std::string>& visited) const {
  const auto found = rules_->views.find(view);
  // `visited` is shared by the whole recursion, so views that lead to each other are gone through
  // once.
  if (found == rules_->views.end() || !visited.insert(view).second) return;
  std::set<const Effects*> seen;
  const std::function<void(const Effects&)> add = [&](const Effects& effects) {
    if (!seen.insert(&effects).second) return;
    for (const auto& [flag, how] : effects.writes) {
      // Only what may leave a flag set counts as work. Conditions of branches are not asked, so
      // the work includes steps that a given game may never take.
      if (how != Effects::Zero) work.insert(flag);
    }
    for (const int item : effects.gives) work.insert(itemFlag(item));
    for (const std::string& next : effects.views) {
      // These two views are not followed, so what lies in them is never added to the work of a
      // view leading there.
      if (next != "final" && next != "cong") workOf(next, work, visited);
    }
    for (const std::string& name : effects.lists) {
      if (const auto list = rules_->lists.find(name); list != rules_->lists.end()) add(list->second);
    }
    for (const Branch& branch : effects.branches) add(branch.body);
  };
  const ViewRule& rule = found->second;
  add(rule.steps);
  if (!rule.solves.empty()) work.insert(rule.solves);
  add(rule.skipThen);
  for (const auto& [item, flag] : offeredIn(view)) work.insert(flag);
  for (const ObjectRule& object : rule.objects) {
    add(object.always);
    add(object.then);
    for (const auto& [state, effects] : object.byState) add(effects);
    if (!object.solved.empty()) work.insert(object.solved);
    for (const Stage& stage : object.stages) {
      // The flag of an object that toggles is left out, as a touch can clear it again.
      if (!stage.flag.empty() && !object.toggles) work.insert(stage.flag);
      if (!stage.played.empty()) work.insert(stage.played);
      add(stage.then);
      add(stage.touched);
    }
  }
  for (const UseRule& use : rules_->uses) {
    if (use.view != view) continue;
    work.insert(use.sets);
    add(use.then);
  }
  // And of the close-ups that it leads into.
  for (const auto& [name, inner] : rules_->views) {
    if (inner.back == view) workOf(name, work, visited);
  }
}

// Stays within the one view, unlike workOf: no other views, no items given, no uses, and nothing
// from `skip`. It gathers only flags that steps write, not those that stages or puzzles set
// themselves.
std::set<std::string> Reachability::setsIn(const std::string& view) const {
  std::set<std::string> sets;
  const auto found = rules_->views.find(view);
  if (found == rules_->views.end()) return sets;
  std::set<const Effects*> seen;
  const std::function<void(const Effects&)> add = [&](const Effects& effects) {
    if (!seen.insert(&effects).second) return;
    for (const auto& [flag, how] : effects.writes) {
      if (how != Effects::Zero) sets.insert(flag);
    }
    for (const std::string& name : effects.lists) {
      if (const auto list = rules_->lists.find(name); list != rules_->lists.end()) add(list->second);
    }
    for (const Branch& branch : effects.branches) add(branch.body);
  };
  add(found->second.steps);
  for (const ObjectRule& object : found->second.objects) {
    add(object.always);
    for (const auto& [state, effects] : object.byState) add(effects);
    // What follows from solving a puzzle is left out, but the steps in its `always` and `byState`
    // have been added already.
    if (!object.solved.empty()) continue;
    for (const Stage& stage : object.stages) {
      add(stage.then);
      add(stage.touched);
    }
    add(object.then);
  }
  return sets;
}

// An item without a flag is listed with an empty text. If an item is offered twice it still
// appears once.
std::map<int, std::string> Reachability::offeredIn(const std::string& view) const {
  std::map<int, std::string> offered;
  const auto found = rules_->views.find(view);
  if (found == rules_->views.end()) return offered;
  for (const ObjectRule& object : found->second.objects) {
    for (const Stage& stage : object.stages) {
      for (const int item : stage.offers) offered[item] = itemFlag(item);
    }
  }
  return offered;
}

Reachability::Ways Reachability::waysInto(const std::string& view) const {
  Ways ways;
  std::set<const Effects*> seen;
  const std::function<void(const Effects&)> steps = [&](const Effects& effects) {
    if (!seen.insert(&effects).second) return;
    if (std::ranges::find(effects.views, view) != effects.views.end()) ways.byStep = true;
    // Lists are walked by themselves above the views, so a `do` in these steps need not be
    // followed.
    for (const Branch& branch : effects.branches) steps(branch.body);
  };
  for (const auto& [name, list] : rules_->lists) steps(list);
  for (const auto& [item, refused] : rules_->refused) steps(refused);
  steps(rules_->always);
  for (const UseRule& use : rules_->uses) steps(use.then);
  for (const auto& [name, rule] : rules_->views) {
    // Stepping back out of a close-up is not counted as a way in.
    if (rule.ways.contains(view) || std::ranges::find(rule.arrows, view) != rule.arrows.end()) ways.from.insert(name);
    steps(rule.steps);
    steps(rule.skipThen);
    for (const ObjectRule& object : rule.objects) {
      steps(object.always);
      steps(object.then);
      for (const auto& [state, effects] : object.byState) steps(effects);
      for (const Stage& stage : object.stages) {
        steps(stage.then);
        steps(stage.touched);
      }
    }
  }
  ways.from.erase(view);
  return ways;
}

bool Reachability::leadsOut(const std::string& view) const {
  const auto found = rules_->views.find(view);
  // A name that is no view is not reported as a dead end.
  if (found == rules_->views.end()) return true;
  const ViewRule& rule = found->second;
  if (!rule.back.empty() || !rule.arrows.empty() || !rule.ways.empty()) return true;
  std::set<const Effects*> seen;
  const std::function<bool(const Effects&)> leaves = [&](const Effects& effects) {
    // Seen before means it is being walked or was found not to leave, since a true ends the search
    // at once. So false is right here, and lists that run each other come to an end.
    if (!seen.insert(&effects).second) return false;
    // Conditions are not asked: a way out behind a branch that may never open still counts.
    if (effects.returns || !effects.views.empty()) return true;
    for (const std::string& name : effects.lists) {
      if (const auto list = rules_->lists.find(name); list != rules_->lists.end() && leaves(list->second)) return true;
    }
    return std::ranges::any_of(effects.branches, [&](const Branch& branch) { return leaves(branch.body); });
  };
  if (leaves(rule.steps) || leaves(rule.skipThen)) return true;
  return std::ranges::any_of(rule.objects, [&](const ObjectRule& object) {
    return leaves(object.always) || leaves(object.then) ||
           std::ranges::any_of(object.byState, [&](const auto& state) { return leaves(state.second); }) ||
           std::ranges::any_of(object.stages,
                               [&](const Stage& stage) { return leaves(stage.then) || leaves(stage.touched); });
  });
}

std::string Reachability::solvedFlag(const std::string& puzzle) const {
  const std::size_t dot = puzzle.find('.');
  const auto view = rules_->views.find(puzzle.substr(0, dot));
  // Without a dot, substr gives the whole text, which might well be a view's name, so the dot is
  // tested too.
  if (dot == std::string::npos || view == rules_->views.end()) return "";
  for (const ObjectRule& object : view->second.objects) {
    // The first object of that name decides, so locks made from several answers report the flag of
    // the first.
    if (object.name == puzzle.substr(dot + 1)) return object.solved;
  }
  return "";
}

std::set<std::string> Reachability::waitsOn(const std::string& puzzle) const {
  std::set<std::string> flags;
  const std::size_t dot = puzzle.find('.');
  const auto view = rules_->views.find(puzzle.substr(0, dot));
  if (dot == std::string::npos || view == rules_->views.end()) return flags;
  for (const ObjectRule& object : view->second.objects) {
    // Goes on after a match, so that the flags of every lock made from the same object's answers
    // are gathered.
    if (object.name != puzzle.substr(dot + 1)) continue;
    namedFlags(object.live, flags);
    namedFlags(object.needs, flags);
  }
  return flags;
}

// Empty both for an unknown item and for one that has no flag.
std::string Reachability::itemFlag(int item) const {
  const auto flag = rules_->itemFlags.find(item);
  return flag == rules_->itemFlags.end() ? "" : flag->second;
}

}  // namespace quorrel
