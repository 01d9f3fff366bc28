// The mechanical faults of the screen shown, which a player would otherwise meet first: what a finger cannot hit, what
// is hidden, covered, cut off or blown up, and views without a way on. Each names the place in the level's document
// where the object or view stands, and there `waive: {finding: reason}` accepts it (docs/levels.md).
#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace quorrel {

class Driver;

struct LayoutFinding {
  std::string finding;  // the word that waives it, one of kLayoutFindings
  int level = 0;
  std::string view, object, source, detail;

  // "levels/level02/level.yaml:40: level 2, view zoom3, lamp: its drop target ... (small)"
  std::string text() const;
  auto key() const { return std::tie(finding, level, view, object); }
  bool operator<(const LayoutFinding& other) const { return key() < other.key(); }
};

// Those that the document does not waive, in the view shown while the level is in play and takes touches; none
// otherwise.
std::vector<LayoutFinding> layoutFindings(Driver& driver);

// Each note of the level, its own and its rolls', put in turn on the card of a text hint over the view shown, as a hint
// shows it, and its picture looked over there; the card is emptied and hidden again after.
std::vector<LayoutFinding> notePictureFindings(Driver& driver);

// A clue that the views show: in sight, and a tenth of it or less under something else, so that a clue still under a
// cover is not yet shown.
struct ClueInSight {
  std::string lock;  // "view.lock"
  // Which of its parts: the room, or the inner view, and its place among the lock's clues drawn there, so that a prop
  // in a room and in a close-up on it is one part.
  std::string part;
};
std::vector<ClueInSight> cluesInSight(Driver& driver);

// What the screens of one game have shown, each finding once.
class LayoutLog {
 public:
  void look(Driver& driver);
  const std::set<LayoutFinding>& findings() const { return findings_; }
  // One line a finding.
  std::string report() const;

 private:
  std::set<LayoutFinding> findings_;
};

}  // namespace quorrel
