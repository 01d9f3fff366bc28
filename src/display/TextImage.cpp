#include "display/TextImage.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <vector>

#include "display/CairoSurface.h"
#include "display/Languages.h"

namespace quorrel {
namespace {

constexpr double kSmallestSize = 13;
constexpr double kLineHeight = 1.25;  // of the size; the fonts' own differ widely from script to script
constexpr double kArabicLineHeight = 1.45;
constexpr double kPangoPerUnit = kPixelsPerUnit * PANGO_SCALE;
constexpr double kMaxSide = 2 * kStageWidth;

// Chinese characters have other forms in each of these languages, and each has its own font.
std::string familiesFor(std::string_view locale) {
  const char* region = locale == "ja" ? "JP" : locale == "ko" ? "KR" : locale == "zh_TW" ? "TC" : "SC";
  const bool cjk = locale == "ja" || locale == "ko" || locale.starts_with("zh");
  const std::string han = std::string("Noto Sans CJK ") + region;
  return cjk ? han + ",Noto Sans,Noto Sans Arabic" : "Noto Sans,Noto Sans Arabic," + han;
}

PangoContext* sharedContext() {
  static thread_local PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    return made;
  }();
  return context;
}

// Korean is wrapped at its spaces, but the general rules would break it after any syllable.
void keepWordsWhole(PangoAttrList* attributes, std::string_view text) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = start;
    whole->end_index = end;
    pango_attr_list_insert(attributes, whole);
    start = end + 1;
  }
}

enum class Script { kOther, kHan, kHiragana, kKatakana };

Script scriptOf(gunichar c) {
  if (c == 0x30FC || (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return Script::kKatakana;
  if (c >= 0x3040 && c <= 0x309F) return Script::kHiragana;
  if (c == 0x3005 || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF)) return Script::kHan;
  return Script::kOther;
}

// Japanese writes no spaces, and the general rules would break it between any two letters, even inside a word
// written in kana ("並ぶま" / "で"). A phrase is kept whole instead: a run of kanji or of katakana with the hiragana
// that follow it, as an ending or a particle. Lines still break between phrases and at punctuation.
void keepPhrasesWhole(PangoAttrList* attributes, std::string_view text) {
  std::size_t start = 0;
  Script last = Script::kOther;
  const auto close = [&](std::size_t end) {
    if (end <= start) return;
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = start;
    whole->end_index = end;
    pango_attr_list_insert(attributes, whole);
  };
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
    const Script script = scriptOf(g_utf8_get_char(at));
    const bool joins =
        last != Script::kOther && (script == Script::kHiragana || (script == last && script != Script::kOther));
    if (!joins) {
      close(static_cast<std::size_t>(at - text.data()));
      start = static_cast<std::size_t>(at - text.data());
    }
    last = script;
  }
  close(text.size());
}

class Layout {
 public:
  Layout(std::string_view text, const TextDefinition& style, std::string_view language)
      : style_(style), locale_(localeOf(language)), layout_(pango_layout_new(sharedContext()), g_object_unref) {
    char* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(get(), valid, -1);
    g_free(valid);
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(get(), kAlignments[static_cast<int>(style.align)]);
    setWidth(style.box.w);
  }

  // Of the lines; the box's by default.
  void setWidth(double width) {
    width_ = std::clamp(width, 1.0, kMaxSide);
    pango_layout_set_width(get(), static_cast<int>(width_ * kPangoPerUnit));
  }
  double width() const { return width_; }
  int lines() const { return pango_layout_get_line_count(get()); }
  // Whether no line runs past the width, as one does that holds a word too long for it.
  bool withinWidth() const { return extents().second.w <= width_ + 0.5; }

  std::vector<std::string> lineTexts() const {
    std::vector<std::string> texts;
    const std::string_view all = pango_layout_get_text(get());
    for (GSList* line = pango_layout_get_lines_readonly(get()); line; line = line->next) {
      const auto* each = static_cast<PangoLayoutLine*>(line->data);
      texts.emplace_back(
          all.substr(static_cast<std::size_t>(each->start_index), static_cast<std::size_t>(each->length)));
    }
    return texts;
  }

  PangoLayout* get() const { return layout_.get(); }

  void setSize(double size) {
    size_ = size;
    PangoAttrList* attributes = pango_attr_list_new();
    for (PangoAttribute* attribute :
         {pango_attr_family_new(familiesFor(locale_).c_str()),
          pango_attr_language_new(pango_language_from_string(locale_.c_str())),
          pango_attr_weight_new(style_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL),
          pango_attr_size_new_absolute(static_cast<int>(size * kPangoPerUnit)),
          pango_attr_line_height_new_absolute(static_cast<int>(lineHeight() * kPangoPerUnit))}) {
      pango_attr_list_insert(attributes, attribute);
    }
    if (locale_ == "ko") keepWordsWhole(attributes, pango_layout_get_text(get()));
    if (locale_ == "ja") keepPhrasesWhole(attributes, pango_layout_get_text(get()));
    pango_layout_set_attributes(get(), attributes);
    pango_attr_list_unref(attributes);
  }

  void cutLongWords() { pango_layout_set_wrap(get(), PANGO_WRAP_WORD_CHAR); }

  bool fits() const {
    const Rect lines = extents().second;
    const double leading = lineHeight() - size_;
    return lines.w <= style_.box.w + 0.5 && lines.h - leading <= style_.box.h + 0.5;
  }

  // Of the layout's upper left corner, on a whole pixel. Narrower lines keep the box's alignment.
  Point origin() const {
    const auto snapped = [](double value) { return std::round(value * kPixelsPerUnit) / kPixelsPerUnit; };
    const double x = style_.box.x + (style_.box.w - width_) * static_cast<int>(style_.align) / 2;
    return {snapped(x), snapped(style_.box.centre().y - extents().second.centre().y)};
  }

  Rect ink() const {
    const Rect ink = extents().first;
    const Point corner = origin();
    return {corner.x + ink.x, corner.y + ink.y, ink.w, ink.h};
  }

 private:
  double lineHeight() const { return size_ * (locale_ == "ar" ? kArabicLineHeight : kLineHeight); }

  // Of the ink, and of the lines.
  std::pair<Rect, Rect> extents() const {
    PangoRectangle ink, lines;
    pango_layout_get_extents(get(), &ink, &lines);
    const auto inUnits = [](const PangoRectangle& r) {
      return Rect{r.x / kPangoPerUnit, r.y / kPangoPerUnit, r.width / kPangoPerUnit, r.height / kPangoPerUnit};
    };
    return {inUnits(ink), inUnits(lines)};
  }

  const TextDefinition& style_;
  std::string locale_;
  std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout_;
  double size_ = 0, width_ = 0;
};

bool breaksAnywhere(std::string_view locale) {
  return locale == "ja" || locale.starts_with("zh");
}

// Japanese and Chinese break between any two characters, so that a last line may hold a single one. Their lines are
// made as narrow as they can be without adding one, which evens them out.
void evenLines(Layout& layout) {
  const int lines = layout.lines();
  if (lines < 2) return;
  double narrowest = layout.width() / 2, widest = layout.width();
  while (widest - narrowest > 1) {
    const double width = (narrowest + widest) / 2;
    layout.setWidth(width);
    (layout.lines() == lines && layout.fits() && layout.withinWidth() ? widest : narrowest) = width;
  }
  layout.setWidth(widest);
}

// Shrunk until it fits, or cut where it cannot.
TextMetrics measure(Layout& layout, const TextDefinition& style, std::string_view language) {
  double size = style.size;
  layout.setSize(size);
  while (!layout.fits() && size > kSmallestSize) {
    size = std::max(kSmallestSize, size - std::ceil(size / 24));
    layout.setSize(size);
  }
  const bool overflows = !layout.fits();
  if (overflows) layout.cutLongWords();
  if (!overflows && breaksAnywhere(localeOf(language))) evenLines(layout);
  return {size,          layout.lines(), layout.ink(), overflows, pango_layout_get_unknown_glyphs_count(layout.get()),
          layout.width()};
}

}  // namespace

TextMetrics measureText(std::string_view text, const TextDefinition& style, std::string_view language) {
  if (text.empty()) return {style.size};
  Layout layout(text, style, language);
  return measure(layout, style, language);
}

std::vector<std::string> wrapText(std::string_view text, const TextDefinition& style, std::string_view language) {
  if (text.empty()) return {};
  Layout layout(text, style, language);
  measure(layout, style, language);
  return layout.lineTexts();
}

TextImage::TextImage(std::string text, TextDefinition style, std::string_view language)
    : text_(std::move(text)),
      style_(std::move(style)),
      language_(language),
      metrics_(measureText(text_, style_, language)) {}

Rect TextImage::rect() const {
  const Rect& ink = metrics_.ink;
  if (ink.empty()) return {};
  return {std::floor(ink.x) - 1, std::floor(ink.y) - 1, std::min(std::ceil(ink.w) + 3, kMaxSide),
          std::min(std::ceil(ink.h) + 3, kMaxSide)};
}

Bitmap TextImage::render() const {
  const Rect area = rect();
  if (area.empty()) return {};
  Layout layout(text_, style_, language_);
  layout.setSize(metrics_.size);
  layout.setWidth(metrics_.width);
  if (metrics_.overflows) layout.cutLongWords();

  Bitmap bitmap(static_cast<int>(area.w * kPixelsPerUnit), static_cast<int>(area.h * kPixelsPerUnit));
  const CairoContext cairo = contextOn(surfaceOn(bitmap));
  const Colour colour = style_.colour;
  const Point origin = layout.origin();
  cairo_set_source_rgba(cairo.get(), colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
  cairo_move_to(cairo.get(), (origin.x - area.x) * kPixelsPerUnit, (origin.y - area.y) * kPixelsPerUnit);
  pango_cairo_show_layout(cairo.get(), layout.get());
  return bitmap;
}

}  // namespace quorrel
