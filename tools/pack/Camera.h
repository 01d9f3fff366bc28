// Frames a part of a room as a close-up.
#pragma once

#include <optional>

#include "pack/Doc.h"
#include "pack/Node.h"

namespace quorrel::pack {

inline constexpr Rect kViewRect{0, 0, 720, 480};

// The prop "id" or its slot "id.slot"; empty if there is no such id. An id made by `view` wins. Throws Mistake.
NodePath findProp(Node& world, const std::string& reference, const std::string& view = {});

// From the world to the stage. `camera` is a prop, a rectangle, or a map of `on`, `zoom` and `shift`.
Transform frameCamera(const Doc& camera, Node& world, const std::string& view, const Rect& screen);

// Where the prop that a camera is on lies on the screen, if the camera is on a prop.
std::optional<Rect> framedProp(const Doc& camera, Node world, const std::string& view, const Rect& screen);

}  // namespace quorrel::pack
