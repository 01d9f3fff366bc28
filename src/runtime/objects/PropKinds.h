// The kinds that are a Prop: items lying about, and whatever opens at a touch or on a flag.
#pragma once

#include "runtime/objects/ObjectKinds.h"

namespace quorrel {

MakeObject readPickupHotspot(const ObjectSource& source);
MakeObject readReveal(const ObjectSource& source);
MakeObject readToggleProp(const ObjectSource& source);

// "a1" on its first state and "a2", "a3", ... where its stages rest, unless the document gives others.
std::map<std::string, int> stageLabels(const Field& field, const ClipDefinition& drawing);

}  // namespace quorrel
