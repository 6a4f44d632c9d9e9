#pragma once
// The letter-by-letter typing of the splash and loading screens: after 0.2 s of game time the
// message is taken from the owner's objective text (read then, so the owner may set it after
// starting the routine), the text box is cleared, and one letter is appended every `letterPause`
// seconds, restarting the typing sound (when there is one) at each letter.
//
//   StartCoroutine(TypeMessage({&objective_text, &message, &textComp, &letterPause, &sound}));

#include <string>

#include "platform/object/handle.h"
#include "platform/time/routine.h"

class AudioSource;
class Text;

// The owner's fields the typing reads and writes; all must live as long as the owner (the routine
// runs on the owner and ends with it).
struct TypewriterFields {
  const std::string* objectiveText = nullptr;
  std::string* message = nullptr;
  const Ref<Text>* textComp = nullptr;
  const float* letterPause = nullptr;   // seconds of game time between two letters
  const Ref<AudioSource>* sound = nullptr;  // null: typed in silence
};

Routine TypeMessage(TypewriterFields fields);
