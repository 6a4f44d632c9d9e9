#include "shell/typewriter.h"

#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"

Routine TypeMessage(TypewriterFields f) {
  co_await WaitSeconds(0.2f);
  *f.message = *f.objectiveText;
  if (Text* text = f.textComp->Get()) {
    text->text.clear();
    text->text.reserve(f.message->size());  // one allocation for the whole message, not one a letter
  }
  for (size_t i = 0; i < f.message->size(); ++i) {
    // Looked up at every letter: the text box or the sound may go while the message is typed.
    if (Text* text = f.textComp->Get()) text->text.push_back((*f.message)[i]);
    if (f.sound)
      if (AudioSource* sound = f.sound->Get()) sound->Play();
    co_await WaitSeconds(*f.letterPause);
  }
}
