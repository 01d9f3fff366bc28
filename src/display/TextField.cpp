/*
 * Keeps a text with its arguments and lays it out on demand. A changed content drops the cached
 * image, and the next call of image builds it again.
 */
#include "display/TextField.h"

namespace quorrel {
namespace {

// In one pass, so that an argument which itself holds "{1}" is left alone.
std::string fillIn(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool braces = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
    // A character below '0' wraps to a huge index and fails the test, so its braces stay as text.
    // With one argument, "{0} of {1}" has only its first part filled.
    const std::size_t index = braces ? pattern[i + 1] - '0' : arguments.size();
    if (index < arguments.size()) {
      text += arguments[index];
      i += 2;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace

TextField::TextField(const TextDefinition& style, const LvxFilePtr& file)
    : style_(style), content_{style.text, {}, style.localised ? file : nullptr} {}

bool TextField::set(Content content) {
  if (content == content_) return false;
  content_ = std::move(content);
  image_.reset();
  return true;
}

std::string TextField::text(std::string_view language) const {
  return fillIn(content_.table ? content_.table->text(content_.text, language) : content_.text, content_.arguments);
}

const std::shared_ptr<const TextImage>& TextField::image(std::string_view language) {
  // The language compared is the one asked for, since it picks the translation even where the
  // style fixes the language of the layout.
  if (!image_ || imageLanguage_ != language) {
    image_ = std::make_shared<TextImage>(text(language), style_, style_.language.empty() ? language : style_.language);
    imageLanguage_ = language;
  }
  return image_;
}

}  // namespace quorrel
