// Draws a note, the sentence and picture of a text hint or a roll.
#pragma once

#include "display/Clip.h"

namespace quorrel {

class LevelClip;
struct Note;

// Replaces what `holder` holds.
void showNote(LevelClip& level, Clip& holder, const Note& note);

}  // namespace quorrel
