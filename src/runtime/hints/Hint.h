// One answer of the hint button.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace quorrel {

enum class HintKind {
  None,
  Scene,  // a hand on a hotspot of the room
  Item,   // the item glows, or a hand drags it to where it is used
  GoTo,   // another view, and a hand there
  Text,
  Pointer,  // free: a glow on something in the view
  WayOut,   // free: a glow on the way out of it
};

inline constexpr std::pair<HintKind, std::string_view> kHintKindNames[] = {
    {HintKind::None, "none"}, {HintKind::Scene, "scene"},     {HintKind::Item, "item"},     {HintKind::GoTo, "go-to"},
    {HintKind::Text, "text"}, {HintKind::Pointer, "pointer"}, {HintKind::WayOut, "way-out"}};

struct Hint {
  HintKind kind = HintKind::None;
  int id = 0;  // under which it is charged; hints that share one are paid for together
  std::string view, path;
  int item = 0, note = 0;
};

}  // namespace quorrel
