/*
 * Turns a title's number into its name, its label and its store link. The label is derived from
 * the name and is also the key for the link, so renaming a title changes all three.
 */
#include "services/OtherTitles.h"

#include <array>
#include <cctype>

#include "platform/Settings.h"

namespace quorrel {
namespace {

// The order is part of the contract: the news bars and the covers go by position, so a name put in
// the middle shifts those after it.
constexpr std::array<const char*, kOtherTitleCount> kNames = {
    "Wistmere Light",   "Corvath Keep",    "Sands of Ossuk", "The Grey Petrel", "Fernhollow",         "Bells of Ardwyn",
    "Marrow Express",   "Starfall Dome",   "Halls of Ilvar", "Above Tessaly",   "Old Quill Mill",     "Gullrock Beacon",
    "Thornwick Towers", "Tomb of Kheb",    "The Salt Wren",  "Pinewatch Lodge", "Hour of Vesk",       "Ember Line",
    "Comet of Orlo",    "Oracle of Myrn",  "Cloudwright",    "Sails of Harrow", "Last Lamp of Eld",   "Duskhold",
    "Jackal Stair",     "Wreck of Solvei", "Snowmere Cabin", "Tollman Square",  "Night Mail to Brae", "The Ninth Lens",
    "Pillars of Anth",  "Drift to Lunmar", "Millers of Wend"};

// "Tomb of Kheb" becomes "tomb_of_kheb". The names must stay plain ASCII for tolower.
std::string labelOf(std::string name) {
  for (char& letter : name) letter = letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
  return name;
}

}  // namespace

OtherTitle otherTitle(int number, const Settings& settings) {
  // Number 33 gives the last name, and 34 gives the first again.
  const std::string name = kNames[static_cast<unsigned>(number - 1) % kNames.size()];
  return {name, labelOf(name), settings.address("titles_store", labelOf(name))};
}

}  // namespace quorrel
