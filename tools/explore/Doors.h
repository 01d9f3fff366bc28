// Plays a walkthrough and, wherever it rests, tries what a player might stumble on there: a touch on each part of a
// grid over the view must enter only a view that the view shows a way into, a way into a close-up must not show
// against its own `when`, and a paid hint that leads to another view must not lead to one whose own hint gives nothing,
// or straight back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "explore/Explorer.h"

namespace quorrel {

struct DoorReport {
  std::vector<std::string> findings;  // each once
  int restingPoints = 0, touches = 0, hints = 0;
};

DoorReport checkDoors(const Ground& ground, const std::filesystem::path& walkthrough);

}  // namespace quorrel
