// The stored copies of downloaded levels, and the server's list of versions, by which outdated ones are dropped.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "storage/ProgressRecord.h"

namespace quorrel {

struct XmlElement;

// The versions that the server's list gives the downloadable levels, by level; a level with no whole number is left
// out.
std::map<int, int> listedVersions(const XmlElement& list);

class StoredLevels {
 public:
  StoredLevels(Platform& platform, ProgressRecord& record) : platform_(platform), record_(record) {}

  // Asks for the list. Whenever it arrives, every copy that is older than listed is deleted.
  void levelVersionCheckFun();

  bool has(int level) const;
  std::optional<std::string> read(int level) const;
  // Writes the copy and notes its listed version, which reaches the file with the record's next write.
  bool store(int level, const std::string& bytes);

  void DeleteFile(int level);
  // Notes a completion, and deletes the copies of all other levels that were ever completed.
  void DeleteFileCheck(int completed);

 private:
  void takeVersionList(const std::string& text);
  bool outdated(int level) const;

  Platform& platform_;
  ProgressRecord& record_;
  std::map<int, int> listed_;
  std::unique_ptr<Transfer> request_;
};

}  // namespace quorrel
