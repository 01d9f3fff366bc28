/*
 * Composes and parses affine transforms and estimates the rectangles of shapes from their
 * attributes. Extents come from end points, control points and radii, not from the exact curves,
 * and leave the stroke to the caller. PathExtent follows a path with a pen and unites what it
 * passes; polygons and polylines go through it too. Angles are in degrees. Mistakes are thrown
 * without a place, which the caller adds.
 */
#include "pack/SvgGeometry.h"

#include <cmath>
#include <numbers>

#include "pack/Sources.h"

namespace quorrel::pack {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A rectangle of no height would count as empty, though its stroke is seen.
Rect around(Point point, double reach = 0) {
  return Rect{point.x, point.y, 0, 0}.grown(reach + 0.01);
}

// Curves stay within their control points.
class PathExtent {
 public:
  Rect of(std::string_view data) {
    constexpr std::string_view kCommands = "MmLlHhVvCcSsQqTtAaZz";
    // Text is cut at command letters. The letter e is not one of them, so a number such as 1e-3
    // stays whole.
    for (std::size_t at = data.find_first_of(kCommands); at != data.npos;) {
      const std::size_t next = data.find_first_of(kCommands, at + 1);
      follow(data[at], numbersIn(data.substr(at + 1, next - at - 1)));
      at = next;
    }
    return extent_;
  }

 private:
  void follow(char command, const std::vector<double>& numbers) {
    static const std::map<char, std::size_t> kCounts = {{'m', 2}, {'l', 2}, {'h', 1}, {'v', 1}, {'c', 6},
                                                        {'s', 4}, {'q', 4}, {'t', 2}, {'a', 7}};
    const char kind = static_cast<char>(std::tolower(command));
    if (kind == 'z') {
      pen_ = start_;
      return;
    }
    const std::size_t count = kCounts.at(kind);
    // Numbers left after one set repeat the command, and an incomplete set at the end is dropped.
    // A small letter is relative to the pen as each set finds it: `l 1 2 3 4` from the origin ends
    // at 4,6.
    for (std::size_t i = 0; i + count <= numbers.size(); i += count) {
      segment(kind, kind == command ? pen_ : Point{}, &numbers[i], count);
      // Further pairs after a move are lines, so only the first pair is where `z` returns to.
      if (kind == 'm' && i == 0) start_ = pen_;
    }
  }

  void segment(char kind, Point base, const double* n, std::size_t count) {
    Point control = pen_;
    // The control point is mirrored in the pen: with the pen at 10,0 and the last control at 8,3
    // it becomes 12,-3.
    if (kind == 's' || kind == 't') include(control = pen_ + (pen_ - control_));
    if (kind == 'h') {
      pen_.x = base.x + n[0];
    } else if (kind == 'v') {
      pen_.y = base.y + n[0];
    } else if (kind == 'a') {
      arcTo(base + Point{n[5], n[6]}, std::abs(n[0]), std::abs(n[1]), n[3] != 0);
    } else {
      // All pairs but the last are control points. `t` has none, so its mirrored one stays.
      for (std::size_t i = 0; i + 2 < count; i += 2) include(control = base + Point{n[i], n[i + 1]});
      pen_ = base + Point{n[count - 2], n[count - 1]};
    }
    // After any other command the control is the pen itself, so that a following `s` or `t`
    // mirrors it onto the same point.
    control_ = std::string_view("csqt").find(kind) == std::string_view::npos ? pen_ : control;
    include(pen_);
  }

  void arcTo(Point end, double rx, double ry, bool large) {
    const double halfChord = std::hypot(end.x - pen_.x, end.y - pen_.y) / 2;
    const double longer = std::max(rx, ry), oblong = longer / std::max(0.01, std::min(rx, ry));
    // Rotation and sweep are not used; the reach is taken about the middle of the chord. With both
    // radii 5, an arc from 0,0 to 6,0 reaches 3, or 10 if it is the large one.
    const double reach = std::max(large ? 2 * longer : 0, halfChord * std::min(oblong, 8.0));
    extent_ = extent_.united(around({(pen_.x + end.x) / 2, (pen_.y + end.y) / 2}, reach));
    pen_ = end;
  }

  void include(Point point) { extent_ = extent_.united(around(point)); }

  Rect extent_;
  Point pen_, start_, control_;
};

Transform transformStep(const std::string& name, const std::vector<double>& n) {
  if (name == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
  if (n.empty()) throw Mistake("the transform '" + name + "' has no numbers");
  if (name == "translate") return translation({n[0], n.size() > 1 ? n[1] : 0});
  // One number scales both ways, since it is first and last at once.
  if (name == "scale") return scaling(n[0], n.back());
  if (name == "skewX") return {1, 0, std::tan(n[0] * kDegree), 1, 0, 0};
  if (name == "skewY") return skewingY(n[0]);
  if (name != "rotate") throw Mistake("unknown transform '" + name + "'");
  // Read from the right: the given centre is moved to the origin, turned about, and moved back.
  return n.size() < 3 ? rotation(n[0]) : translation({n[1], n[2]}) * rotation(n[0]) * translation({-n[1], -n[2]});
}

}  // namespace

Transform translation(Point by) {
  return {1, 0, 0, 1, by.x, by.y};
}

Transform scaling(double x, double y) {
  return {x, 0, 0, y, 0, 0};
}

Transform rotation(double degrees) {
  const double cos = std::cos(degrees * kDegree), sin = std::sin(degrees * kDegree);
  return {cos, sin, -sin, cos, 0, 0};
}

Transform skewingY(double degrees) {
  return {1, std::tan(degrees * kDegree), 0, 1, 0, 0};
}

double magnification(const Transform& t) {
  // The root of the change in area: scaling by 4 and 1 gives 2.
  return std::sqrt(std::abs(t.a * t.d - t.b * t.c));
}

Transform fitting(const Rect& box, double w, double h) {
  // An empty box would mean dividing by zero. Otherwise the tighter side decides: 20 x 10 into 100
  // x 100 is scaled by 5, not 10.
  if (box.empty()) return {};
  const double scale = std::min(w / box.w, h / box.h);
  return scaling(scale, scale) * translation(Point{} - box.centre());
}

Transform parseTransform(std::string_view text) {
  Transform result;
  for (const std::string& step : split(text, ")")) {
    const auto words = split(step, " ,(\n\t");
    // The last step acts on a point first: `translate(10) scale(2)` takes x = 3 to 16.
    if (!words.empty()) result = result * transformStep(words[0], numbersIn(step.substr(step.find('(') + 1)));
  }
  return result;
}

std::string transformAttribute(const Transform& t) {
  const std::string numbers = format(t.a, 5) + " " + format(t.b, 5) + " " + format(t.c, 5) + " " + format(t.d, 5) +
                              " " + format(t.tx) + " " + format(t.ty);
  // Compared after rounding, so a transform that differs from the identity by less than the digits
  // written is left out too.
  return numbers == "1 0 0 1 0 0" ? "" : " transform=\"matrix(" + numbers + ")\"";
}

Rect shapeExtent(std::string_view tag, const Values& attributes) {
  const auto n = [&](std::string_view name) { return numberOr(attributes, name, 0); };
  const auto text = [&](const char* name) { return attributes.contains(name) ? attributes.at(name).text() : ""; };
  if (tag == "rect") return {n("x"), n("y"), n("width"), n("height")};
  if (tag == "circle") return around({n("cx"), n("cy")}, n("r"));
  if (tag == "ellipse") return {n("cx") - n("rx"), n("cy") - n("ry"), 2 * n("rx"), 2 * n("ry")};
  if (tag == "line") return around({n("x1"), n("y1")}).united(around({n("x2"), n("y2")}));
  // With an M in front the points read as a path, the first pair a move and the rest lines.
  if (tag == "polygon" || tag == "polyline") return PathExtent().of("M" + text("points"));
  if (tag == "path") return PathExtent().of(text("d"));
  throw Mistake("unknown element <" + std::string(tag) + ">");
}

Rect rectOf(const Value& fourNumbers) {
  const auto n = fourNumbers.numbers(4);
  return {n[0], n[1], n[2], n[3]};
}

Point pointOf(const Value& twoNumbers) {
  const auto n = twoNumbers.numbers(2);
  return {n[0], n[1]};
}

double numberOr(const Values& values, std::string_view name, double otherwise) {
  const auto found = values.find(name);
  return found == values.end() ? otherwise : found->second.number();
}

}  // namespace quorrel::pack
