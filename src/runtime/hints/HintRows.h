// The ordered rows that choose a view's hint. The first row that answers decides. docs/levels.md lists the words.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "runtime/document/Names.h"
#include "runtime/hints/Hint.h"

namespace quorrel {

class LevelClip;

using HintRow = std::function<std::optional<Hint>(LevelClip&)>;
using HintRows = std::vector<HintRow>;

HintRows readHintRows(const Field& field, const Names& names);
// The rows of `field`, which answer only while the flag is false.
HintRows readNeed(const std::string& flag, const Field& field, const Names& names);

std::optional<Hint> firstAnswer(std::span<const HintRow> rows, LevelClip& level);

}  // namespace quorrel
