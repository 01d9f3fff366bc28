// The gradients, patterns and clip paths that one placing of a part defines under ids of its own.
#pragma once

#include "pack/Node.h"

namespace quorrel::pack {

class LocalIds {
 public:
  // `element` is given without its id.
  void add(const std::string& id, std::string element) { elements_[id] = std::move(element); }
  // Points every reference at the shared definition of the same content.
  void resolve(Node& root);

 private:
  void rewrite(std::string& markup);
  std::string sharedId(const std::string& id);

  std::map<std::string, std::string> elements_, sharedIds_;
};

}  // namespace quorrel::pack
