#include "pages/Marks.h"

#include <algorithm>
#include <cmath>

#include "display/Languages.h"
#include "display/OffscreenCanvas.h"
#include "display/TextImage.h"

namespace quorrel {
namespace {

// In stage units. The ring is as large as the smallest thing that may be touched, so that it goes round it.
constexpr double kRing = 24, kRingWidth = 5, kBadgeHeight = 30, kTextSize = 22, kDot = 3, kDotSpacing = 12;
// A badge beside words, and where on the ring it stands: at 45 degrees.
constexpr double kSmallBadge = 0.65, kDiagonal = 0.7071;
// A button that bears words is framed whole where a ring would cross them, unless it is too large to be a button:
// the frame stands this far outside it.
constexpr double kFrameMargin = 3, kLargestButton = 420, kTallestButton = 3 * kRing;
// Two gestures nearer than this are on one place.
constexpr double kSamePlace = 6;
constexpr int kPixelsPerUnit = 4;

struct Argb {
  double a, r, g, b;
};

// Premultiplied, as bitmaps are.
std::uint32_t pixelOf(Argb colour, double coverage) {
  const double alpha = colour.a * std::clamp(coverage, 0.0, 1.0);
  const auto channel = [&](double value) { return static_cast<std::uint32_t>(std::lround(value * alpha * 255)); };
  return channel(1) << 24 | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
}

std::uint32_t over(std::uint32_t top, std::uint32_t below) {
  const double keep = 1 - (top >> 24) / 255.0;
  std::uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double value = (top >> shift & 255) + (below >> shift & 255) * keep;
    result |= static_cast<std::uint32_t>(std::lround(std::min(value, 255.0))) << shift;
  }
  return result;
}

constexpr Argb kGold{1, 1, 0.84, 0.25}, kDark{0.85, 0.08, 0.06, 0.05};

// A shape given by its signed distance in stage units (negative inside), drawn with a dark edge.
template <typename Distance>
struct Shape : Image {
  Shape(double w, double h, Distance d, double edge) : width(w), height(h), distance(d), edgeWidth(edge) {}

  Bitmap render() const override {
    Bitmap bitmap(static_cast<int>(std::ceil(width * kPixelsPerUnit)),
                  static_cast<int>(std::ceil(height * kPixelsPerUnit)));
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const double d = distance((x + 0.5) / kPixelsPerUnit - width / 2, (y + 0.5) / kPixelsPerUnit - height / 2);
        const std::uint32_t fill = pixelOf(kGold, (-d) * kPixelsPerUnit + 0.5);
        const std::uint32_t edge = pixelOf(kDark, (edgeWidth - d) * kPixelsPerUnit + 0.5);
        bitmap.at(x, y) = over(fill, edge);
      }
    }
    return bitmap;
  }

  double width, height;
  Distance distance;
  double edgeWidth;
};

template <typename Distance>
void draw(OffscreenCanvas& canvas, Point centre, double w, double h, Distance distance, double edge = 1.5) {
  canvas.draw(std::make_shared<Shape<Distance>>(w + 2 * edge, h + 2 * edge, distance, edge),
              {{centre.x - w / 2 - edge, centre.y - h / 2 - edge, w + 2 * edge, h + 2 * edge}, {}});
}

struct Still : Image {
  explicit Still(const Bitmap& pixels) : bitmap(pixels) {}
  Bitmap render() const override { return bitmap; }
  bool opaque() const override { return true; }

  const Bitmap& bitmap;
};

void drawTrack(OffscreenCanvas& canvas, Point from, Point to) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const int dots = static_cast<int>(length / kDotSpacing);
  for (int i = 0; i < dots; ++i) {
    const double t = static_cast<double>(i) / std::max(dots, 1);
    const Point at{std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
    draw(canvas, at, 2 * kDot, 2 * kDot, [](double x, double y) { return std::hypot(x, y) - kDot; });
  }
}

double badgeWidth(const Mark& mark) {
  return std::max(kBadgeHeight, 13.0 * static_cast<double>(mark.label.size()) + 14);
}

// The number stands on the place itself, inside its ring: on the middle of what is touched, and where a dragged item
// lands, so that it cannot be read as marking a neighbour. On a label, a key or a lock's wheel it is smaller, on
// the ring's upper left, where it leaves what they show in sight and stays off the buttons around. Kept on the stage.
// A button's words: the frame goes round it, and the badge stands on the frame's upper left corner, off the words.
std::vector<Rect> badgesOf(const std::vector<Mark>& marks) {
  std::vector<Rect> badges;
  for (const Mark& mark : marks) {
    const double scale = mark.onWords ? kSmallBadge : 1, width = badgeWidth(mark) * scale,
                 height = kBadgeHeight * scale;
    const Rect frame = mark.button.grown(kFrameMargin);
    const Point centre = !mark.button.empty() ? Point{frame.x, frame.y}
                         : mark.onWords       ? Point{mark.at.x - kRing * kDiagonal, mark.at.y - kRing * kDiagonal}
                                              : mark.at;
    badges.push_back({std::clamp(centre.x - width / 2, 0.0, kStageWidth - width),
                      std::clamp(centre.y - height / 2, 0.0, kStageHeight - height), width, height});
  }
  return badges;
}

void drawRing(OffscreenCanvas& canvas, const Mark& mark) {
  if (!mark.button.empty()) {
    // A rounded box just outside the button, its line as wide as the ring's.
    const Rect frame = mark.button.grown(kFrameMargin + kRingWidth);
    const double halfW = frame.w / 2 - kRingWidth, halfH = frame.h / 2 - kRingWidth, round = kRingWidth;
    draw(canvas, frame.centre(), frame.w, frame.h, [=](double x, double y) {
      const double qx = std::abs(x) - halfW + round, qy = std::abs(y) - halfH + round;
      const double box = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - round;
      return std::abs(box - kRingWidth / 2) - kRingWidth / 2;
    });
    return;
  }
  draw(canvas, mark.at, 2 * kRing, 2 * kRing,
       [](double x, double y) { return std::abs(std::hypot(x, y) - kRing + kRingWidth / 2) - kRingWidth / 2; });
}

void drawBadge(OffscreenCanvas& canvas, const Mark& mark, const Rect& badge) {
  const double half = (badge.w - badge.h) / 2, round = badge.h / 2;
  draw(canvas, {badge.x + badge.w / 2, badge.y + badge.h / 2}, badge.w, badge.h,
       [half, round](double x, double y) { return std::hypot(std::max(std::abs(x) - half, 0.0), y) - round; });
  const TextDefinition style{
      .box = badge, .size = kTextSize * badge.h / kBadgeHeight, .colour = {30, 20, 10}, .bold = true};
  const auto text = std::make_shared<TextImage>(mark.label, style, kEnglish);
  canvas.draw(text, {text->rect(), {}});
}

}  // namespace

Places placesOf(const Stop& stop) {
  Places places;
  const auto placeAt = [&](Point at, int line, bool onWords, Rect button) {
    // Only a button whose words a ring would cross is framed.
    const bool framed = button.w > 2 * kRing && button.w <= kLargestButton && button.h <= kTallestButton;
    for (std::size_t i = 0; i < places.marks.size(); ++i) {
      Mark& mark = places.marks[i];
      if (samePlace(mark.at, at)) {
        mark.label += ", " + std::to_string(line);
        mark.onWords = mark.onWords || onWords;
        return static_cast<int>(i);
      }
    }
    places.marks.push_back({at, std::to_string(line), onWords, framed ? button : Rect()});
    return static_cast<int>(places.marks.size()) - 1;
  };
  int line = 0;
  for (const Gesture& gesture : stop.gestures) {
    using enum Gesture::Kind;
    const bool placed = gesture.kind != Wait && gesture.kind != Back && gesture.kind != Scroll &&
                        (gesture.kind != Look || gesture.fromShown);
    ++line;
    const Point at = gesture.kind == Slide ? gesture.from : gesture.at;
    places.ofTouch.push_back(placed ? placeAt(at, line, gesture.onWords, gesture.button) : -1);
    if (gesture.kind == Slide || (gesture.kind == Drop && gesture.fromShown)) {
      places.tracks.emplace_back(gesture.from, gesture.at);
    }
  }
  return places;
}

Bitmap marked(const Bitmap& picture, const Places& places, double scale) {
  OffscreenCanvas canvas(scale);
  canvas.begin();
  canvas.draw(std::make_shared<Still>(picture), {kStageRect, {}});
  for (const auto& [from, to] : places.tracks) drawTrack(canvas, from, to);
  for (const Mark& mark : places.marks) drawRing(canvas, mark);
  const std::vector<Rect> badges = badgesOf(places.marks);
  for (std::size_t i = 0; i < badges.size(); ++i) drawBadge(canvas, places.marks[i], badges[i]);
  canvas.end();
  return canvas.bitmap();
}

}  // namespace quorrel
