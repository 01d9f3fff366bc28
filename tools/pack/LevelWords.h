// The scene keys that only a level has (`item`, `clue`, `solved`), put into plain ones.
#pragma once

#include "pack/Project.h"

namespace quorrel::pack {

// Makes them, and the parts item/N, known to the document's composer and kit.
void teachLevelWords(Document& document);

bool isItemRule(std::string_view key);
// The part of an item's picture number `picture` (from 1) in its list of `becomes`.
std::string becomesName(const std::string& item, int picture);
// The scene node of an object; the part takes whichever of its kind's keys it declares.
Doc drawingOf(const Doc& object);
// The scene node with that id, anywhere in the document's views; null if there is none.
const Doc& findPropDoc(const Doc& within, const std::string& id);

}  // namespace quorrel::pack
