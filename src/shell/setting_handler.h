#pragma once
// The simple settings panel: while it is open the whole game stands still and is silent (time
// scale 0, listener volume 0), and the class-level isDrag tells the main menu to ignore its buttons.

#include "platform/object/component.h"
#include "platform/object/handle.h"

class GameObject;
class Image;

class SettingHandler : public Component {
  PLAYHOUSE_COMPONENT(SettingHandler)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;

  void SettingPanel();  // opens the panel
  void CrossBtn();      // closes it
  void HomeButton();    // leaves: the panel's scene change is bound in the content

  // A panel of this kind is open; false at program start.
  static inline bool isDrag = false;

  // Configured.
  Ref<Image> musicOn;   // carried for the content
  Ref<Image> musicOff;  // likewise
  Ref<Image> soundOn;   // likewise
  Ref<Image> soundOff;  // likewise
  Ref<GameObject> Setpanel;
  Ref<GameObject> Home;  // carried for the content
  bool musicActive = false;  // likewise
  bool activeSound = false;  // likewise
};
