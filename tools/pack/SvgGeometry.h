// SVG's transforms, and the rectangles that its shapes are sure to stay within.
#pragma once

#include <string>

#include "pack/Value.h"
#include "platform/Geometry.h"

namespace quorrel::pack {

Transform translation(Point by);
Transform scaling(double x, double y);
Transform rotation(double degrees);
Transform skewingY(double degrees);
// How much longer a length becomes, on average.
double magnification(const Transform& transform);
// Scales and centres `box` into `w` x `h` about the origin.
Transform fitting(const Rect& box, double w, double h);

// Throws Mistake.
Transform parseTransform(std::string_view text);
// With a leading space; nothing for the identity.
std::string transformAttribute(const Transform& transform);

// Without its stroke. Throws Mistake for an element that is no shape.
Rect shapeExtent(std::string_view tag, const Values& attributes);
Rect rectOf(const Value& fourNumbers);
Point pointOf(const Value& twoNumbers);
double numberOr(const Values& values, std::string_view name, double otherwise);

}  // namespace quorrel::pack
