// Points, rectangles, colours and affine transforms, in stage units unless a name says otherwise.
#pragma once

#include <algorithm>
#include <cstdint>

namespace quorrel {

inline constexpr double kStageWidth = 800;
inline constexpr double kStageHeight = 480;
// At this scale the stage is 1600 by 960 pixels, the numbers that ImageRenders.cpp and
// TextureCache.h write out for a backdrop, so a change here must be made there too.
inline constexpr double kPixelsPerUnit = 2;

struct Point {
  double x = 0, y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend bool operator==(Point, Point) = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  // The right and bottom edges are outside, so rectangles side by side share no point: {0, 0, 10,
  // 10} holds (0, 0) but not (10, 0).
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
  Rect grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }

  // Rectangles that lie apart give a negative size, not a zero one: spans 0 to 10 and 20 to 30
  // give x 20 and w -10. Test empty() before using the size, as overlaps() does.
  Rect intersected(const Rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  }

  Rect united(const Rect& other) const {
    // An empty rectangle adds nothing, so a default one can start a running union without
    // stretching it to (0, 0).
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect kStageRect{0, 0, kStageWidth, kStageHeight};

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  friend bool operator==(Colour, Colour) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // The upright box around the mapped rectangle.
  Rect apply(const Rect& r) const {
    // All four corners are needed, since a rotation or flip can make a different one the extreme.
    const Point p[] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                       apply(Point{r.right(), r.bottom()})};
    const auto [left, right] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    const auto [top, bottom] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    return {left, top, right - left, bottom - top};
  }

  // A collapsed transform has no inverse, and gives the identity.
  Transform inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return {};
    // Scale 2 with tx 10 has det 4 and gives scale 0.5 with tx -5, so x = 3 goes to 16 and back to
    // 3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  // `inner` first, then `outer`.
  friend Transform operator*(const Transform& outer, const Transform& inner) {
    // The inner offset passes through the outer map: an outer scale of 2 turns an inner tx of 10
    // into 20.
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }
};

}  // namespace quorrel
