/*
 * Reads the JSON of a level file into a LevelDocument, through a Reader that first declares names
 * and then reads what refers to them. Views, items, flags, lists and notes get their entries
 * first, next come the named conditions, and then the options, tables, uses, views and tags, which
 * may refer to those. A missed name is held back in missed_ while reading goes on, so that a
 * misspelt key behind it can be reported instead. LevelDocument::of shares finished documents by
 * file where files are kept, and the clues to locks are worked out last.
 */
#include "runtime/document/LevelDocument.h"

#include <span>

#include "runtime/document/Layouts.h"
#include "runtime/document/Reachability.h"
#include "runtime/objects/ObjectKinds.h"

namespace quorrel {
namespace {

// Both are the greatest count allowed: declareViews tests before it adds, so the 201st view fails,
// and declareFlag tests after, so the 2001st flag does.
constexpr std::size_t kMostViews = 200, kMostFlags = 2000;

// The keys of the level's "on" table. One that is not listed here is never asked for, so
// rejectUnreadKeys reports it as unknown.
constexpr std::pair<std::string_view, Hook> kHookNames[] = {{"title press", Hook::TitlePress},
                                                            {"set-up", Hook::Setup},
                                                            {"tick", Hook::Tick},
                                                            {"view", Hook::View},
                                                            {"back", Hook::Back},
                                                            {"closed", Hook::Closed},
                                                            {"strip press", Hook::StripPress},
                                                            {"slot press", Hook::SlotPress},
                                                            {"pick-up", Hook::PickUp},
                                                            {"landed", Hook::Landed},
                                                            {"drop", Hook::Drop},
                                                            {"hint press", Hook::HintPress},
                                                            {"hint asked", Hook::HintAsked},
                                                            {"hint shown", Hook::HintShown},
                                                            {"hand finished", Hook::HandFinished},
                                                            {"note closed", Hook::NoteClosed},
                                                            {"waiting", Hook::Waiting},
                                                            {"clue waiting", Hook::ClueWaiting},
                                                            {"no use", Hook::NoUse},
                                                            {"no join", Hook::NoJoin},
                                                            {"join in view", Hook::JoinInView},
                                                            {"settled", Hook::Settled}};

// Everything is declared before anything is read, so that the order of the document does not matter.
class Reader {
 public:
  // names_ takes the addresses of missed_ and of two members of the document. missed_ is declared
  // ahead of names_, so it exists first and is destroyed later, and the document must outlive the
  // Reader.
  Reader(const LvxFile& file, const Json& level, LevelDocument& document)
      : file_(file),
        level_(level),
        document_(document),
        root_(level, "/level"),
        names_(file, document, {}, &document.flagsRead, FlagUse::Read, &document.posesRead, &missed_) {}

  // A name that does not exist is kept until the whole document is read, and a misspelt key named first: `offer`
  // for `offers` leaves no pick-up to point at, and the row of hints that points at it is not at fault.
  void read() {
    if (!root_) root_.fail("the file holds no level");
    // A misspelt table or key of a view leaves names missing everywhere that it would have given them.
    rejectKeysBut(root_, kLevelKeys);
    for (const auto& [name, view] : root_["views"].entries()) rejectKeysBut(view, kViewKeys);
    try {
      // The order matters: declareItems marks views that declareViews has made,
      // readNamedConditions checks its names against the flags, and readOptions and what follows
      // may use the named conditions.
      declareViews();
      declareItems();
      declareFlags();
      declareLists();
      readNamedConditions();
      readOptions();
      readTables();
      readUses();
      for (const auto& [name, field] : root_["views"].entries()) readView(document_.views.at(name), field);
      for (const auto& [name, definition] : file_.classes()) readTags(definition, name);
    } catch (const std::exception&) {
      // What went wrong later may follow from the name missed.
      if (missed_) throw *missed_;
      throw;
    }
    // Runs once everything has been asked for; called earlier, it would take keys still to be read
    // for misspelt ones.
    root_.rejectUnreadKeys();
    if (missed_) throw *missed_;
    checkLayouts(file_, document_, root_);
  }

 private:
  void declareFlag(const std::string& name, FlagKind kind, const Field& place) {
    const bool ours = name == "saved" || name == "labelname" || name == "timeCount" || name.starts_with("inven");
    if (ours) place.fail("\"" + name + "\" is a key of the runtime's own");
    document_.flags.emplace(name, kind);
    if (document_.flags.size() > kMostFlags) place.fail("too many flags");
  }

  void declareFlags(const Field& field, FlagKind kind) {
    for (const Field& entry : field.list()) {
      for (const std::string& name : expandRange(entry.text(), entry)) declareFlag(name, kind, entry);
    }
  }

  // Going through entries() marks the keys as read, so rejectUnreadKeys will not report them
  // later: a key added to a list of known ones must really be read somewhere. A value that is no
  // map is left for its reader to refuse.
  static void rejectKeysBut(const Field& field, std::span<const std::string_view> known) {
    if (!field.isMap()) return;
    for (const auto& [key, value] : field.entries()) {
      if (std::ranges::find(known, key) == known.end()) value.fail("unknown key \"" + key + "\"");
    }
  }

  // A flag that a table sets needs no declaration of its own.
  void declareFlags() {
    // The special kinds come before the plain one, because emplace in declareFlag keeps the first
    // kind a name was given: a name under both "counters" and an item's "flag" stays a counter.
    declareFlags(root_["unsaved"], FlagKind::Unsaved);
    declareFlags(root_["counters"], FlagKind::Counter);
    declareFlags(root_["text counters"], FlagKind::TextCounter);
    declareFlags(root_["text flags"], FlagKind::TextFlag);
    for (const auto& [name, view] : root_["views"].entries()) declareFlags(view["skip"]["mark"], FlagKind::Kept);
    declareFlags(root_["flags"], FlagKind::Flag);
    declareFlags(root_["save marker"], FlagKind::Flag);
    for (const auto& [number, item] : root_["items"].entries()) declareFlags(item["flag"], FlagKind::Flag);
    for (const Field& use : root_["uses"].list()) {
      // Before its flag is missed elsewhere: `set` for `sets` would be reported at the first line that names it.
      static constexpr std::string_view kUseKeys[] = {"item", "view", "on", "sets", "if", "keep", "then"};
      rejectKeysBut(use, kUseKeys);
      declareFlags(use["sets"], FlagKind::Flag);
    }
    // Just the names are taken now, so that the conditions read in readTables can name derived
    // flags in whatever order they stand.
    for (const auto& [name, field] : root_["derived"].entries()) declareFlag(name, FlagKind::Flag, field);
    for (const auto& [name, view] : root_["views"].entries()) {
      for (const Field& roll : view["roll"].list()) {
        // A roll with the number 3 gets the flag "roll3". A missing number is left for readRoll to
        // deal with.
        if (const Field number = roll["number"]) declareFlag("roll" + number.text(), FlagKind::Flag, number);
      }
    }
  }

  void declareViews() {
    for (const auto& [name, field] : root_["views"].entries()) {
      if (!file_.findClass(name)) field.fail("the view \"" + name + "\" draws nothing");
      if (document_.views.size() == kMostViews) field.fail("too many views");
      ViewSpec& view = document_.views[name];
      view.name = name;
      view.label = field["label"].textOr(name);
      view.over = field["over"].boolOr(false);
      // These defaults lean on one another, so they are read in this order: a view over others
      // does not record unless it says so, and one with "resumes" false does not save unless it
      // says so.
      view.records = field["records"].boolOr(!view.over);
      view.resumes = field["resumes"].boolOr(true);
      view.saves = field["saves"].boolOr(view.resumes);
      view.index = field["index"].numberOr(0, 1, 1000);
      view.lists = field["lists"].boolOr(true);
      if (const Field meter = field["meter"]) view.meter = meter.boolOr(false);
      view.source = field["source"].textOr("");
      view.waived = readWaivers(field["waive"]);
      view.noun = field["noun"].textOr("");
      for (const auto& [object, noun] : field["nouns"].entries()) view.nouns[object] = noun.text();
      if (const Field framed = field["framed"]) {
        view.framedProp = framed["prop"].text();
        const std::vector<int> box = framed["box"].numbers(-kLargestCount, kLargestCount);
        if (box.size() != 4) framed["box"].fail("a box is four numbers");
        view.framed = {static_cast<double>(box[0]), static_cast<double>(box[1]), static_cast<double>(box[2]),
                       static_cast<double>(box[3])};
      }
      // The objects are added in the order of the list, and readView later pairs them with it by
      // index.
      for (const Field& object : field["objects"].list()) view.objects.push_back(declareObject(object, file_, name));
    }
    // A second pass, since a way back or an arrow may lead to a view that comes later in the
    // document.
    for (const auto& [name, field] : root_["views"].entries()) {
      ViewSpec& view = document_.views.at(name);
      if (field["back"]) view.back = names_.one(field["back"], &Names::view);
      // The order counts: readView takes the first arrow as the view's way where none is given, so
      // a view with arrows down and left gets the target of down.
      for (const char* side : {"down", "right", "left", "up"}) {
        if (const Field arrow = field["arrows"][side]) view.arrows.push_back({side, names_.one(arrow, &Names::view)});
      }
      if (const Field room = field["room"]) view.room = names_.text(room);
      view.lineAt = readLineAt(field["line at"]);
    }
    inheritRooms();
  }

  void declareItems() {
    for (const auto& [number, field] : root_["items"].numbered(kMostItems)) {
      ItemSpec& item = document_.items[number];
      item.name = names_.text(field["name"]);
      if (!field["view"]) continue;
      item.view = names_.one(field["view"], &Names::view);
      // A name that was missed may make at() throw here; read() catches that and throws the missed
      // name in its stead. Where items share an inner view, the last one read leaves its number
      // there.
      document_.views.at(item.view).item = number;
      // Overrides the view's own "records", so readOptions will not take an inner view as the
      // first view.
      document_.views.at(item.view).records = false;
    }
  }

  static int readLineAt(const Field& field) {
    if (!field) return 0;
    static const std::string kPlaces[] = {"low", "high", "top"};
    const auto place = std::ranges::find(kPlaces, field.text());
    if (place == std::end(kPlaces)) field.fail("a line stands low, high or top");
    // Gives 1 for low, 2 for high and 3 for top, which leaves 0 for no place given; readOptions
    // then puts the level's place in.
    return static_cast<int>(place - std::begin(kPlaces)) + 1;
  }

  // A close-up looks into the room of its way back, however many close-ups lie between; a loop of ways back names none.
  void inheritRooms() {
    for (auto& [name, view] : document_.views) {
      const ViewSpec* from = &view;
      // Stops at the first view with a room or without a way back: zoom7 back to zoom6, back to
      // main1 with the room "Hall", takes "Hall". In a loop without a room the count of steps ends
      // the walk, and the room stays empty.
      for (std::size_t steps = 0; from->room.empty() && !from->back.empty() && steps < document_.views.size();
           ++steps) {
        from = &document_.views.at(from->back);
      }
      if (view.room.empty()) view.room = from->room;
    }
  }

  void declareLists() {
    // Lists, needs and chains get empty entries for now, so that they can be named wherever they
    // stand; readTables fills them. Notes and says are read whole, and readRoll copies its note
    // from here.
    for (const auto& [name, field] : root_["lists"].entries()) document_.lists[name];
    for (const auto& [name, field] : root_["needs"].entries()) document_.needs[name];
    for (const auto& [name, field] : root_["chains"].entries()) document_.chains[name].resize(field.list().size());
    for (const auto& [number, field] : root_["notes"].numbered(1000)) document_.notes[number] = readNote(field);
    for (const auto& [name, field] : root_["says"].entries()) document_.says[name] = names_.text(field);
  }

  // None can name another, so none can name itself.
  void readNamedConditions() {
    // The document's own map stays empty during the loop, so readTerm finds no named condition in
    // it and takes such a word for a flag. Later readers keep the addresses of entries, so the map
    // must not be replaced after the move below.
    ByName<Condition> conditions;
    for (const auto& [name, field] : root_["conditions"].entries()) {
      // readTerm looks among conditions before flags, so a shared name would hide the flag.
      if (document_.flags.contains(name)) field.fail("\"" + name + "\" is a flag already");
      conditions[name] = readCondition(field, names_);
    }
    document_.conditions = std::move(conditions);
  }

  void readOptions() {
    root_["level"].ignore();
    document_.title = names_.text(root_["title"]);
    document_.first = root_["first"].textOr("main1");
    const auto first = document_.views.find(document_.first);
    // The default is held to the same test, so a level without a recording view main1 must name
    // its first view.
    if (first == document_.views.end() || !first->second.records) root_["first"].fail("the first view is missing");
    document_.walkthrough = root_["walkthrough"].textOr("");
    document_.slots = root_["slots"].numberOr(30, 1, kMostSlots);
    if (root_["score"]) document_.fixedScore = root_["score"].number(0, kLargestCount);
    document_.instructions = root_["instructions"].boolOr(true);
    document_.hintWaitsForCoin = root_["hint waits for coin"].boolOr(false);
    document_.hintCoin = root_["hint coin"].boolOr(true);
    document_.backClosesNote = root_["back closes notes"].boolOr(true);
    document_.roomNames = root_["room names"].boolOr(false);
    document_.lineAt = readLineAt(root_["line at"]);
    for (auto& [name, view] : document_.views) {
      if (!view.lineAt) view.lineAt = document_.lineAt;
    }
    document_.examineAnywhere = root_["examine anywhere"].boolOr(false);
    document_.carryIn = root_["carry in"].boolOr(true);
    document_.joinInStrip = root_["join in strip"].boolOr(true);
    document_.dragOverInnerViews = root_["drag over inner views"].boolOr(false);
    document_.musicStopsSounds = root_["music stops sounds"].boolOr(true);
    document_.saveMarker = root_["save marker"].textOr("");
    const Field guards = root_["guards"];
    // An absent guard reads as true, so it holds nothing back.
    document_.guards = {readCondition(guards["back"], names_, true), readCondition(guards["close"], names_, true),
                        readCondition(guards["hint"], names_, true), readCondition(guards["charge"], names_, true)};
    for (const auto& [name, hook] : kHookNames) {
      document_.hooks[static_cast<std::size_t>(hook)] = readSteps(root_["on"][name], names_);
    }
  }

  void readTables() {
    for (const auto& [number, field] : root_["items"].numbered(kMostItems)) {
      document_.items[number].flag = names_.one(field["flag"], &Names::flag);
      document_.items[number].spent = readCondition(field["spent"], names_, false);
      document_.items[number].spentAtStart = field["spent at start"].boolOr(true);
      document_.items[number].refused = readSteps(field["refused"], names_);
      for (const Field& becomes : field["becomes"].list()) readBecomes(document_.items[number], number, becomes);
    }
    for (const auto& [name, field] : root_["derived"].entries()) document_.derived[name] = readCondition(field, names_);
    for (const auto& [name, field] : root_["lists"].entries()) document_.lists[name] = readSteps(field, names_);
    for (const auto& [name, field] : root_["chains"].entries()) document_.chains[name] = readHintRows(field, names_);
    for (const auto& [name, field] : root_["needs"].entries()) document_.needs[name] = readNeed(name, field, names_);
    // The factor must be given, as real() throws on an absent value; the other two numbers are set
    // only when they are there.
    document_.factor = root_["meter"]["factor"].real(0, 100);
    if (const Field& most = root_["meter"]["most"]) document_.meterMost = most.number(1, 1000);
    if (const Field& start = root_["meter"]["start"]) document_.startFactor = start.real(0, 100);
    for (const Field& field : root_["meter"]["milestones"].list()) {
      document_.milestones.push_back(readCondition(field, names_));
    }
  }

  void readBecomes(ItemSpec& item, int number, const Field& field) const {
    const ClipDefinition* strip = file_.findClass("ItemFlyer");
    // The pictures are numbered by their order in the list, counted before this one is added: item
    // 7 looks for "becomes 7", then "becomes 7.2".
    const std::string label = becomesLabel(number, static_cast<int>(item.becomes.size()) + 1);
    if (!strip || !strip->labels.contains(label)) field.fail("the strip has no picture for it");
    item.becomes.push_back({readCondition(field["if"], names_), strip->labels.at(label)});
  }

  void readUses() {
    for (const Field& field : root_["uses"].list()) {
      const std::string view = names_.one(field["view"], &Names::view);
      const Names names = names_.in(view);
      const int item = names.one(field["item"], &Names::item);
      if (!document_.items[item].view.empty()) field["item"].fail("an item with an inner view is never used");
      document_.uses.push_back({item, view, names.one(field["on"], &Names::path),
                                names.one(field["sets"], &Names::flag), readCondition(field["if"], names, true),
                                readCondition(field["keep"], names, false), readSteps(field["then"], names)});
    }
  }

  Note readNote(const Field& field) const {
    Note note;
    if (field["text"]) note.text = names_.text(field["text"]);
    if (field["picture"]) note.picture = names_.className(field["picture"]);
    note.source = field["source"].textOr("");
    return note;
  }

  // A roll or a skip needs its number or its mark, which a misspelt key would leave missing.
  RollSpec readRoll(const Field& field, const Names& names) const {
    static constexpr std::string_view kRollKeys[] = {"number", "paid", "if", "note", "text", "picture"};
    rejectKeysBut(field, kRollKeys);
    // Notes are numbered from 1, so the 0 of an absent "note" finds none; the next line refuses an
    // unknown number only if one was given.
    const auto note = document_.notes.find(field["note"].numberOr(0, 1, 1000));
    if (field["note"] && note == document_.notes.end()) field["note"].fail("unknown note");
    return {field["number"].number(1, 100), field["paid"].boolOr(false), readCondition(field["if"], names, true),
            field["note"] ? note->second : readNote(field)};
  }

  static SkipSpec readSkip(const Field& field, const Names& names) {
    static constexpr std::string_view kSkipKeys[] = {"suffix", "mark", "solves", "link", "video", "if", "then"};
    rejectKeysBut(field, kSkipKeys);
    return {field["suffix"].textOr(""),
            names.one(field["mark"], &Names::flag),
            names.one(field["solves"], &Names::flag),
            field["link"].textOr(""),
            field["video"].numberOr(0, 1, 6),
            readCondition(field["if"], names, true),
            readSteps(field["then"], names)};
  }

  void readView(ViewSpec& view, const Field& field) {
    const Names names = view.over ? names_ : names_.in(view.name);
    view.hidden = readCondition(field["hidden"], names_, false);
    view.passed = readCondition(field["passed"], names_.as(FlagUse::Hinted), false);
    // The target of the first arrow stands as the way until the view names a clip for it.
    if (!view.arrows.empty()) view.way = view.arrows.front().target;
    if (field["way"]) view.way = names.one(field["way"], &Names::path);
    view.steps = readSteps(field["steps"], names);
    view.hints = readHintRows(field["hints"], names);
    for (const Field& roll : field["roll"].list()) view.rolls.push_back(readRoll(roll, names));
    if (field["skip"]) view.skip = readSkip(field["skip"], names);
    const std::vector<Field> objects = field["objects"].list();
    // Both lists have the same length and order, as declareViews made one object from each
    // element.
    for (std::size_t i = 0; i < objects.size(); ++i) readObject(view.objects[i], objects[i], names, view.name);
  }

  // A mistake in a `when` names its class and condition, by which pack finds its line.
  void readTags(const ClipDefinition& clip, const std::string& className) {
    // The tag, question mark included, is the key, so a condition shared by several clips is read
    // once, and a mistake in it is laid at the first class found with it.
    if (clip.tag.starts_with('?') && !document_.whens.contains(clip.tag)) {
      const std::string_view condition = std::string_view(clip.tag).substr(1);
      // This Field is a fresh root with its own record of what was read; it serves to give
      // mistakes a place.
      Words words(condition, Field(level_, "/classes/" + className + "/when/" + std::string(condition)));
      document_.whens[clip.tag] = readCondition(words, names_);
    }
    for (const ClipDefinition& child : clip.children) readTags(child, className);
  }

  std::optional<LoadError> missed_;  // the first name that does not exist
  const LvxFile& file_;
  const Json& level_;
  LevelDocument& document_;
  Field root_;
  Names names_;
};

}  // namespace

std::map<std::string, std::string> readWaivers(const Field& field) {
  std::map<std::string, std::string> waived;
  for (const auto& [finding, reason] : field.entries()) {
    if (std::ranges::find(kLayoutFindings, finding) == std::end(kLayoutFindings)) {
      reason.fail("\"" + finding + "\" is no layout finding");
    }
    if (reason.text().empty()) reason.fail("a waiver needs its reason");
    waived[finding] = reason.text();
  }
  return waived;
}

std::string becomesLabel(int item, int picture) {
  return "becomes " + std::to_string(item) + (picture == 1 ? "" : "." + std::to_string(picture));
}

LevelDocument::LevelDocument(const LvxFile& file) : LevelDocument(file, file.level()) {}

std::shared_ptr<const LevelDocument> LevelDocument::of(const LvxFilePtr& file) {
  // Where files are not kept, a new one may come to lie at the address of one that is gone, so
  // nothing is stored by address and each call reads anew.
  if (!LvxFile::keepsLoaded()) return std::make_shared<const LevelDocument>(*file);
  // Kept files live as long as the process, so their addresses name them.
  static std::map<const LvxFile*, std::shared_ptr<const LevelDocument>> read;
  // If reading throws, the slot stays empty and the next call for the file reads it again.
  std::shared_ptr<const LevelDocument>& document = read[file.get()];
  if (!document) document = std::make_shared<const LevelDocument>(*file);
  return document;
}

LevelDocument::LevelDocument(const LvxFile& file, const Json& level) {
  Reader(file, level, *this).read();
  clues = lockClues(file, level, Reachability(file, level));
}

const ObjectSpec* LevelDocument::objectTagged(std::string_view tag) const {
  const std::size_t slash = tag.find('/');
  const auto view = views.find(tag.substr(0, slash));
  if (slash == std::string_view::npos || view == views.end()) return nullptr;
  // For "zoom6/lock#solved" the slash is at 5 and the # at 10, which leaves 10 - 5 - 1 = 4
  // characters, "lock". Without a # the count is huge, and substr stops at the end of the tag.
  const std::string_view name = tag.substr(slash + 1, tag.find('#') - slash - 1);
  for (const ObjectSpec& object : view->second.objects) {
    if (object.name == name) return &object;
  }
  return nullptr;
}

}  // namespace quorrel
