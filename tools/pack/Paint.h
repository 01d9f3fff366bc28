// Colours, gradients and the other things that SVG refers to by id.
// A definition is named after its content, so that equal drawings have equal markup wherever they were made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace quorrel::pack {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;

  // Throws Mistake.
  static Rgba parse(const std::string& text);
  std::string text() const;
  Colour bytes() const;

  Rgba mixed(Rgba other, double share) const;
  Rgba lighter(double share) const { return mixed({255, 250, 238, a}, share); }
  Rgba darker(double share) const { return mixed({6, 2, 10, a}, share); }
  Rgba faded(double opacity) const { return {r, g, b, a * std::clamp(opacity, 0.0, 1.0)}; }
};

enum class Gradient { Down, Across, Diagonal, Radial, Highlight };

struct Stop {
  double offset;
  Rgba colour;
};

// Each of these gives "url(#id)".
std::string gradient(Gradient shape, const std::vector<Stop>& stops);
std::string lit(Rgba colour);
std::string tube(Rgba colour);
std::string ball(Rgba colour);
std::string shiny(Rgba colour);
std::string glow(Rgba colour);
std::string blur(double radius);
std::string clipTo(const Rect& rect);

// Keeps an element, given without an id, and returns the id by which markup may refer to it.
std::string define(const std::string& element);
// The definitions that the markup refers to, directly or not.
std::string definitionsFor(std::string_view markup);

}  // namespace quorrel::pack
