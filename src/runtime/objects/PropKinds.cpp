/*
 * Turns an object's entry in the document into a PropSpec and wraps it in a factory for Prop
 * objects. A hotspot makes up a single stage that is over from the start, while a reveal and a
 * toggle read theirs through readStages() and then set how a touch at the end is answered. Each
 * reader refuses, with fail(), entries that break the rules Prop relies on, such as having at
 * least one stage.
 */
#include "runtime/objects/PropKinds.h"

#include "runtime/LevelClip.h"
#include "runtime/objects/Prop.h"

namespace quorrel {
namespace {

// An object with one stage carries that stage's keys itself.
std::vector<Field> stageFields(const Field& field) {
  return field["stages"] ? field["stages"].list() : std::vector{field};
}

int lastState(const ClipDefinition& drawing) {
  return std::max(1, drawing.states);
}

int restOf(const Field& stage, const ClipDefinition& drawing) {
  return stage["to"].numberOr(lastState(drawing), 1, lastState(drawing));
}

std::vector<PropSpec::Offer> readOffers(const Field& field, const ObjectSource& source) {
  std::vector<PropSpec::Offer> offers;
  if (field.isMap()) {
    for (const auto& [path, item] : field.entries()) {
      source.child(path);
      offers.push_back({source.names.one(item, &Names::item), path});
    }
  } else if (field) {
    // An empty path makes the object itself the item. Only a pickup hotspot may have that:
    // readStage() refuses it.
    offers.push_back({source.names.one(field, &Names::item), findDefinition(source.drawing, "pt1") ? "pt1" : ""});
  }
  return offers;
}

PropSpec::Stage readStage(const Field& field, int previousRest, const ObjectSource& source) {
  const Names& names = source.names;
  PropSpec::Stage stage;
  if (field["flag"]) {
    stage.flag = names.one(field["flag"], &Names::flag);
    stage.done = [flag = stage.flag](LevelClip& level) { return level.state.get(flag) != 0; };
    stage.touch = field["touch"].textOr("");
    if (!stage.touch.empty()) source.child(stage.touch);
    stage.touched = readSteps(field["touched"], names);
  } else {
    stage.done = readCondition(field["done"], names);
  }
  stage.to = restOf(field, source.drawing);
  // By default a stage starts one state past the rest before it: stages with "to" 5 and 9 play
  // from 2 and from 6.
  stage.from = field["from"].numberOr(previousRest + 1, 1, stage.to);
  stage.delay = field["delay"].numberOr(0, 0, 2500);
  stage.inputStaysOn = field["input stays on"].boolOr(false);
  stage.replays = field["replays"].boolOr(false);
  if (field["at once"]) stage.atOnce = readCondition(field["at once"], names);
  if (field["played"]) stage.played = names.one(field["played"], &Names::flag);
  stage.then = readSteps(field["then"], names);
  stage.ends = endsPlay(field["then"]);
  for (const auto& [state, time] : field["pauses"].numbered(stage.to)) {
    if (state < stage.from || state == stage.to) time.fail("a stage pauses only on its way");
    stage.pauses[state] = time.number(1, 2500);
  }
  stage.offers = readOffers(field["offers"], source);
  if (!stage.offers.empty() && stage.offers.front().path.empty()) field.fail("its drawing has no \"pt1\" to offer");
  return stage;
}

PropSpec readStages(const ObjectSource& source) {
  PropSpec spec;
  for (const Field& field : stageFields(source.field)) {
    spec.stages.push_back(readStage(field, spec.stages.empty() ? 1 : spec.stages.back().to, source));
  }
  // Prop calls stages.back() without a check, so an empty list must not get through.
  if (spec.stages.empty()) source.field.fail("it has no stage");
  return spec;
}

MakeObject makeProp(PropSpec spec) {
  // The objects made here must share one spec: Prop notes what the player has seen under the
  // address of the stage, so a spec for each object would lose that from one view to the next.
  return [spec = std::make_shared<const PropSpec>(std::move(spec))](const Placing& placing) {
    return std::make_unique<Prop>(placing, spec);
  };
}

}  // namespace

MakeObject readPickupHotspot(const ObjectSource& source) {
  // The condition always holds and the stage goes from 1 to 1, so Prop jumps past it on entry, and
  // its offers, which open only once a stage is behind, can be taken at once.
  PropSpec::Stage stage{[](LevelClip&) { return true; }, 1, 1};
  stage.offers = readOffers(source.field["offers"], source);
  if (stage.offers.empty()) source.field.fail("it offers nothing");
  return makeProp({{stage}});
}

MakeObject readReveal(const ObjectSource& source) {
  PropSpec spec = readStages(source);
  spec.again = source.field["again"].boolOr(false);
  // Prop::listen() puts no handler on a stage without a flag, so a touch could not start it again.
  if (spec.again && spec.stages.back().flag.empty()) source.field.fail("only a stage that a touch starts plays again");
  return makeProp(std::move(spec));
}

MakeObject readToggleProp(const ObjectSource& source) {
  PropSpec spec = readStages(source);
  // Shutting sets the count to 0 and the drawing to state 1, which undoes every stage at once, and
  // a touch works by turning the flag over.
  if (spec.stages.size() != 1 || spec.stages.front().flag.empty()) source.field.fail("it needs one stage, with a flag");
  spec.closes = true;
  return makeProp(std::move(spec));
}

std::map<std::string, int> stageLabels(const Field& field, const ClipDefinition& drawing) {
  if (field["labels"]) return {};
  std::map<std::string, int> labels{{"a1", 1}};
  for (const Field& stage : stageFields(field)) {
    // The size is read before the new label goes in, so the first stage gets "a2". A stage with a
    // label of its own still adds to the size, and the one after it gets "a3".
    labels[stage["label"].textOr("a" + std::to_string(labels.size() + 1))] = restOf(stage, drawing);
  }
  return labels;
}

}  // namespace quorrel
