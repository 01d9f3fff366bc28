/*
 * Keeps each account's snapshots and each leaderboard as one JSON list per file. Every change
 * reads the whole list, alters it in memory and writes it all back, so no state lives here between
 * calls. Snapshots are told apart by name, and their revision numbers let a caller notice that a
 * stored one has changed since it was read.
 */
#include "platform/local/CloudFolder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Json.h"
#include "platform/Links.h"

namespace quorrel {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Snapshot, name, description, data, modified, revision)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LeaderboardRow, player, score)

namespace {

std::string snapshotsFile(const std::string& account) {
  return "snapshots-" + urlEncoded(account) + ".json";
}

std::string leaderboardFile(const std::string& board) {
  return "leaderboard-" + urlEncoded(board) + ".json";
}

// A file that is missing or damaged is an empty list.
template <typename Row>
std::vector<Row> readRows(const Storage& files, const std::string& name) {
  try {
    // One row that lacks a field or has one of the wrong type throws as well, so it empties the
    // whole list.
    return parseJson(files.read(name).value_or("[]")).get<std::vector<Row>>();
  } catch (const Json::exception&) {
    return {};
  }
}

}  // namespace

std::vector<Snapshot> CloudFolder::snapshots(const std::string& account) const {
  return readRows<Snapshot>(*files_, snapshotsFile(account));
}

std::optional<Snapshot> CloudFolder::find(const std::string& account, const std::string& name) const {
  const std::vector<Snapshot> all = snapshots(account);
  const auto found = std::ranges::find(all, name, &Snapshot::name);
  return found == all.end() ? std::nullopt : std::optional(*found);
}

std::optional<Snapshot> CloudFolder::put(const std::string& account, Snapshot snapshot) {
  constexpr std::int64_t kRevisions = 1'000'000'000;
  std::vector<Snapshot> all = snapshots(account);
  auto slot = std::ranges::find(all, snapshot.name, &Snapshot::name);
  if (slot == all.end()) slot = all.emplace(slot);
  // The next revision follows the stored one, whatever the caller's copy says: 7 becomes 8. After
  // 1,000,000,000 it starts again at 1, so the number stays bounded.
  snapshot.revision = slot->revision % kRevisions + 1;
  *slot = snapshot;
  return store(account, all) ? std::optional(snapshot) : std::nullopt;
}

bool CloudFolder::remove(const std::string& account, const std::string& name) {
  std::vector<Snapshot> all = snapshots(account);
  // If no snapshot has that name the file is not written, and the answer is false.
  return std::erase_if(all, [&](const Snapshot& each) { return each.name == name; }) > 0 && store(account, all);
}

bool CloudFolder::store(const std::string& account, const std::vector<Snapshot>& snapshots) {
  return files_->write(snapshotsFile(account), jsonText(snapshots));
}

std::vector<LeaderboardRow> CloudFolder::leaderboard(const std::string& board) const {
  auto rows = readRows<LeaderboardRow>(*files_, leaderboardFile(board));
  // Being stable, the sort leaves equal scores in the order of the file.
  std::ranges::stable_sort(rows, std::greater{}, &LeaderboardRow::score);
  return rows;
}

void CloudFolder::submit(const std::string& board, const std::string& account, int score) {
  std::vector<LeaderboardRow> rows = leaderboard(board);
  auto row = std::ranges::find(rows, account, &LeaderboardRow::player);
  if (row == rows.end()) row = rows.insert(row, {account, score});
  // A stored 300 stays when 250 is submitted. For a row just inserted both numbers are the same.
  row->score = std::max(row->score, score);
  files_->write(leaderboardFile(board), jsonText(rows));
}

}  // namespace quorrel
