/*
 * Reads an object in two passes over the same field. declareObject gives the name, and the labels
 * of staged kinds, without needing Names; readObject then fills in steps, twins and handlers,
 * which may refer to other parts of the document. Both look up the kind in one table and find the
 * drawing by its tag in the view's class. What remains is a maker function, called with a Placing
 * to build the object.
 */
#include "runtime/objects/ObjectKinds.h"

#include "runtime/document/LevelDocument.h"
#include "runtime/objects/PropKinds.h"
#include "runtime/objects/PuzzleKinds.h"

namespace quorrel {
namespace {

MakeObject readPlainClip(const ObjectSource&) {
  return [](const Placing& placing) { return std::make_unique<SceneObject>(placing); };
}

struct Kind {
  std::string_view name;
  MakeObject (*read)(const ObjectSource&);
  // Whether declareObject takes labels from the drawing for this kind.
  bool staged = false;
};

constexpr Kind kKinds[] = {
    {"Clip", readPlainClip},
    {"PickupHotspot", readPickupHotspot},
    {"RevealAnimation", readReveal, true},
    {"RevealProp", readReveal, true},
    {"ToggleProp", readToggleProp, true},
    {"CodeLock", readCodeLock},
    {"SequenceLock", readSequenceLock},
    {"DialLock", readDialLock},
    {"KeypadLock", readKeypadLock},
    {"TileSwapPuzzle", readTileSwapPuzzle},
    {"AdjacentSwapPuzzle", readAdjacentSwapPuzzle},
    {"RingRotationPuzzle", readRingRotationPuzzle},
    {"MazePuzzle", readMazePuzzle},
};

const Kind& kindOf(const Field& field) {
  const std::string name = field["kind"].textOr("Clip");
  const auto kind = std::ranges::find(kKinds, name, &Kind::name);
  if (kind == std::end(kKinds)) field["kind"].fail("unknown kind \"" + name + "\"");
  return *kind;
}

// Searches depth first, the clip itself before its children, so the first match in drawing order
// wins.
const ClipDefinition* findTag(const ClipDefinition& clip, const std::string& tag) {
  if (clip.tag == tag) return &clip;
  for (const ClipDefinition& child : clip.children) {
    if (const ClipDefinition* found = findTag(child, tag)) return found;
  }
  return nullptr;
}

const ClipDefinition& drawingOf(const Field& field, const LvxFile& file, const std::string& view) {
  const std::string name = field["name"].text();
  // Tags join view and name: "door" in the view "main2" is looked for as "main2/door". The view
  // itself must have a class in the file.
  const ClipDefinition* drawing = findTag(*file.findClass(view), view + "/" + name);
  if (!drawing) field.fail("\"" + name + "\" is not to be seen in " + view);
  return *drawing;
}

void readHandlers(ObjectSpec& object, Touch kind, const Field& field, const ObjectSource& source) {
  if (!field) return;
  // Steps given directly belong to the whole object and get an empty path; a map gives one handler
  // for each child path.
  if (!field.isMap()) return object.handlers.push_back({kind, "", readSteps(field, source.names)});
  for (const auto& [path, steps] : field.entries()) {
    // Called only for its check, so that a path missing from the drawing fails at reading.
    source.child(path);
    object.handlers.push_back({kind, path, readSteps(steps, source.names)});
  }
}

}  // namespace

const ClipDefinition& ObjectSource::child(const std::string& path) const {
  const ClipDefinition* found = findDefinition(drawing, path);
  if (!found) field.fail("its drawing has no \"" + path + "\"");
  return *found;
}

ObjectSpec declareObject(const Field& field, const LvxFile& file, const std::string& view) {
  const ClipDefinition& drawing = drawingOf(field, file, view);
  ObjectSpec object{field["name"].text()};
  object.source = field["source"].textOr("");
  object.waived = readWaivers(field["waive"]);
  if (kindOf(field).staged) object.labels = stageLabels(field, drawing);
  return object;
}

void readObject(ObjectSpec& object, const Field& field, const Names& names, const std::string& view) {
  const ObjectSource source{field, names, drawingOf(field, names.file(), view)};
  for (const Field& key : field["drawn"].list()) field[key.text()].ignore();
  for (const char* key : {"states", "labels", "faces"}) field[key].ignore();
  // A drawing that counts no states is still treated as having one, so its steps can be given.
  for (const auto& [state, steps] : field["steps"].numbered(std::max(1, source.drawing.states))) {
    bool soundsOnly = true;
    object.states[state] = readSteps(steps, names, &soundsOnly);
    // A state is listed here only if the flag is still true once its steps have been read.
    if (soundsOnly) object.sounding.insert(state);
  }
  for (const Field& twin : field["twin"].list()) {
    if (twin.text() == view) twin.fail("a twin stands in another view");
    object.twins.insert(names.one(twin, &Names::view));
  }
  readHandlers(object, Touch::Click, field["click"], source);
  readHandlers(object, Touch::Press, field["press"], source);
  // The kind's own keys are read now, while the object itself is made later, when the stored
  // function is called.
  object.make = kindOf(field).read(source);
}

}  // namespace quorrel
