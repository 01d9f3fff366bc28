// A loaded .lvx file: a zip of document.json, pictures/*.webp and sounds/<name>.ogg.
// Files also come from a server, so loading checks everything and limits sizes and nesting.
//
// document.json: {"format": 1, "rate": states a second, "classes": {name: clip},
//                 "texts": {key: {language label: text}}, "level": {...}}
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "display/ClipDefinition.h"
#include "platform/Json.h"

namespace quorrel {

class LoadError : public std::runtime_error {
 public:
  explicit LoadError(const std::string& reason, std::string jsonPointer = {})
      : std::runtime_error(reason), pointer(std::move(jsonPointer)) {}

  std::string pointer;  // the place in the document, from which pack finds the file and line
};

class DocumentValue;
class Picture;

class LvxFile {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;  // of the file, and of all it unpacks to

  // Throws LoadError.
  static std::shared_ptr<const LvxFile> load(std::string bytes);
  // From now on in this process, loading bytes that were loaded before returns the file that they made then, with
  // the shapes that its pictures have worked out since: for tools that load the same few files over and over. The
  // game loads each file once a visit, and keeps nothing that it has left.
  static void keepLoaded();
  static bool keepsLoaded();
  // Works out each picture's shape now, which a touch would otherwise do at the first that reaches it.
  void prepareShapes() const;
  // A file of the given document and entries, checked in the same way.
  static std::shared_ptr<const LvxFile> fromParts(const Json& document, std::map<std::string, std::string> entries);

  int rate() const;
  const std::map<std::string, ClipDefinition, std::less<>>& classes() const;
  const ClipDefinition* findClass(std::string_view name) const;
  // The "level" member of the document; null for a panel file.
  const Json& level() const;

  bool hasText(std::string_view key) const;
  // Falls back to the English text, and then to the key.
  std::string text(std::string_view key, std::string_view language) const;

  bool hasSound(std::string_view name) const;
  // Ogg bytes, or null.
  std::shared_ptr<const std::string> sound(std::string_view name) const;

  // By the name of its entry; null if there is none.
  std::shared_ptr<const Picture> picture(std::string_view entry) const;

 private:
  template <typename Value>
  using Table = std::map<std::string, Value, std::less<>>;

  LvxFile() = default;
  static std::shared_ptr<const LvxFile> loadAnew(std::string bytes);
  static std::shared_ptr<LvxFile> fromEntries(std::map<std::string, std::string> entries);
  void takeEntry(const std::string& name, std::string bytes);
  void readDocument(const DocumentValue& root);
  void checkReferences(const ClipDefinition& clip, const std::string& pointer) const;

  int rate_ = 0;
  Table<ClipDefinition> classes_;
  Table<Table<std::string>> texts_;
  Table<std::shared_ptr<const std::string>> sounds_;
  Table<std::shared_ptr<const Picture>> pictures_;
  std::shared_ptr<const Json> level_;
};

using LvxFilePtr = std::shared_ptr<const LvxFile>;

}  // namespace quorrel
