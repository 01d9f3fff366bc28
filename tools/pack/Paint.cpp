/*
 * Reads, mixes and writes colours, and makes the gradients, filters and clip paths that markup
 * refers to. Each such element is kept once in a table shared by all threads, under an id derived
 * from its own text, and the markup receives only a `url(#...)`. When a piece of markup is to
 * stand alone, definitionsFor gathers the elements it refers to, directly or through one another.
 */
#include "pack/Paint.h"

#include <pango/pango.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <unordered_map>

#include "pack/Sources.h"
#include "pack/Value.h"

namespace quorrel::pack {

namespace {

// The '#' makes the search find references but not the `id` attributes of the definitions
// themselves.
constexpr std::string_view kReference = "#def_";
// Covers 'def_' and 12 characters of the digest. References are cut out of markup by this length
// alone, so ids must have exactly that many characters.
constexpr std::size_t kIdLength = 16;

std::mutex definitionsMutex;
std::unordered_map<std::string, std::string> definitions;

std::string url(const std::string& element) {
  return "url(#" + define(element) + ")";
}

// Expects the caller to hold the mutex. An id enters `seen` before its element is followed, so
// shared elements come out once and circular references end.
void collectDefinitions(std::string_view markup, std::set<std::string>& seen, std::string& out) {
  for (std::size_t at = 0; (at = markup.find(kReference, at)) != markup.npos;) {
    // The increment drops the '#' from the id and also moves the next search past this reference.
    const auto [id, isNew] = seen.emplace(markup.substr(++at, kIdLength));
    const auto found = isNew ? definitions.find(*id) : definitions.end();
    if (found == definitions.end()) continue;
    out += found->second;
    collectDefinitions(found->second, seen, out);
  }
}

}  // namespace

Rgba Rgba::parse(const std::string& text) {
  if (text == "none" || text == "transparent") return {0, 0, 0, 0};
  // Channels run from 0 to 255 but alpha from 0 to 1, as in 'rgba(255, 0, 0, 0.5)'; without a
  // fourth number the colour is opaque.
  if (const auto n = text.starts_with("rgb") ? numbersIn(text) : std::vector<double>(); n.size() >= 3) {
    return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
  }
  PangoColor colour;
  guint16 alpha = 0;
  if (!pango_color_parse_with_alpha(&colour, &alpha, text.c_str())) throw Mistake("'" + text + "' is not a colour");
  // Pango gives 16 bits a channel, and 65535 / 257 is 255.
  return {colour.red / 257.0, colour.green / 257.0, colour.blue / 257.0, alpha / 65535.0};
}

// Out-of-range channels are clamped before rounding; an alpha of 0.5 is 127.5 and becomes 128.
Colour Rgba::bytes() const {
  const auto byte = [](double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0))); };
  return {byte(r), byte(g), byte(b), byte(a * 255)};
}

std::string Rgba::text() const {
  const Colour c = bytes();
  char buffer[40];
  // Goes by the rounded alpha, so 0.999 already counts as opaque and is written as '#rrggbb'.
  if (c.a == 255) {
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  } else {
    std::snprintf(buffer, sizeof buffer, "rgba(%d,%d,%d,%.3f)", c.r, c.g, c.b, a);
  }
  return buffer;
}

Rgba Rgba::mixed(Rgba other, double share) const {
  return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share),
          std::lerp(a, other.a, share)};
}

std::string gradient(Gradient shape, const std::vector<Stop>& stops) {
  // Indexed by the value of `shape`, so the order must match Gradient, with the linear kinds
  // before Radial for the closing tag to fit.
  static const char* const kOpenings[] = {R"(<linearGradient x2="0" y2="1">)", "<linearGradient>",
                                          R"(<linearGradient x2="1" y2="1">)", "<radialGradient>",
                                          R"(<radialGradient cx="0.36" cy="0.3" r="0.78">)"};
  std::string element = kOpenings[static_cast<int>(shape)];
  for (const auto& [offset, c] : stops) {
    element += "<stop offset=\"" + format(offset) + "\" stop-color=\"" + Rgba{c.r, c.g, c.b}.text() +
               "\" stop-opacity=\"" + format(c.a) + "\"/>";
  }
  return url(element + (shape < Gradient::Radial ? "</linearGradient>" : "</radialGradient>"));
}

std::string lit(Rgba c) {
  return gradient(Gradient::Diagonal, {{0, c.lighter(0.16)}, {0.45, c}, {1, c.darker(0.28)}});
}

std::string tube(Rgba c) {
  return gradient(Gradient::Across, {{0, c.darker(0.22)}, {0.28, c.lighter(0.26)}, {0.55, c}, {1, c.darker(0.48)}});
}

std::string ball(Rgba c) {
  return gradient(Gradient::Highlight, {{0, c.lighter(0.5)}, {0.42, c}, {1, c.darker(0.5)}});
}

std::string shiny(Rgba c) {
  return gradient(Gradient::Diagonal, {{0, c.lighter(0.6)},
                                       {0.3, c.lighter(0.12)},
                                       {0.55, c.darker(0.14)},
                                       {0.72, c.lighter(0.1)},
                                       {1, c.darker(0.42)}});
}

// The last stop is fully transparent, so the glow ends without a visible rim.
std::string glow(Rgba c) {
  return gradient(Gradient::Radial,
                  {{0, c}, {0.25, c.faded(0.68)}, {0.5, c.faded(0.32)}, {0.75, c.faded(0.09)}, {1, c.faded(0)}});
}

std::string blur(double radius) {
  // The region reaches 60% beyond the shape at each side and 100% above and below, since a blur is
  // cut off at its edge. SVG filters work in linear RGB unless told otherwise.
  return url(R"(<filter x="-60%" y="-100%" width="220%" height="300%" color-interpolation-filters="sRGB">)"
             "<feGaussianBlur stdDeviation=\"" +
             format(radius) + "\"/></filter>");
}

std::string clipTo(const Rect& rect) {
  return url("<clipPath><rect x=\"" + format(rect.x) + "\" y=\"" + format(rect.y) + "\" width=\"" + format(rect.w) +
             "\" height=\"" + format(rect.h) + "\"/></clipPath>");
}

// The digest is taken before the id is inserted, so equal elements get equal ids and share an
// entry. '<linearGradient>' is stored as '<linearGradient id="def_...">', which needs an element
// that starts with its tag.
std::string define(const std::string& element) {
  std::string id = (std::string(kReference.substr(1)) + digest(element)).substr(0, kIdLength);
  const std::lock_guard lock(definitionsMutex);
  if (const auto [entry, isNew] = definitions.try_emplace(id, element); isNew) {
    entry->second.insert(element.find_first_of(" />"), " id=\"" + id + "\"");
  }
  return id;
}

std::string definitionsFor(std::string_view markup) {
  std::set<std::string> seen;
  std::string out;
  // Held for the whole search, because the recursion reads the stored elements in place.
  const std::lock_guard lock(definitionsMutex);
  collectDefinitions(markup, seen, out);
  return out;
}

}  // namespace quorrel::pack
