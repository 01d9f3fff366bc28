/*
 * Ties together the level files in storage, the version numbers noted in the progress record, and
 * the server's list held in listed_. The list arrives some time after the request and removes
 * files whose listed version is above the noted one. When a fresh copy is written, store raises
 * the noted version to match.
 */
#include "levelflow/StoredLevels.h"

#include <charconv>

#include "platform/Xml.h"
#include "storage/LevelNumber.h"

namespace quorrel {
namespace {

// In the record and in the list alike.
std::string versionKey(int level) {
  return "L" + std::to_string(level);
}

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and " 12" give
// nothing.
std::optional<int> wholeNumber(const std::string& text) {
  int number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  return error == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace

std::map<int, int> listedVersions(const XmlElement& list) {
  std::map<int, int> listed;
  for (int level = kLastPackagedLevel + 1; level <= kLastLevel; ++level) {
    if (const auto version = wholeNumber(list.child(versionKey(level)).text)) listed[level] = *version;
  }
  return listed;
}

void StoredLevels::levelVersionCheckFun() {
  request_ = platform_.https->get({
      .url = platform_.settings.address("server_path", "LevelVersionCheck.xml"),
      .onComplete = [this](const std::string& text) { takeVersionList(text); },
      .onError = [](int) {},
  });
}

void StoredLevels::takeVersionList(const std::string& text) {
  const std::optional<XmlElement> list = parseXml(text);
  if (!list) return;
  // Merged, not replaced: a level missing from this list keeps its version from an earlier one.
  for (const auto& [level, version] : listedVersions(*list)) listed_[level] = version;
  for (int level = kLastPackagedLevel + 1; level <= kLastLevel; ++level) {
    if (outdated(level)) DeleteFile(level);
  }
}

bool StoredLevels::outdated(int level) const {
  const auto listed = listed_.find(level);
  // With no version noted, a copy counts as version 1: a listed 2 outdates it, a listed 1 does
  // not.
  return listed != listed_.end() && listed->second > record_.integer(versionKey(level), 1);
}

bool StoredLevels::has(int level) const {
  return platform_.storage->exists(levelFileName(level));
}

std::optional<std::string> StoredLevels::read(int level) const {
  return platform_.storage->read(levelFileName(level));
}

bool StoredLevels::store(int level, const std::string& bytes) {
  if (!platform_.storage->write(levelFileName(level), bytes)) return false;
  // Noted only after the write succeeds, or an old file would pass for the new version.
  if (outdated(level)) record_.setInteger(versionKey(level), listed_.at(level));
  return true;
}

void StoredLevels::DeleteFile(int level) {
  if (isDownloadable(level)) platform_.storage->remove(levelFileName(level));
}

void StoredLevels::DeleteFileCheck(int completed) {
  record_.append("DeleteCheckArray", completed);
  for (const int level : record_.integers("DeleteCheckArray")) {
    if (level != completed) DeleteFile(level);
  }
}

}  // namespace quorrel
