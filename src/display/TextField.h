// What a clip's text box holds. Nothing is translated or laid out until it is read, drawn or measured.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/LvxFile.h"
#include "display/TextImage.h"

namespace quorrel {

class TextField {
 public:
  struct Content {
    std::string text;
    std::vector<std::string> arguments;
    LvxFilePtr table;  // in which `text` is a key; null for a literal

    friend bool operator==(const Content&, const Content&) = default;
  };

  TextField(const TextDefinition& style, const LvxFilePtr& file);

  // Whether that was a change.
  bool set(Content content);
  std::string text(std::string_view language) const;
  const std::shared_ptr<const TextImage>& image(std::string_view language);

 private:
  const TextDefinition& style_;
  Content content_;
  std::shared_ptr<const TextImage> image_;
  std::string imageLanguage_;
};

}  // namespace quorrel
