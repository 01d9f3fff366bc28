/*
 * Empties the holder and builds a new card in it.
 */
#include "runtime/hints/NoteCard.h"

#include "runtime/LevelClip.h"

namespace quorrel {

void showNote(LevelClip& level, Clip& holder, const Note& note) {
  holder.removeChildren();
  Clip& card = holder.add(level.make("NoteCard"));
  const bool illustrated = !note.picture.empty();
  // A sentence beside a picture goes into `caption`, one alone into `txt`; the other field is
  // hidden.
  card[illustrated ? "txt" : "caption"].hide();
  if (!note.text.empty()) card[illustrated ? "caption" : "txt"].setLocalisedText(note.text);
  if (illustrated) ObjectSet(level, card["picture"].add(level.make(note.picture)), {}).enter();
}

}  // namespace quorrel
