// Reads a view's objects. Each kind is one row of a table, with the function that reads its keys.
#pragma once

#include "runtime/objects/SceneObject.h"

namespace quorrel {

// An object's entry in the document, with the drawing that it is bound to.
struct ObjectSource {
  const Field& field;
  const Names& names;
  const ClipDefinition& drawing;

  // Fails if the drawing has no such child.
  const ClipDefinition& child(const std::string& path) const;
};

using MakeObject = std::function<std::unique_ptr<SceneObject>(const Placing&)>;

// Its name and its labels, which the rest of the document may refer to.
ObjectSpec declareObject(const Field& field, const LvxFile& file, const std::string& view);
void readObject(ObjectSpec& object, const Field& field, const Names& names, const std::string& view);

}  // namespace quorrel
