// The player's account at the game service: signing in, a leaderboard, and saved games kept as snapshots.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorrel {

struct Snapshot {
  std::string name;
  std::string description;
  std::string data;           // empty until the snapshot is opened
  std::int64_t modified = 0;  // milliseconds since 1970
  std::int64_t revision = 0;  // the service's own: tells it which version a save was based on
};

// Another device saved the snapshot after this one had opened it.
struct SnapshotConflict {
  std::string id;
  Snapshot first, second;
};

struct SaveResult {
  std::optional<Snapshot> saved;
  std::optional<SnapshotConflict> conflict;  // with neither, the save failed
};

class GameServices {
 public:
  enum class Availability { Available, Resolvable, Missing };
  using Done = std::function<void(bool ok)>;
  // Nothing stands for a failure.
  using SnapshotDone = std::function<void(std::optional<Snapshot>)>;

  virtual ~GameServices() = default;
  virtual bool supported() const = 0;
  virtual Availability availability() const = 0;
  virtual void showResolutionDialog() = 0;
  virtual void initialise(Done done) = 0;

  virtual bool signedIn() const = 0;
  virtual void signIn(Done done) = 0;
  virtual void signOut(Done done) = 0;

  virtual bool leaderboardsSupported() const = 0;
  virtual void submitScore(const std::string& board, int score) = 0;
  virtual void showLeaderboard(const std::string& board) = 0;

  virtual bool savedGamesSupported() const = 0;
  virtual void list(std::function<void(std::optional<std::vector<Snapshot>>)> done) = 0;
  virtual void open(const std::string& name, SnapshotDone done) = 0;
  virtual void create(const std::string& name, SnapshotDone done) = 0;
  virtual void save(const Snapshot& snapshot, std::function<void(SaveResult)> done) = 0;
  virtual void resolve(const std::string& conflictId, const Snapshot& keep, SnapshotDone done) = 0;
  virtual void remove(const std::string& name, Done done) = 0;
};

}  // namespace quorrel
