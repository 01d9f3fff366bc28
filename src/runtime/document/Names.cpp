/*
 * Checks the names that a level's conditions and steps mention against the document's tables and
 * the clips of the loaded file, and hands them back as written. Each lookup takes a word or a
 * field, and reports an unknown name through `miss`, which either throws or notes the fault and
 * lets reading go on. The tables must therefore be filled before anything that refers to them is
 * read. Flags read and paths posed are also gathered on the way, where the caller gave a set for
 * them.
 */
#include "runtime/document/Names.h"

#include <algorithm>

#include "runtime/LevelHost.h"
#include "runtime/document/LevelDocument.h"

namespace quorrel {
namespace {

std::string quoted(const std::string& word) {
  return "\"" + word + "\"";
}

// Breadth first, so a shallow clip wins over a deeper one of the same name; the root itself is
// never matched.
const ClipDefinition* nearest(const ClipDefinition& root, std::string_view name) {
  std::vector<const ClipDefinition*> queue{&root};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const ClipDefinition& child : queue[i]->children) {
      if (child.name == name) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

}  // namespace

// Each part may lie at any depth below the one before: "a.b" takes the nearest `a`, then the
// nearest `b` inside it. There is no going back, so a second `a` that does hold `b` is not tried.
// An empty part, as in "a.", finds nothing.
const ClipDefinition* findDefinition(const ClipDefinition& root, std::string_view path) {
  const std::size_t dot = path.find('.');
  const ClipDefinition* found = dot == 0 || path.empty() ? nullptr : nearest(root, path.substr(0, dot));
  return found && dot != std::string_view::npos ? findDefinition(*found, path.substr(dot + 1)) : found;
}

// With `missed_` set, only the first fault is kept and the caller carries on with the unknown
// name.
void Names::miss(const Words& words, const std::string& reason) const {
  try {
    words.fail(reason);
  } catch (const LoadError& error) {
    if (!missed_) throw;
    if (!*missed_) *missed_ = error;
  }
}

void Names::miss(const Field& field, const std::string& reason) const {
  try {
    field.fail(reason);
  } catch (const LoadError& error) {
    if (!missed_) throw;
    if (!*missed_) *missed_ = error;
  }
}

std::string Names::flag(Words& words) const {
  const std::vector<std::string> names = flags(words);
  // Fails outright rather than through `miss`, since `front` needs a name to return.
  if (names.size() != 1) words.fail("one flag is expected here");
  return names.front();
}

std::vector<std::string> Names::flags(Words& words) const {
  const std::vector<std::string> names = expandRange(words.take(), words.place());
  for (const std::string& name : names) {
    if (!document_.flags.contains(name)) miss(words, "unknown flag " + quoted(name));
  }
  if (reads_ && use_ == FlagUse::Read) reads_->insert(names.begin(), names.end());
  return names;
}

std::string Names::view(Words& words) const {
  const std::string name = words.take();
  const auto found = document_.views.find(name);
  if (found == document_.views.end() || found->second.over) miss(words, "unknown view " + quoted(name));
  return name;
}

int Names::item(Words& words) const {
  const int number = words.number(1, kMostItems);
  if (!document_.items.contains(number)) miss(words, "unknown item " + std::to_string(number));
  return number;
}

std::vector<const ClipDefinition*> Names::matches(std::string_view path) const {
  std::vector<const ClipDefinition*> found;
  const auto search = [&](std::string_view className) {
    const ClipDefinition* root = file_.findClass(className);
    if (const ClipDefinition* clip = root ? findDefinition(*root, path) : nullptr) found.push_back(clip);
  };
  for (const auto& [name, view] : document_.views) {
    // Without a view of its own, a name may lie in any view; views that lie over the others are
    // searched in either case.
    if (view_.empty() || name == view_ || view.over) search(name);
  }
  search("Interface");
  return found;
}

std::string Names::path(Words& words) const {
  const std::string path = words.take();
  const bool arrow = std::ranges::any_of(document_.views, [&](const auto& entry) {
    return (view_.empty() || entry.first == view_) &&
           std::ranges::any_of(entry.second.arrows, [&](const Arrow& a) { return a.target == path; });
  });
  // For a shell element only the first part is checked, so what follows its dot passes unexamined.
  if (!arrow && matches(path).empty() && !isShellElement(path.substr(0, path.find('.')))) {
    miss(words, "unknown path " + quoted(path) + (view_.empty() ? "" : " in " + view_));
  }
  return path;
}

std::string Names::posed(Words& words) const {
  std::string path = this->path(words);
  if (poses_) poses_->insert(path);
  return path;
}

std::string Names::label(Words& words, const std::string& path) const {
  const std::string label = words.take();
  for (const ClipDefinition* clip : matches(path)) {
    const ObjectSpec* object = document_.objectTagged(clip->tag);
    // A label may be the drawing's own or one that the document gives the object; one matching
    // clip that has it is enough.
    if (clip->labels.contains(label) || (object && object->labels.contains(label))) return label;
  }
  miss(words, "unknown label " + quoted(label) + " of " + path);
  return label;
}

std::string Names::text(const Field& field) const {
  const std::string key = field.text();
  if (!file_.hasText(key)) miss(field, "unknown text " + quoted(key));
  return key;
}

std::string Names::className(const Field& field) const {
  const std::string name = field.text();
  if (!file_.findClass(name)) miss(field, "unknown class " + quoted(name));
  return name;
}

}  // namespace quorrel
