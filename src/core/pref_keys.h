#pragma once
// Every saved-preference key of the game, spelled as it is stored. All values are integers; a
// missing key reads 0.

#include <string>
#include <string_view>

namespace pref_keys {

inline constexpr const char* AdsPopUp = "AdsPopUp";                  // first launch is over
inline constexpr const char* ConsentSet = "ConsentSet";              // the consent step was seen
inline constexpr const char* IsWeRated = "IsWeRated";                // the player went to rate the game
inline constexpr const char* Scroll = "Scroll";                      // the room list was demonstrated
inline constexpr const char* CharacterMode = "CharacterMode";        // never written: reads 0
inline constexpr const char* InstrumentPlayed = "InstrumentPlayed";  // the hidden game's progress

// "<instrument object name> isForHiddenGame": the suffix begins with a space.
inline std::string IsForHiddenGame(std::string_view instrumentName) {
  return std::string(instrumentName) + " isForHiddenGame";
}
// "<character object name>DressChanged" and "...DressIndex": no separator.
inline std::string DressChanged(std::string_view characterName) { return std::string(characterName) + "DressChanged"; }
inline std::string DressIndex(std::string_view characterName) { return std::string(characterName) + "DressIndex"; }

}  // namespace pref_keys
