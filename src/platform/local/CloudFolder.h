// The server side of the game services' stand-in: each account's snapshots and each leaderboard in a JSON file.
// Nothing is cached, because another install may change the folder at any time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameServices.h"
#include "platform/Storage.h"
#include "platform/local/StandInPresenter.h"

namespace quorrel {

class CloudFolder {
 public:
  explicit CloudFolder(std::unique_ptr<Storage> files) : files_(std::move(files)) {}

  std::vector<Snapshot> snapshots(const std::string& account) const;
  std::optional<Snapshot> find(const std::string& account, const std::string& name) const;
  // Stores it as the next revision, and gives that back; nothing if the folder cannot be written.
  std::optional<Snapshot> put(const std::string& account, Snapshot snapshot);
  bool remove(const std::string& account, const std::string& name);

  // The best score comes first.
  std::vector<LeaderboardRow> leaderboard(const std::string& board) const;
  // Keeps each account's best.
  void submit(const std::string& board, const std::string& account, int score);

 private:
  bool store(const std::string& account, const std::vector<Snapshot>& snapshots);

  std::unique_ptr<Storage> files_;
};

}  // namespace quorrel
