// The words that a language keeps away from the things that every level names alike (a hint, a clue, a lock, a
// wheel, the strip), as the table of docs/translating.md gives them, and the catalogue entries that use one.
#pragma once

#include <ostream>

#include "pack/Project.h"

namespace quorrel::pack {

// A word of the table: matched from the start of a word, without regard to case, and to the end of one unless it ends
// in "…". One that begins with "…", or is in a script written without blanks between words (Chinese, Japanese,
// Korean), is matched anywhere.
struct TermWord {
  std::string shown;   // as the table has it
  std::string folded;  // case-folded, without its "…"
  bool wholeWord = true, withinWords = false;

  bool isIn(const std::string& text) const;
};

// One cell of the table: in a text whose English names the thing, the words that its translation must not use, unless
// the English also names what they rightly stand for (the words in brackets after them).
struct TermRule {
  std::string locale, thing;
  std::vector<TermWord> english, words, unless;
};

// The rules of the table under the heading "Words that the catalogues keep away". Throws on a table that is not there
// or not well formed.
std::vector<TermRule> termRulesOf(const std::string& markdown);

// Each entry of the catalogues (po/ and each level's own) that breaks a rule of the table. Whether none does.
bool reportTermBreaches(const Project& project, std::ostream& out);

// Two things that a language must never call alike, as a coin and a puzzle piece, each given by the parts of the kit
// that draw it: the items of every level drawn by one of them, and the nouns that art/nouns.yaml gives them.
struct NamePair {
  std::string thing, other;
  std::vector<std::string> parts, otherParts;
};

// The rows of the table under the heading "Names kept apart". Throws on a table that is not there or not well formed.
std::vector<NamePair> namePairsOf(const std::string& markdown);

// In each language, as each level shows them: a name that both things of a pair bear, and an entry whose English names
// the one thing but not the other and whose translation uses a name of the other outside the one's own names (the key's
// "llave" is no spanner, but it lies within the spanner's "llave inglesa"). Whether there is none, and no row of the
// table names only parts that draw nothing.
bool reportNameClashes(const Project& project, std::ostream& out);

}  // namespace quorrel::pack
