// The SVG of one part, with its parameters, repeats, choices and slots, from which any number of nodes are drawn.
#pragma once

#include <pugixml.hpp>

#include "pack/Node.h"

namespace quorrel::pack {

class Kit;

class Template {
 public:
  // Throws PackError.
  Template(const std::string& text, Place start);

  bool declares(const std::string& parameter) const;
  // `scope` holds the arguments, and gets the defaults of the other parameters.
  Node draw(Kit& kit, Scope& scope, int placing) const;
  Place placeOf(pugi::xml_node element) const { return placeAt(element.offset_debug()); }

 private:
  Place placeAt(std::ptrdiff_t offset) const;

  pugi::xml_document xml_;
  Place start_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace quorrel::pack
