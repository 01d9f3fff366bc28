// The flags and counters of a running game, and the record that carries them from one run of the app to the next.
// Every change of a saved one is written through to the record at once.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/document/LevelDocument.h"
#include "storage/LevelSaveRecord.h"

namespace quorrel {

class LevelState {
 public:
  explicit LevelState(const LevelDocument& document);

  const LevelSaveRecord& record() const { return record_; }
  bool saved() const;
  // Takes a record that holds a saved game, and restores from it. For any other, starts afresh.
  void bind(LevelSaveRecord record);
  // Back to a new game, on a new empty record that the shell does not hold yet.
  void resets();
  void clearUnsaved();

  int get(std::string_view flag) const;
  void set(const std::string& flag, int value);
  // Grows with every change of a flag.
  unsigned revision() const { return revision_; }

  // The view to resume in.
  const std::string& currentlabel() const { return currentlabel_; }
  void recordView(const ViewSpec& view);
  void markSaved();

  int timeCount() const { return timeCount_; }
  void countSecond();
  void recordProgress(int value);

  // The pieces of a puzzle as the player left them when it was solved, by its flag; empty if none are recorded.
  std::vector<int> solvedPieces(const std::string& flag) const;
  void recordSolvedPieces(const std::string& flag, const std::vector<int>& pieces);

  // What the player has seen still waiting in this game, such as the stage of a prop that has yet to open: once it is
  // done elsewhere, it opens before their eyes on their next visit instead of standing open already.
  void markSeenWaiting(const void* thing) { seenWaiting_.insert(thing); }
  bool seenWaiting(const void* thing) const { return seenWaiting_.contains(thing); }
  void forgetWaiting(const void* thing) { seenWaiting_.erase(thing); }

  // In slot order, without whatever is no item of this level.
  std::vector<int> recordedItems() const;
  void recordItems(const std::vector<int>& items);

 private:
  const LevelDocument& document_;
  LevelSaveRecord record_;
  ByName<int> values_;
  std::string currentlabel_;
  int timeCount_ = 0;
  unsigned revision_ = 0;
  std::set<const void*> seenWaiting_;
};

}  // namespace quorrel
