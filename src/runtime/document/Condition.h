// The conditions of the level vocabulary, read into tests of a running level. docs/levels.md lists the words.
#pragma once

#include <functional>

#include "runtime/document/Names.h"

namespace quorrel {

class LevelClip;

using Condition = std::function<bool(LevelClip&)>;

// Reads to the end of the line.
Condition readCondition(Words& words, const Names& names);
Condition readCondition(const Field& field, const Names& names);
// `fallback` when the field is absent.
Condition readCondition(const Field& field, const Names& names, bool fallback);

}  // namespace quorrel
