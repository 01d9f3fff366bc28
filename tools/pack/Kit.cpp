/*
 * Turns the name of a part, or SVG written in the document, into a drawn node. resolve follows an
 * alias and asks load for the template, which is read once and then kept; place sorts the
 * arguments into parameters and colours and has the template draw. The kit hands itself to the
 * template, so drawing can come back to place, and depth_ counts how far such calls are nested.
 * Each drawing gets a number of its own from placings_.
 */
#include "pack/Kit.h"

#include "pack/Template.h"

namespace quorrel::pack {

namespace {

constexpr int kMaxDepth = 40;

// Counts back down in its destructor, so the depth is right again even when a drawing throws.
struct Deeper {
  explicit Deeper(int& counter) : depth(++counter) {}
  ~Deeper() { --depth; }
  int& depth;
};

}  // namespace

Kit::Kit(std::vector<Path> folders, Sources& sources) : folders_(std::move(folders)), sources_(sources) {}

Kit::~Kit() = default;

Node Kit::place(const std::string& name, Arguments arguments, const Values& palette) {
  const Deeper deeper(depth_);
  if (depth_ > kMaxDepth) throw Mistake("the part '" + name + "' places itself");
  // Adds an alias's arguments to the given ones, so the check below covers them too.
  const Template& part = resolve(name, arguments);
  for (const auto& [key, value] : arguments.values) {
    if (!part.declares(key) && !palette.contains(key)) {
      throw Mistake("the part '" + name + "' has no parameter '" + key + "'");
    }
  }
  // Only after the check, so that an offer the part does not know is no mistake. merge keeps what
  // is already there, so a given value beats an offered one.
  arguments.values.merge(arguments.offers);
  // A copy, so that new colours reach this part and not its placer. The scope points to it and
  // sees the changes made in the loop.
  Values colours = palette;
  Scope scope{&colours};
  for (const auto& [key, value] : arguments.values) {
    if (part.declares(key)) scope.names[key] = value;
    // One argument may be both a parameter and a colour, but only a value written with '#'
    // replaces a colour of the palette.
    if (colours.contains(key) && value.text().starts_with('#')) colours[key] = value;
  }
  Node node = part.draw(*this, scope, ++placings_);
  node.isPart = true;
  node.part = name;
  return node;
}

Node Kit::drawInline(const std::string& svg, const Scope& scope, Place place) {
  Scope inner = scope.inner();
  // Built within the try but drawn after it, so that the advice on quoting goes only with errors
  // in reading the SVG.
  std::optional<Template> drawing;
  try {
    drawing.emplace("<svg>" + svg + "</svg>", place);
  } catch (const PackError& error) {
    throw PackError(error, place,
                    "an svg string is XML: put each attribute's value in double quotes inside the YAML's single ones, "
                    "as in svg: '<circle r=\"9\" fill=\"#caa\"/>', and write a single quote within as ''");
  }
  return drawing->draw(*this, inner, ++placings_);
}

bool Kit::declares(const std::string& name, const std::string& parameter) {
  // resolve writes an alias's arguments into it; nobody reads them here.
  Arguments unused;
  return resolve(name, unused).declares(parameter);
}

void Kit::addAlias(const std::string& name, const std::string& part, Values arguments) {
  aliases_[name] = {part, std::move(arguments)};
}

const Template& Kit::resolve(const std::string& name, Arguments& arguments) {
  std::string file = name;
  if (const auto alias = aliases_.find(name); alias != aliases_.end()) {
    // insert leaves existing keys alone, so the placer's arguments win over the alias's.
    arguments.values.insert(alias->second.arguments.begin(), alias->second.arguments.end());
    // Followed for one step only: an alias's part is looked up as a file, not as a further alias.
    file = alias->second.part;
  }
  const Template* part = load(file);
  // Only a name without a folder is tried among the symbols, after its plain form has failed.
  if (!part && file.find('/') == file.npos) part = load("symbols/" + file);
  if (!part) throw Mistake("unknown part '" + file + "'");
  return *part;
}

const Template* Kit::load(const std::string& name) {
  if (const auto known = templates_.find(name); known != templates_.end()) return known->second.get();
  std::unique_ptr<Template> part;
  for (auto folder = folders_.begin(); !part && folder != folders_.end(); ++folder) {
    const Path file = *folder / (name + ".svg");
    if (auto text = sources_.read(file)) part = std::make_unique<Template>(std::move(*text), Place::in(file));
  }
  // A missing part is kept as null, so that the folders are not searched for it again. The
  // templates are held by pointer, so references to them last while the map grows.
  return (templates_[name] = std::move(part)).get();
}

}  // namespace quorrel::pack
