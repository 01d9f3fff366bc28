#include "drive/Layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "display/DrawnPictures.h"
#include "display/Picture.h"
#include "drive/Driver.h"
#include "drive/Locator.h"
#include "runtime/LevelClip.h"
#include "runtime/Scene.h"
#include "runtime/hints/NoteCard.h"

namespace quorrel {
namespace {

constexpr double kSmallest = 39.5;         // a finger's width, give or take rounding
constexpr double kMostMagnified = 1.25;    // of a picture's baked size
constexpr double kBakedDensity = 2;        // pixels a stage unit
constexpr double kCoarseDensity = 1;       // soft light and shade are baked at a quarter, and meant to be blurred
constexpr double kLeastDropShare = 0.5;    // of the prop that invites the drop
constexpr double kMostHidden = 0.1;        // of a pick-up's drawn points
constexpr double kSlack = 2;               // stage units by which boxes may overlap or stick out
constexpr double kLeastHeld = 0.75;        // of a pick-up, inside what holds it
constexpr Rect kViewArea{0, 0, 720, 480};  // the strip takes the rest of the stage
constexpr double kTopBarHeight = 48;       // of the bar across the top of the scene
constexpr int kGrid = 7;                   // points a side, where a pick-up's cover is sampled
constexpr double kLeastAlpha = 0.5;        // what is fainter covers nothing

std::string rounded(double value) {
  std::ostringstream text;
  text << std::round(value);
  return text.str();
}

std::string sizeOf(const Rect& box) {
  return rounded(box.w) + " x " + rounded(box.h);
}

double area(const Rect& box) {
  return box.empty() ? 0 : box.w * box.h;
}

bool inside(const Rect& inner, const Rect& outer) {
  return outer.grown(kSlack).contains({inner.x, inner.y}) && inner.right() <= outer.right() + kSlack &&
         inner.bottom() <= outer.bottom() + kSlack;
}

bool within(const Clip* clip, const Clip& root) {
  return clip && (clip == &root || root.contains(*clip));
}

double scaleOf(const Transform& transform) {
  return std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
}

// What a finding is about, and where the document says so.
struct Owner {
  std::string name, source;
  const std::map<std::string, std::string>* waived = nullptr;
};

class Inspector {
  // A picture, or a text of the interface, with what maps the stage onto it and where it is in sight.
  using Drawn = DrawnPicture;

 public:
  explicit Inspector(Driver& driver) : level_(driver.level()), stage_(driver.stage()) {}

  // While a guide asks something, only it is looked at: the rest waits behind it.
  std::vector<ClueInSight> clues() {
    std::vector<ClueInSight> shown;
    for (Scene* scene : level_.views.scenes()) {
      std::map<std::string, int> met;
      if (!scene->view.over) cluesInSight(*scene->clip, familyOf(scene->view), met, shown);
    }
    return shown;
  }

  // Only the picture of the note shown on a text hint's card or an open roll.
  std::vector<LayoutFinding> inspectNotes() {
    scene_ = level_.views.scenes().front();
    notes(level_.clip);
    return std::move(findings_);
  }

  std::vector<LayoutFinding> inspect() {
    collectPieces(level_.interface, interface_);
    // A room's arrows stand over its view as the back arrow does over a close-up's.
    for (Scene* scene : level_.views.scenes()) {
      for (const Arrow& arrow : scene->view.arrows) {
        const ClipDefinition* drawn = level_.file->findClass("Arrow_" + arrow.side);
        for (const ClipPtr& child : scene->clip->children()) {
          if (&child->definition() == drawn) collectPieces(*child, interface_);
        }
      }
    }
    const bool asked = guideAsks();
    for (Scene* scene : level_.views.scenes()) {
      if (asked && !scene->view.over) continue;
      scene_ = scene;
      controls(*scene->clip);
      for (const auto& object : scene->objects.objects()) {
        for (Clip* picture : object->offered()) pickUp(*picture, object->clip());
      }
      if (!scene->view.over) clues(*scene->clip);
      pictures(*scene->clip, scene->clip->toStage());
    }
    scene_ = level_.views.scenes().front();
    if (asked) return std::move(findings_);
    notes(level_.clip);
    for (const int item : level_.items()) {
      if (const Clip* target = level_.itemUse.targetFor(item)) dropTarget(*target, item);
    }
    waysOut();
    framing();
    return std::move(findings_);
  }

 private:
  // The interface's own pictures and texts: what a player sees as its buttons, bars and displays.
  void collectPieces(const Clip& clip, std::vector<const Clip*>& pieces) {
    if (!clip.visible() || !clip.present() || clip.pose().alpha < kLeastAlpha || passedOver(clip)) return;
    const Rect box = boundsInSight(clip);
    if ((clip.picture() || clip.textField()) && !box.empty() && area(box) < area(kStageRect) / 4) {
      pieces.push_back(&clip);
      pieceShapes_.push_back({&clip, clip.toStage().inverted(), box});
    }
    for (const ClipPtr& child : clip.children()) collectPieces(*child, pieces);
  }

  // What lies over the views for a while, and is answered or goes again: guides, the marks of a hint, a text hint, an
  // open roll, the name of an item just taken, and the lines and padlock that tell why a touch did nothing, which take
  // no touch themselves.
  static bool passedOver(const Clip& clip) {
    static const std::set<std::string, std::less<>> kPassing{"overViews", "marks",     "mcHintContainer", "itemName",
                                                             "sayNote",   "resetNote", "notYet"};
    const bool roll = clip.name() == "sheet" && clip.parent() && clip.parent()->name().starts_with("hint");
    return roll || kPassing.contains(clip.name());
  }
  static bool inPassedOver(const Clip* clip) {
    for (; clip; clip = clip->parent()) {
      if (passedOver(*clip)) return true;
    }
    return false;
  }

  // Whether what takes the touch anywhere on `clip` is something that lies over the views only for a while.
  static bool underPassingCover(const Clip& clip) {
    const Rect box = boundsInSight(clip);
    for (const double fx : {0.25, 0.5, 0.75}) {
      for (const double fy : {0.25, 0.5, 0.75}) {
        const Point point{box.x + box.w * fx, box.y + box.h * fy};
        if (inPassedOver(clip.stage().touchTarget(point))) return true;
      }
    }
    return false;
  }

  void controls(Clip& clip) {
    if (!clip.visible() || !clip.present() || !clip.inputEnabled() || passedOver(clip)) return;
    // The padlock that a waiting lock bears answers a touch as the lock's dim controls do, which are checked as
    // controls; it is no control of its own, and lies mostly outside the lock, wherever that is.
    const bool padlock = clip.name() == "waiting";
    if (clip.takesTouches() && !clip.definition().solid && &clip != scene_->clip.get() && !padlock) control(clip);
    for (const ClipPtr& child : clip.children()) controls(*child);
  }

  void control(const Clip& clip) {
    if (boundsInSight(clip).empty()) return;
    const Owner owner = ownerOf(clip);
    checkSize(clip, owner, pathOf(clip));
    // A guide lies over the views and the interface, and is answered before anything else.
    if (!scene_->view.over) checkCover(clip, owner);
  }

  void pickUp(Clip& picture, const Clip& holder) {
    if (!picture.shown() || boundsInSight(picture).empty()) return;
    const Owner owner = ownerOf(picture);
    checkSize(picture, owner, "the pick-up " + pathOf(picture));
    checkCover(picture, owner, true);
    checkHidden(picture, owner);
    if (!pointReaching(picture) && !underPassingCover(picture)) {
      note("unreachable", owner, "the pick-up " + pathOf(picture) + " can be seen but no touch reaches it");
    }
    if (&picture != &holder) checkHeld(picture, holder, owner);
  }

  // A clue must be seen whole: not under the interface (the top bar, the item strip), nor hidden by something else of
  // the scene. One that the camera cuts off is found by `framing`.
  void clues(const Clip& clip) {
    if (!clip.visible() || !clip.present() || clip.pose().alpha < kLeastAlpha || passedOver(clip)) return;
    if (clip.definition().tag.starts_with(kClueTag) && !boundsInSight(clip).empty()) {
      const std::string what = "the clue to " + clip.definition().tag.substr(kClueTag.size()) + namedAs(clip);
      const Sample sample = sampled(clip, true, objectClipOf(clip));
      if (sample.underInterface > kMostHidden * sample.points) {
        note("clue cut off", ownerOf(clip),
             what + " lies " + rounded(100.0 * sample.underInterface / sample.points) + "% under " +
                 describe(*sample.piece));
      } else if (sample.hidden > kMostHidden * sample.points) {
        note("partly covered", ownerOf(clip),
             what + " is " + rounded(100.0 * sample.hidden / sample.points) + "% hidden by " + describe(*sample.cover));
      }
      return;
    }
    for (const ClipPtr& child : clip.children()) clues(*child);
  }

  // " (desk.note)": the nearest name that the document gives it or what holds it; a node of the scene has none, and
  // its `clue:` names it.
  std::string namedAs(const Clip& clip) const {
    for (const Clip* at = &clip; at && at != &level_.clip; at = at->parent()) {
      if (const std::string path = pathOf(*at); !path.empty()) return " (" + path + ")";
    }
    return "";
  }

  // Where a box reaches past what the view shows: under the item strip, on the right of a close-up, or off the screen.
  static std::string edgesCutting(const Rect& whole, const Rect& sight) {
    constexpr double kSlack = 1;
    const bool strip = whole.right() > sight.right() + kSlack && sight.right() >= kViewArea.right() - kSlack &&
                       sight.right() < kStageRect.right() - kSlack;
    const bool off = whole.x < sight.x - kSlack || whole.y < sight.y - kSlack ||
                     whole.bottom() > sight.bottom() + kSlack || (whole.right() > sight.right() + kSlack && !strip);
    return strip && off ? "the item strip and the screen's edge" : strip ? "the item strip" : "the screen's edge";
  }

  // Those that the views show to be read: in sight, and a tenth of them or less under something else. What an object
  // lays over a clue's prop, as a cloth tied over a calendar, covers it, though it is drawn within the prop.
  // `met` counts the clues of each lock met so far in the view.
  void cluesInSight(const Clip& clip, const std::string& family, std::map<std::string, int>& met,
                    std::vector<ClueInSight>& into) {
    if (!clip.visible() || !clip.present()) return;
    if (!clip.definition().tag.starts_with(kClueTag)) {
      for (const ClipPtr& child : clip.children()) cluesInSight(*child, family, met, into);
      return;
    }
    const std::string lock = clip.definition().tag.substr(kClueTag.size());
    const std::string part = family + "#" + std::to_string(met[lock]++);
    // A clue may hold another, as a book holds the marks that a lens brings out on its last page.
    for (const ClipPtr& child : clip.children()) cluesInSight(*child, family, met, into);
    if (clip.pose().alpha < kLeastAlpha || passedOver(clip) || boundsInSight(clip).empty()) return;
    const auto laidOver = [&](const Clip* above) {
      if (!within(above, clip)) return true;
      for (const Clip* at = above; at && at != &clip; at = at->parent()) {
        if (!at->definition().tag.empty() && level_.document.objectTagged(at->definition().tag)) return true;
      }
      return false;
    };
    const std::vector<Point> points = grid(clip, true);
    const auto hidden = std::ranges::count_if(points, [&](Point point) {
      const Clip* piece = interfaceAt(point);
      const Clip* above = piece && !within(piece, clip) ? piece : topDrawnAt(point);
      return above && laidOver(above);
    });
    if (!points.empty() && hidden <= kMostHidden * static_cast<double>(points.size())) into.push_back({lock, part});
  }

  // A close-up shows the parts of a clue as its room does; an inner view has its own.
  std::string familyOf(const ViewSpec& view) const {
    const ViewSpec* at = &view;
    for (std::size_t steps = 0; steps < level_.document.views.size() && !at->back.empty(); ++steps) {
      const auto back = level_.document.views.find(at->back);
      if (back == level_.document.views.end()) break;
      at = &back->second;
    }
    return at->name;
  }

  void dropTarget(const Clip& target, int item) {
    const Owner owner = ownerOf(target);
    const std::string what = "the drop target of item " + std::to_string(item);
    checkSize(target, owner, what + " (" + pathOf(target) + ")");
    checkCover(target, owner);
    const Clip* prop = objectClipOf(target);
    if (!prop || prop == &target) return;
    const Rect accepting = target.bounds(), drawn = prop->bounds();
    const double share = area(accepting.intersected(drawn)) / std::max(1.0, area(drawn));
    if (share < kLeastDropShare) {
      note("drop target", owner,
           what + " (" + sizeOf(accepting) + ") covers " + rounded(share * 100) + "% of the prop " + prop->name() +
               " (" + sizeOf(drawn) + ") that invites the drop");
    } else if (!inside(accepting, drawn)) {
      note("drop target", owner, what + " lies partly outside the prop " + prop->name());
    }
  }

  void checkSize(const Clip& clip, const Owner& owner, const std::string& what) {
    const Rect box = boundsInSight(clip);
    if (std::min(box.w, box.h) >= kSmallest) return;
    note("small", owner, what + " is " + sizeOf(box) + " on the screen, under 40 x 40");
  }

  // What draws nothing of its own, as a hotspot, is covered only where something else takes the touch.
  // The pieces of an object may lie over each other as its author drew them, as glass over a lock's wheels does; what
  // hides a pick-up is a fault however it is drawn.
  void checkCover(const Clip& clip, const Owner& owner, bool pickUp = false) {
    const Point centre = pickUp ? drawnCentre(clip) : boundsInSight(clip).centre();
    const Clip* above = draws(clip) ? topDrawnAt(centre) : stage_.touchTarget(centre);
    const Clip* object = objectClipOf(clip);
    if (inPassedOver(above)) above = nullptr;
    if (above && !pickUp && object && within(above, *object)) above = nullptr;
    if (above && !pickUp && twinInto(clip.name(), *above)) above = nullptr;
    if (above && !within(above, clip) && !above->contains(clip)) {
      note("covered", owner, pathOf(clip) + " is covered at its centre by " + describe(*above));
    }
    if (pickUp) return;
    const Sample sample = sampled(clip, false);
    if (sample.underInterface > kMostHidden * sample.points) {
      note("interface", owner,
           pathOf(clip) + " lies " + rounded(100.0 * sample.underInterface / sample.points) + "% under " +
               describe(*sample.piece));
    }
  }

  // Of the points where the pick-up itself is drawn, those where something else lies over it. What holds it may hide
  // its edge, as a drawer's front does, but not its centre.
  void checkHidden(const Clip& picture, const Owner& owner) {
    const Sample sample = sampled(picture, true, objectClipOf(picture));
    if (sample.hidden > kMostHidden * sample.points) {
      note("partly covered", owner,
           "the pick-up " + pathOf(picture) + " is " + rounded(100.0 * sample.hidden / sample.points) + "% hidden by " +
               describe(*sample.cover));
    }
  }

  // Of the points where it is drawn, the one nearest to their middle: a picture's box may be mostly empty.
  Point drawnCentre(const Clip& clip) {
    const std::vector<Point> points = grid(clip, true);
    if (points.empty()) return boundsInSight(clip).centre();
    Point mean;
    for (const Point point : points) mean = {mean.x + point.x / points.size(), mean.y + point.y / points.size()};
    return *std::ranges::min_element(points, {},
                                     [&](Point point) { return std::hypot(point.x - mean.x, point.y - mean.y); });
  }

  std::vector<Point> grid(const Clip& clip, bool drawnOnly) {
    const Rect box = boundsInSight(clip);
    std::vector<Drawn> own;
    if (drawnOnly) {
      collectAllDrawn();
      std::ranges::copy_if(drawn_, std::back_inserter(own),
                           [&](const Drawn& drawn) { return within(drawn.clip, clip); });
    }
    std::vector<Point> points;
    for (int row = 0; row < kGrid; ++row) {
      for (int column = 0; column < kGrid; ++column) {
        const Point point{box.x + (column + 0.5) * box.w / kGrid, box.y + (row + 0.5) * box.h / kGrid};
        if (!drawnOnly || std::ranges::any_of(own, [&](const Drawn& drawn) { return opaqueAt(drawn, point); })) {
          points.push_back(point);
        }
      }
    }
    return points;
  }

  struct Sample {
    int points = 0, hidden = 0, underInterface = 0;
    const Clip *cover = nullptr, *piece = nullptr;
  };

  // A grid over what is in sight of it; `drawnOnly` counts only the points where it is drawn itself.
  Sample sampled(const Clip& clip, bool drawnOnly, const Clip* holder = nullptr) {
    Sample sample;
    for (const Point point : grid(clip, drawnOnly)) {
      ++sample.points;
      const Clip* piece = interfaceAt(point);
      if (piece && within(piece, clip)) piece = nullptr;
      const Clip* above = piece ? piece : topDrawnAt(point);
      if (piece) {
        ++sample.underInterface;
        sample.piece = piece;
      }
      if (above && !within(above, clip) && !within(above, holder ? *holder : clip)) {
        ++sample.hidden;
        sample.cover = above;
      }
    }
    return sample;
  }

  // A pick-up put into what holds it is drawn mostly inside it: inside the part's box, or else inside the rest of
  // its drawing.
  void checkHeld(const Clip& picture, const Clip& holder, const Owner& owner) {
    Rect box = holder.definition().area ? holder.bounds() : Rect{};
    for (const ClipPtr& child : holder.children()) {
      if (holder.definition().area) break;
      if (child.get() != &picture && !child->contains(picture) && draws(*child) && child->pose().alpha >= kLeastAlpha) {
        box = box.empty() ? child->bounds() : box.united(child->bounds());
      }
    }
    if (holder.picture() && !holder.definition().area) {
      const Rect own = holder.toStage().apply(holder.definition().picture->rect);
      box = box.empty() ? own : box.united(own);
    }
    if (box.empty()) return;
    const Rect own = picture.bounds();
    if (area(own.intersected(box)) < kLeastHeld * area(own)) {
      note("floating", owner, "the pick-up " + pathOf(picture) + " is drawn outside " + holder.name());
    }
  }

  void pictures(const Clip& clip, const Transform& toStage) {
    if (!clip.visible() || !clip.present() || clip.pose().alpha < kLeastAlpha) return;
    if (const auto& picture = clip.picture(); picture && clip.definition().picture) {
      const Rect& rect = clip.definition().picture->rect;
      const double density = picture->pixelSize().first / std::max(1.0, rect.w);
      const double drawnWidth = rect.w * scaleOf(toStage);
      const double magnified = drawnWidth * kBakedDensity / std::max(1, picture->pixelSize().first);
      const bool inSight = toStage.apply(rect).overlaps(kStageRect);
      if (density > kCoarseDensity && magnified > kMostMagnified && inSight) {
        std::ostringstream times;
        times.precision(2);
        times << magnified;
        note("magnified", ownerOf(clip),
             "a picture of " + pathOf(clip) + " is drawn at " + times.str() + " times its baked size");
      }
    }
    for (const ClipPtr& child : clip.children()) pictures(*child, toStage * child->toParent());
  }

  // A text hint or an open roll shows the picture of its note above its caption and inside its panel, clear of the
  // caption and of the close button: a picture drawn larger hides what the note says, or its frame.
  void notes(const Clip& clip) {
    if (!clip.visible() || !clip.present()) return;
    const Clip* holder = clip.parent();
    if (clip.name() != "card" || !holder || holder->children().empty() || clip.children().empty()) {
      for (const ClipPtr& child : clip.children()) notes(*child);
      return;
    }
    Clip& card = *clip.children().front();
    const Clip* picture = card.find("picture");
    if (!picture || !picture->visible() || picture->children().empty()) return;
    const Rect drawn = picture->bounds(), frame = holder->children().front()->bounds();
    std::vector<std::string> hidden;
    if (const Clip* caption = card.find("caption"); caption && caption->visible() && !caption->text().empty() &&
                                                    !drawn.intersected(caption->bounds()).grown(-kSlack).empty()) {
      hidden.push_back("its caption");
    }
    if (!inside(drawn, frame)) hidden.push_back("the panel's frame");
    bool closing = false;
    for (const ClipPtr& sibling : holder->children()) {
      if (closing && sibling->visible() && !drawn.intersected(sibling->bounds()).grown(-kSlack).empty()) {
        hidden.push_back("the close button");
      }
      closing = closing || sibling.get() == &clip;
    }
    if (hidden.empty()) return;
    std::string what;
    for (std::size_t each = 0; each < hidden.size(); ++each) {
      what += (each == 0 ? "" : each + 1 == hidden.size() ? " and " : ", ") + hidden[each];
    }
    const auto [shown, name] = noteShowing(picture->children().front()->definition());
    const Owner view = ownerOf(*holder);
    const Owner owner{name, shown && !shown->source.empty() ? shown->source : view.source, view.waived};
    note("note picture", owner, "its picture (" + sizeOf(drawn) + ") is drawn over " + what);
  }

  // The note whose picture that is, and what to call it: "note 3", or "the roll of zoom2" for one of its own.
  std::pair<const Note*, std::string> noteShowing(const ClipDefinition& drawing) const {
    const auto shows = [&](const Note& note) {
      return !note.picture.empty() && level_.file->findClass(note.picture) == &drawing;
    };
    for (const auto& [number, note] : level_.document.notes) {
      if (shows(note)) return {&note, "note " + std::to_string(number)};
    }
    for (const auto& [name, view] : level_.document.views) {
      for (const RollSpec& roll : view.rolls) {
        if (shows(roll.note)) return {&roll.note, "the roll of " + name};
      }
    }
    return {nullptr, "a note"};
  }

  bool guideAsks() {
    return std::ranges::any_of(level_.views.scenes(), [](const Scene* scene) {
      return scene->view.over && !touchablesIn(*scene->clip).empty();
    });
  }

  // A close-up shows the whole of the prop that it is named after. Its pictures are baked only as far as the view
  // shows them, so a clue on that prop that the camera cuts is known by the prop's box alone.
  void framing() {
    const ViewSpec& view = *level_.views.current();
    if (view.framedProp.empty() || inside(view.framed, kViewArea)) return;
    const Owner owner{view.name, view.source, &view.waived};
    const std::string cut = edgesCutting(view.framed, view.framed.intersected(kViewArea));
    std::vector<const Clip*> onProp;
    cluesWithin(*scene_->clip, view.framed, onProp);
    for (const Clip* clue : onProp) {
      note("clue cut off", owner,
           "the clue to " + clue->definition().tag.substr(kClueTag.size()) + namedAs(*clue) + " on " + view.framedProp +
               " is cut off by " + cut + ": the camera's box of it (" + rounded(view.framed.x) + ", " +
               rounded(view.framed.y) + ", " + sizeOf(view.framed) + ") reaches past the view");
    }
    if (!onProp.empty()) return;
    note("framing", owner,
         "the camera cuts off " + view.framedProp + ": its box (" + rounded(view.framed.x) + ", " +
             rounded(view.framed.y) + ", " + sizeOf(view.framed) + ") reaches past " + cut);
  }

  // The clues shown on the prop whose box that is.
  void cluesWithin(const Clip& clip, const Rect& box, std::vector<const Clip*>& found) const {
    if (!clip.visible() || !clip.present() || clip.pose().alpha < kLeastAlpha) return;
    if (clip.definition().tag.starts_with(kClueTag)) {
      const Rect own = boundsInSight(clip);
      if (!own.empty() && box.contains(own.centre())) found.push_back(&clip);
      return;
    }
    for (const ClipPtr& child : clip.children()) cluesWithin(*child, box, found);
  }

  void waysOut() {
    const ViewSpec& view = *level_.views.current();
    const Owner owner{view.name, view.source, &view.waived};
    const auto leads = [&](auto test) {
      return std::ranges::any_of(leading_,
                                 [&](const std::string& name) { return test(level_.document.views.at(name)); });
    };
    for (Scene* scene : level_.views.scenes()) collectLeading(*scene->clip);
    if (!level_.document.guards.back(level_)) return;
    if (view.item) {
      if (!reachable("closeBtn")) note("way back", owner, "the inner view shows no way to close it");
    } else if (!view.back.empty()) {
      if (!reachable("downbtn") && !leads([&](const ViewSpec& to) { return to.name == view.back; })) {
        note("way back", owner, "the close-up shows no way back to " + view.back);
      }
    } else if (view.isRoom()) {
      const auto rooms = std::ranges::count_if(
          level_.document.views, [](const auto& entry) { return entry.second.isRoom() && !entry.second.over; });
      if (rooms > 1 && !leads([&](const ViewSpec& to) { return to.isRoom() && to.name != view.name; })) {
        note("way on", owner, "the room shows no way to another room");
      }
    }
  }

  void collectLeading(Clip& clip) {
    if (!clip.visible() || !clip.present()) return;
    if (level_.document.views.contains(clip.name()) && pointReaching(clip)) leading_.push_back(clip.name());
    for (const ClipPtr& child : clip.children()) collectLeading(*child);
  }

  bool reachable(std::string_view path) {
    Clip* clip = level_.interface.find(path);
    return clip && clip->shown() && pointReaching(*clip);
  }

  // The topmost clip of the level whose own picture is drawn there.
  const Clip* topDrawnAt(Point point) {
    collectAllDrawn();
    const auto top = std::ranges::find_if(drawn_.rbegin(), drawn_.rend(), [&](const Drawn& drawn) {
      return drawn.sight.contains(point) && opaqueAt(drawn, point);
    });
    return top == drawn_.rend() ? nullptr : top->clip;
  }

  void collectAllDrawn() {
    if (drawnCollected_) return;
    collectDrawn(level_.clip, level_.clip.toStage(), kStageRect);
    drawnCollected_ = true;
  }

  // Every picture that may cover something, bottom to top, with where it is in sight.
  void collectDrawn(const Clip& clip, const Transform& toStage, Rect sight) {
    collectPictures(
        clip, toStage, sight, kCoarseDensity,
        [](const Clip& each) {
          return each.visible() && each.present() && each.pose().alpha >= kLeastAlpha && !passedOver(each);
        },
        drawn_);
  }

  static bool draws(const Clip& clip) {
    return clip.visible() && clip.present() &&
           (clip.picture() || clip.textField() ||
            std::ranges::any_of(clip.children(), [](const ClipPtr& child) { return draws(*child); }));
  }

  const Clip* interfaceAt(Point point) {
    for (const Drawn& piece : pieceShapes_) {
      if (piece.sight.contains(point) && (!piece.clip->picture() || opaqueAt(piece, point))) return piece.clip;
    }
    return nullptr;
  }

  // What lies over something, in an author's words: a piece of the interface by what it is to a player, and the
  // view's scenery, which is baked flat and has no name of its own, as that.
  std::string describe(const Clip& clip) {
    const Rect box = boundsInSight(clip);
    const std::string where = " at " + rounded(box.x) + ", " + rounded(box.y) + " (" + sizeOf(box) + ")";
    if (level_.interface.contains(clip)) return interfacePiece(clip, box) + where;
    if (std::ranges::find(interface_, &clip) != interface_.end()) return "the room's arrow" + where;
    const Owner owner = ownerOf(clip);
    const std::string path = pathOf(clip);
    if (owner.name != scene_->view.name) return owner.name + (path.empty() ? "" : " (" + path + ")");
    return path.empty() ? "the scenery of " + owner.name + where : "the view's own " + path;
  }

  // A clip's path as a document writes it, from its view down: the level's own clips above are left out.
  std::string pathOf(const Clip& clip) const {
    std::string path;
    for (const Clip* at = &clip; at && at != &level_.clip; at = at->parent()) {
      const bool view =
          std::ranges::any_of(level_.views.scenes(), [&](const Scene* scene) { return scene->clip.get() == at; });
      if (view) break;
      if (!at->name().empty() && !at->name().starts_with('~')) path = at->name() + (path.empty() ? "" : "." + path);
    }
    return path;
  }

  static std::string interfacePiece(const Clip& clip, const Rect& box) {
    static const std::map<std::string, std::string, std::less<>> kButtons{
        {"hint_btn", "the hint button"},
        {"coin5", "the hint button"},
        {"downbtn", "the way back (downbtn)"},
        {"closeBtn", "the close button (closeBtn)"},
        {"pausebut", "the pause button"},
        {"mcUpLeft", "the item strip's arrow up"},
        {"mcDownRight", "the item strip's arrow down"}};
    for (const Clip* at = &clip; at; at = at->parent()) {
      if (const auto button = kButtons.find(at->name()); button != kButtons.end()) return button->second;
    }
    if (box.centre().x >= kViewArea.right()) return "the item strip";
    if (box.centre().y < kTopBarHeight) return "the top bar";
    return "the interface's " + clip.path();
  }

  // Whether the clip belongs to a twin of an object of the close-up `view`: it acts here as it does there, and leaves
  // to the way into that close-up only what it takes no touch on.
  bool twinInto(const std::string& view, const Clip& clip) const {
    const Clip* object = objectClipOf(clip);
    const std::string tag = object ? object->definition().tag : "";
    const ObjectSpec* spec = object ? level_.document.objectTagged(tag) : nullptr;
    return spec && tag.substr(0, tag.find('/')) == view && spec->twins.contains(scene_->view.name);
  }

  // The clip of the object that it belongs to.
  const Clip* objectClipOf(const Clip& clip) const {
    for (const Clip* at = &clip; at; at = at->parent()) {
      if (!at->definition().tag.empty() && level_.document.objectTagged(at->definition().tag)) return at;
    }
    return nullptr;
  }

  Owner ownerOf(const Clip& clip) const {
    for (const Clip* at = &clip; at && at != &level_.clip; at = at->parent()) {
      const std::string& tag = at->definition().tag;
      if (const ObjectSpec* object = tag.empty() ? nullptr : level_.document.objectTagged(tag)) {
        return {object->name, object->source, &object->waived};
      }
      // A hotspot is named after the view that it leads to.
      if (const auto view = level_.document.views.find(at->name());
          view != level_.document.views.end() && at != scene_->clip.get()) {
        return {view->first, view->second.source, &view->second.waived};
      }
    }
    const ViewSpec& view = scene_->view;
    return {view.name, view.source, &view.waived};
  }

  void note(const std::string& finding, const Owner& owner, const std::string& detail) {
    if (owner.waived && owner.waived->contains(finding)) return;
    findings_.push_back({finding, level_.number, scene_->view.name, owner.name, owner.source, detail});
  }

  LevelClip& level_;
  Stage& stage_;
  std::vector<Drawn> drawn_, pieceShapes_;
  bool drawnCollected_ = false;
  Scene* scene_ = nullptr;
  std::vector<const Clip*> interface_;
  std::vector<std::string> leading_;
  std::vector<LayoutFinding> findings_;
};

}  // namespace

std::string LayoutFinding::text() const {
  const std::string where = source.empty() ? "" : source + ": ";
  const std::string about = object == view ? "" : ", " + object;
  return where + "level " + std::to_string(level) + ", view " + view + about + ": " + detail + " (" + finding + ")";
}

std::vector<LayoutFinding> layoutFindings(Driver& driver) {
  if (driver.view().empty() || !driver.level().playing() || !driver.level().inputOn()) return {};
  const Clip* front = driver.stage().touchTarget({1, 1});
  if (front && !driver.level().clip.parent()->contains(*front)) return {};
  return Inspector(driver).inspect();
}

std::vector<ClueInSight> cluesInSight(Driver& driver) {
  if (driver.view().empty() || !driver.level().playing()) return {};
  return Inspector(driver).clues();
}

std::vector<LayoutFinding> notePictureFindings(Driver& driver) {
  LevelClip& level = driver.level();
  std::vector<const Note*> notes;
  for (const auto& [number, note] : level.document.notes) notes.push_back(&note);
  for (const auto& [name, view] : level.document.views) {
    for (const RollSpec& roll : view.rolls) notes.push_back(&roll.note);
  }
  Clip& hint = level.interface["mcHintContainer"];
  std::vector<LayoutFinding> findings;
  for (const Note* note : notes) {
    if (note->picture.empty()) continue;
    showNote(level, hint["card"], *note);
    hint.show();
    std::ranges::move(Inspector(driver).inspectNotes(), std::back_inserter(findings));
  }
  hint.hide();
  hint["card"].removeChildren();
  return findings;
}

void LayoutLog::look(Driver& driver) {
  for (LayoutFinding& finding : layoutFindings(driver)) findings_.insert(std::move(finding));
}

std::string LayoutLog::report() const {
  std::string lines;
  for (const LayoutFinding& finding : findings_) lines += finding.text() + "\n";
  return lines;
}

}  // namespace quorrel
