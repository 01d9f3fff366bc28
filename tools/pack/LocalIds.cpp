/*
 * Redirects a node tree's references from local ids to the ids that define returns, including
 * references inside the definitions themselves.
 */
#include "pack/LocalIds.h"

#include "pack/Paint.h"

namespace quorrel::pack {

void LocalIds::resolve(Node& root) {
  if (elements_.empty()) return;
  forEachNode(root, [this](Node& node) {
    rewrite(node.markup);
    rewrite(node.style);
  });
}

void LocalIds::rewrite(std::string& markup) {
  for (const std::string_view opening : {"url(#", "href=\"#"}) {
    for (std::size_t at = 0; (at = markup.find(opening, at)) != markup.npos;) {
      at += opening.size();
      const std::string id = markup.substr(at, markup.find_first_of(")\"", at) - at);
      if (elements_.contains(id)) markup.replace(at, id.size(), sharedId(id));
    }
  }
}

std::string LocalIds::sharedId(const std::string& id) {
  // Entering the id as its own replacement first ends the recursion when definitions refer to each
  // other in a circle.
  const auto [entry, isNew] = sharedIds_.try_emplace(id, id);
  if (isNew) {
    // Nested references go first, so that define receives content already rewritten.
    rewrite(elements_.at(id));
    entry->second = define(elements_.at(id));
  }
  return entry->second;
}

}  // namespace quorrel::pack
