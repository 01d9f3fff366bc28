// The parts that a document can place: finds their files, and draws them with given arguments.
#pragma once

#include <memory>
#include <set>

#include "pack/Node.h"

namespace quorrel::pack {

class Template;

struct Arguments {
  Values values;  // parameters, and colours of the palette
  Values offers;  // taken only by a part that declares them
};

class Kit {
 public:
  // Earlier folders win.
  Kit(std::vector<Path> folders, Sources& sources);
  ~Kit();

  // All three throw Mistake for what the placer did wrong, and PackError for a fault within the part.
  Node place(const std::string& name, Arguments arguments, const Values& palette);
  Node drawInline(const std::string& svg, const Scope& scope, Place place);
  bool declares(const std::string& name, const std::string& parameter);

  void addAlias(const std::string& name, const std::string& part, Values arguments);

 private:
  struct Alias {
    std::string part;
    Values arguments;
  };

  const Template& resolve(const std::string& name, Arguments& arguments);
  const Template* load(const std::string& name);

  std::vector<Path> folders_;
  Sources& sources_;
  std::map<std::string, std::unique_ptr<Template>> templates_;
  std::map<std::string, Alias> aliases_;
  int placings_ = 0;
  int depth_ = 0;
};

}  // namespace quorrel::pack
