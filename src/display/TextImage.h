// A text shaped and wrapped for its language, and shrunk until it fits its box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/ClipDefinition.h"
#include "platform/Canvas.h"

namespace quorrel {

struct TextMetrics {
  double size = 0;  // after shrinking
  int lines = 0;
  Rect ink;                // what the letters cover, in the units of the box
  bool overflows = false;  // even at the smallest size it is too tall, or a word had to be cut
  int missingGlyphs = 0;   // characters that no installed font has
  double width = 0;        // of the lines, at most the box's
};

// `style.text` is not read. `language` is one of the twenty labels.
TextMetrics measureText(std::string_view text, const TextDefinition& style, std::string_view language);
// Its lines as measureText lays them out.
std::vector<std::string> wrapText(std::string_view text, const TextDefinition& style, std::string_view language);

class TextImage : public Image {
 public:
  TextImage(std::string text, TextDefinition style, std::string_view language);

  const TextMetrics& metrics() const { return metrics_; }
  // Where the image belongs, in the units of the box.
  Rect rect() const;
  Bitmap render() const override;

 private:
  std::string text_;
  TextDefinition style_;
  std::string language_;
  TextMetrics metrics_;
};

}  // namespace quorrel
