// The flags and counters of a running game, and the record that carries them from one run of the app to the next.
// Every change of a saved one is written through to the record at once.
#pragma once

#include <map>
#include <optional>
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
  // Play has started: a level with a save marker sets it, so that the record now holds a game to continue.
  void startPlay();

  int get(std::string_view flag) const;
  void set(const std::string& flag, int value);
  // Grows with every change of a flag.
  unsigned revision() const { return revision_; }

  // The view to resume in.
  const std::string& currentlabel() const { return currentlabel_; }
  void recordView(const ViewSpec& view);
  void markSaved();

  // The roll pressed last, whose purchase opens it. Read from a record, and never written to one.
  int hintnum() const { return hintnum_; }
  void setHintnum(int roll) { hintnum_ = roll; }

  int timeCount() const { return timeCount_; }
  void countSecond();
  void recordProgress(int value);

  // The pieces of a puzzle as the player left them when it was solved, by its flag; empty if none are recorded.
  std::vector<int> solvedPieces(const std::string& flag) const;
  void recordSolvedPieces(const std::string& flag, const std::vector<int>& pieces);

  // How the player last saw something that follows the flags in this game: the stage of a prop as done or still
  // waiting, a node shown `when` a condition holds as shown or not. What has changed elsewhere since then changes
  // before their eyes on their next visit.
  std::optional<bool> seen(const void* thing) const;
  void see(const void* thing, bool how) { seen_[thing] = how; }
  const std::map<const void*, bool>& seen() const { return seen_; }

  // In slot order, without whatever is no item of this level.
  std::vector<int> recordedItems() const;
  void recordItems(const std::vector<int>& items);

 private:
  bool holdsGame(const Json& record) const;

  const LevelDocument& document_;
  LevelSaveRecord record_;
  ByName<int> values_;
  std::string currentlabel_;
  int timeCount_ = 0;
  int hintnum_ = 0;
  unsigned revision_ = 0;
  std::map<const void*, bool> seen_;
};

}  // namespace quorrel
