/*
 * Turns pairs of presses into exchanges of neighbouring tiles, tests the board by faces or by row
 * sums, and works out presses that lead to the answer. The solver replays its exchanges on a copy
 * of the faces, so asking for a solution leaves the board as it was.
 */
#include "runtime/puzzles/AdjacentSwapPuzzle.h"

#include <algorithm>
#include <map>

namespace quorrel {

void AdjacentSwapPuzzle::work(int cell) {
  const std::optional<int> first = pairWith(cell);
  if (!first) return;
  // The selection has already ended here, so a refused second press does not select its own cell.
  if (std::ranges::count(neighbours_[cell], *first)) return exchange(*first, cell);
  // Touching the selected tile again only lets it go.
  refused_ = *first != cell;
}

int AdjacentSwapPuzzle::sum(const Faces& faces, const std::vector<int>& row) const {
  int total = 0;
  // Faces count from 1, and one beyond the list adds nothing: with values {5, 3}, face 2 adds 3
  // and face 3 adds 0.
  for (const int cell : row) total += faces[cell] <= std::ssize(sums_.values) ? sums_.values[faces[cell] - 1] : 0;
  return total;
}

bool AdjacentSwapPuzzle::solved() const {
  if (sums_.rows.empty()) return Board::solved();
  return std::ranges::all_of(sums_.rows, [&](const auto& row) { return sum(faces_, row) == sum(answer_, row); });
}

std::vector<std::pair<int, int>> AdjacentSwapPuzzle::spread(int origin, const std::vector<bool>& settled) const {
  std::vector<bool> seen = settled;
  seen[origin] = true;
  std::vector<std::pair<int, int>> reached{{origin, origin}};
  // The list grows as it is walked, hence the index: appending may move its elements.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    const int cell = reached[i].first;
    for (const int next : neighbours_[cell]) {
      if (!seen[next]) reached.emplace_back(next, cell);
      seen[next] = true;
    }
  }
  return reached;
}

// Settles the farthest cells first, which never cuts the remaining ones off from each other.
std::vector<int> AdjacentSwapPuzzle::solution() const {
  // A held tile is pressed once more first, to let it go; otherwise the pairs below would be out
  // of step.
  std::vector<int> presses(selected_ ? 1 : 0, selected_.value_or(0));
  Faces faces = faces_;
  std::vector<bool> settled(faces.size());
  const auto order = spread(0, settled);
  for (auto home = order.rbegin(); home != order.rend(); ++home) {
    const auto reached = spread(home->first, settled);
    const std::map<int, int> towardsHome(reached.begin(), reached.end());
    const auto source = std::ranges::find(reached, answer_[home->first], [&](auto step) { return faces[step.first]; });
    if (source == reached.end()) return {};
    // In a row of cells 0, 1, 2 showing {3, 1, 2} with answer {1, 2, 3}, cell 2 is settled first:
    // face 3 travels from 0 to 1 to 2, giving presses 0, 1, 1, 2.
    for (int cell = source->first; cell != home->first; cell = towardsHome.at(cell)) {
      std::swap(faces[cell], faces[towardsHome.at(cell)]);
      presses.insert(presses.end(), {cell, towardsHome.at(cell)});
    }
    settled[home->first] = true;
  }
  return presses;
}

}  // namespace quorrel
