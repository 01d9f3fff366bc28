// Stops a drawing at one moment, and writes what stands still as SVG.
#pragma once

#include "pack/Node.h"

namespace quorrel::pack {

struct Moment {
  Timeline timeline;
  int state = 1;

  // For what has no timeline above it.
  static Moment of(std::optional<Mark> pose);
};

// Turns the node's own keys into its transform, and empties it if it is absent at that moment.
void hold(Node& node, const Moment& moment);
// Turns its mask into a clip path.
void bakeMask(Node& node);
// Leaves nothing that is named or moves. Timelines stand at their first state, or at `pose` if they name none.
void freeze(Node& root, std::optional<Mark> pose = {});

// The node's markup, without whatever `toPicture` puts outside `visible`.
std::string markupOf(const Node& node, const Transform& toPicture, const std::optional<Rect>& visible);
std::string markupOf(const Node& node);
std::string escaped(std::string_view text);

}  // namespace quorrel::pack
