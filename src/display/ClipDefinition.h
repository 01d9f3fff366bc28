// What an .lvx file says about one clip: its place, its picture or text, its states and its children.
// Definitions are immutable, and shared by all instances.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Json.h"

namespace quorrel {

enum class Easing { Linear, In, Out, InOut, ExpoOut, BackOut };

// Applied in the order scale, skew, rotation, position. Angles are in degrees, clockwise.
struct Pose {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, skewY = 0, alpha = 1;

  friend bool operator==(const Pose&, const Pose&) = default;
};

struct Keyframe {
  int state = 1;
  Pose pose;                       // the whole pose, not a change of it
  Easing easing = Easing::Linear;  // of the movement that ends here
};

struct PictureDefinition {
  std::string file;  // the entry's name in the .lvx file
  Rect rect;         // where it is drawn, in the clip's own units
};

struct TextDefinition {
  enum class Align { Start, Centre, End };

  std::string text;
  bool localised = true;  // `text` is a key of the file's text table
  Rect box;               // wrapped to its width, centred in its height, shrunk down to 13 units to fit
  double size = 16;
  Colour colour{245, 235, 215};
  Align align = Align::Centre;
  bool bold = false;
  std::string language;  // a label whose letter forms and line breaks it keeps in every language; empty for none
};

struct ClipDefinition {
  std::string name;  // empty for a mere layer; a name that begins with '~' is left out of paths
  std::string tag;   // for whoever instantiates the class; the display does not read it
  Pose pose;
  bool visible = true;

  // A clip with states is a timeline. One without (0) passes the state of the timeline above it on to its children.
  int states = 0;
  int firstState = 1;
  bool playing = false;  // an idle loop, which runs from its creation
  std::map<std::string, int> labels;

  // Both refer to the nearest timeline above this clip. `to` 0 means the last state.
  int from = 1, to = 0;
  std::vector<Keyframe> keys;

  std::optional<Rect> area;  // its bounds and where it is touched, in place of its contents' box
  std::optional<Rect> mask;  // nothing of it is drawn or touched outside
  bool solid = false;        // swallows touches even without a handler
  bool exact = false;        // touched only where its pictures are opaque

  std::optional<PictureDefinition> picture;
  std::optional<TextDefinition> text;
  std::vector<ClipDefinition> children;  // bottom to top, over the clip's own picture and text
};

class DocumentValue;

// The form in the packed document. Reading throws LoadError.
Json toJson(const ClipDefinition& definition);
ClipDefinition readClipDefinition(const Json& json, const std::string& pointer);
ClipDefinition readClipDefinition(const DocumentValue& value);

}  // namespace quorrel
