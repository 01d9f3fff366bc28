// A level's document, read and checked: its tables, with every condition and step ready to run.
// pack and the game use the same reader. docs/levels.md describes the keys.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/document/Clues.h"
#include "runtime/document/Condition.h"
#include "runtime/document/Steps.h"
#include "runtime/hints/HintRows.h"
#include "runtime/objects/SceneObject.h"

namespace quorrel {

// The faults of a screen's layout that the tools look for, by the words that waive one for an object or a view.
inline constexpr std::string_view kLayoutFindings[] = {
    "small",     "drop target",    "covered", "interface", "way back",     "way on",      "unreachable",
    "magnified", "partly covered", "framing", "floating",  "clue cut off", "note picture"};

// Begins the tag of a clue's clip, followed by the lock whose answer it shows; the runtime binds nothing to it.
inline constexpr std::string_view kClueTag = "clue:";

// The keys that a level's document may have at its top, and in each of its views. A view's `framed`, `source`, `noun`
// and `nouns` are written by pack as well; the keys of its drawing never reach the runtime.
inline constexpr std::string_view kLevelKeys[] = {"level",
                                                  "title",
                                                  "walkthrough",
                                                  "first",
                                                  "slots",
                                                  "score",
                                                  "instructions",
                                                  "guards",
                                                  "on",
                                                  "flags",
                                                  "counters",
                                                  "unsaved",
                                                  "text counters",
                                                  "text flags",
                                                  "items",
                                                  "uses",
                                                  "meter",
                                                  "notes",
                                                  "says",
                                                  "needs",
                                                  "chains",
                                                  "lists",
                                                  "derived",
                                                  "conditions",
                                                  "views",
                                                  "line at",
                                                  "save marker",
                                                  "hint waits for coin",
                                                  "hint coin",
                                                  "back closes notes",
                                                  "room names",
                                                  "examine anywhere",
                                                  "carry in",
                                                  "join in strip",
                                                  "drag over inner views",
                                                  "music stops sounds"};
inline constexpr std::string_view kViewKeys[] = {"back",    "arrows", "way",     "index", "lists", "hidden",  "passed",
                                                 "steps",   "hints",  "objects", "roll",  "skip",  "records", "saves",
                                                 "resumes", "label",  "room",    "meter", "over",  "line at", "waive",
                                                 "noun",    "nouns",  "framed",  "source"};

// `waive: {finding: reason}`, checked against the findings that exist.
std::map<std::string, std::string> readWaivers(const Field& field);

inline constexpr int kMostItems = 200, kMostSlots = 100, kMostStates = 10'000, kLargestCount = 1'000'000;

template <typename Value>
using ByName = std::map<std::string, Value, std::less<>>;

enum class FlagKind {
  Flag,
  Counter,
  TextCounter,  // a counter that the record holds as its decimal text
  TextFlag,     // a flag that the record holds as the text "true"
  Unsaved,
  Kept,  // saved, and not cleared by a new game
};

// The strip shows an item in the state of its picture that the first of its `becomes` that holds names, or else in its
// own.
struct ItemLook {
  Condition holds;
  int picture;
};

struct ItemSpec {
  std::string name, flag;
  std::string view;  // its inner view, if it is examined rather than used
  Condition spent;
  bool spentAtStart = true;  // whether play starting takes it away too, or only an inner view closing
  Steps refused;             // when it is dropped on the scene and no rule takes it
  std::vector<ItemLook> becomes;
};

// The label of the strip's state for an item's picture number `picture` (from 1) in its list of `becomes`.
std::string becomesLabel(int item, int picture);

struct ItemUseRule {
  int item;
  std::string view, target, flag;
  Condition allowed, keep;
  Steps then;
};

// What a text hint or an open roll shows. Either may be empty.
struct Note {
  std::string text, picture;
  std::string source;  // "file:line" of a note of `notes`, which pack writes
};

struct RollSpec {
  int number;
  bool paid;
  Condition shown;
  Note note;
};

struct SkipSpec {
  std::string suffix;  // of the buttons' names
  std::string mark, solves, link;
  int video;
  Condition shown;
  Steps then;  // once the skip has solved the puzzle
};

struct Arrow {
  std::string side, target;
};

struct ViewSpec {
  std::string name, label, back;
  // What a player calls the room that it is or looks into: its own `room`, or else that of the view that `back` leads
  // to. Empty where neither names one, as in an inner view.
  std::string room;
  int lineAt = 0;      // the one place (1 to 3: low, high, top) where its lines stand, if it pins them to one
  std::string source;  // "file:line" of its place in the level's document
  std::map<std::string, std::string> waived;  // layout findings that the document accepts here, with the reasons
  std::string framedProp;                     // a close-up's camera is on it, and puts its box here on the stage
  Rect framed;
  // What a player calls what a close-up looks at, and the props of the objects by their names, in English; the
  // walkthrough's pages name them so, translated by their catalogues. Where a thing has no noun, it is not here.
  std::string noun;
  std::map<std::string, std::string> nouns;
  bool records = true, saves = true;
  bool resumes = true;  // false: the record keeps the view entered before, and a game left here continues there
  bool over = false;    // not a view to go to: it lies over all the others for as long as play lasts
  int item = 0;         // the item whose inner view this is
  int index = 0;        // of the scene hint for its hotspot
  bool lists = true;    // going in through its hotspot makes that hint free
  Condition hidden, passed;
  std::optional<bool> meter;  // whether entering it reckons the progress meter again; by default rooms do
  std::vector<Arrow> arrows;
  std::string way;  // what the way-out hint marks in a room
  Steps steps;
  HintRows hints;
  std::vector<ObjectSpec> objects;
  std::vector<RollSpec> rolls;  // each shown while its condition holds
  std::optional<SkipSpec> skip;

  bool isRoom() const { return records && back.empty(); }
  bool reckons() const { return meter.value_or(isRoom()); }
};

enum class Hook {
  TitlePress,
  Setup,
  Tick,
  View,
  Back,
  Closed,
  StripPress,
  SlotPress,
  PickUp,
  Landed,
  Drop,
  HintPress,
  HintAsked,
  HintShown,
  HandFinished,
  NoteClosed,
  Waiting,
  ClueWaiting,
  NoUse,
  NoJoin,
  JoinInView,
  Settled,
  Count
};

// Steps refer to the tables by address, so a document stays where it was read.
struct LevelDocument {
  // Throws LoadError.
  explicit LevelDocument(const LvxFile& file);
  // The rules `level` read against the drawings of `file`, in place of its own.
  LevelDocument(const LvxFile& file, const Json& level);
  LevelDocument(const LevelDocument&) = delete;
  // One read for each file while loaded files are kept (LvxFile::keepLoaded), since nothing changes a document once
  // it is read; otherwise a new one. Throws LoadError.
  static std::shared_ptr<const LevelDocument> of(const LvxFilePtr& file);

  // By the "view/object" that pack has put on its clips.
  const ObjectSpec* objectTagged(std::string_view tag) const;

  std::string title, first, walkthrough;
  // The flag that alone tells a game to continue, set as play starts; without one, the record's "saved" does.
  std::string saveMarker;
  int slots = 30;
  std::optional<int> fixedScore;
  bool instructions = true;
  bool hintWaitsForCoin = false;
  bool hintCoin = true;        // whether a paid hint's coin flies, with input off
  bool backClosesNote = true;  // whether the back key closes an open text hint rather than offer to leave
  bool roomNames = false;      // whether the top bar names the room that play is in
  int lineAt = 0;              // the views' place for lines, where they name none of their own
  // Whether an item touched in the strip while another item's inner view shows opens its own in that one's place.
  bool examineAnywhere = false;
  // An item let go over the way into a close-up, or over what a view shows of a close-up's target, is carried in.
  bool carryIn = true;
  // Two items let go one on the other in the strip join where either one's inner view has a use for the other.
  bool joinInStrip = true;
  // Whether such an item, pressed there, is dragged as any other item is, rather than left lying in its slot.
  bool dragOverInnerViews = false;
  bool musicStopsSounds = true;  // whether turning the music off stops the sounds playing too
  double factor = 0;
  std::optional<double> startFactor;  // the factor of the reading as play starts, until a room is entered
  std::optional<int> meterMost;       // the highest value that the meter reads, when the milestones would pass it

  ByName<FlagKind> flags;
  ByName<Condition> conditions, derived;
  ByName<Condition> whens;  // by the tag of the clips that they show
  std::map<int, ItemSpec> items;
  ByName<ViewSpec> views;
  std::vector<ItemUseRule> uses;
  std::vector<Condition> milestones;
  ByName<Steps> lists;
  std::array<Steps, static_cast<std::size_t>(Hook::Count)> hooks;
  struct {
    Condition back, close, hint, charge;
  } guards;
  std::map<int, Note> notes;
  ByName<std::string> says;  // the lines that the step `say` shows, by name
  ByName<HintRows> needs, chains;
  FlagsRead flagsRead, posesRead;
  // Every lock whose clue some view draws ("view.object"), with how large it must be shown and what seeing it sets.
  std::map<std::string, LockClue> clues;
};

}  // namespace quorrel
