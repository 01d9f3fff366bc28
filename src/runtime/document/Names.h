// Reads the names in a line of the document, and fails for any that the level does not have.
// Paths are looked for in one view, or in all of them for what belongs to no view.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "display/LvxFile.h"
#include "runtime/document/Words.h"

namespace quorrel {

struct LevelDocument;

// As Clip::find does among instances.
const ClipDefinition* findDefinition(const ClipDefinition& root, std::string_view path);

// The flags that the lines of a document read, outside the rows that choose a hint. One that they never read changes
// nothing but what a hint says: tools that reason about a game's state rely on it. The paths whose poses any line asks
// (`PATH at a2`), hint rows too, are noted alike.
using FlagsRead = std::set<std::string, std::less<>>;

// How the lines being read use the flags that they name.
enum class FlagUse { Read, Written, Hinted };

class Names {
 public:
  // With `reads`, each flag read is noted there, and with `poses` each path whose pose is asked. With `missed`, the
  // first name that does not exist is kept there, and the reading goes on, rather than failing at once: the reader
  // can then name a misspelt key first, which is often what left the name missing.
  Names(const LvxFile& file, const LevelDocument& document, std::string view = {}, FlagsRead* reads = nullptr,
        FlagUse use = FlagUse::Read, FlagsRead* poses = nullptr, std::optional<LoadError>* missed = nullptr)
      : file_(file),
        document_(document),
        view_(std::move(view)),
        reads_(reads),
        use_(use),
        poses_(poses),
        missed_(missed) {}

  Names in(std::string view) const { return {file_, document_, std::move(view), reads_, use_, poses_, missed_}; }
  // The same names, in lines that use their flags so: a step that sets them, or a row of hints.
  Names as(FlagUse use) const { return {file_, document_, view_, reads_, use, poses_, missed_}; }
  const LvxFile& file() const { return file_; }
  const LevelDocument& document() const { return document_; }

  std::string flag(Words& words) const;
  // A flag, or a range of them such as open1..3.
  std::vector<std::string> flags(Words& words) const;
  std::string view(Words& words) const;
  int item(Words& words) const;
  std::string path(Words& words) const;
  // A path whose pose is asked.
  std::string posed(Words& words) const;
  // A label that the clip at `path` has.
  std::string label(Words& words, const std::string& path) const;
  std::string text(const Field& field) const;
  std::string className(const Field& field) const;

  // A whole field that is one name: `names.one(field, &Names::flag)`.
  template <typename Name>
  Name one(const Field& field, Name (Names::*read)(Words&) const) const {
    Words words(field);
    Name name = (this->*read)(words);
    words.end();
    return name;
  }

 private:
  std::vector<const ClipDefinition*> matches(std::string_view path) const;
  // Fails there, or keeps the failure in `missed`.
  void miss(const Words& words, const std::string& reason) const;
  void miss(const Field& field, const std::string& reason) const;

  const LvxFile& file_;
  const LevelDocument& document_;
  std::string view_;
  FlagsRead* reads_;
  FlagUse use_;
  FlagsRead* poses_;
  std::optional<LoadError>* missed_;
};

}  // namespace quorrel
