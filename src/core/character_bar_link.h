#pragma once
// What the rest of the game needs of the character bar, which lives with the characters: the item
// mover reports every move of a carried character (the bar makes room among its standing points),
// and the rating pop-up gives the bar's panel image its colour back when it closes. The bar
// derives from this and is the scene's one link, a scene singleton: `instance` is the bar of the
// current scene, or null when the scene has none.

#include "platform/object/scene_singleton.h"

class Image;

class CharacterBarLink : public SceneSingleton<CharacterBarLink> {
 public:
  // The bar's onTouchMove := true, then its OnTouchMoved().
  virtual void CarriedCharacterMoved() = 0;
  // The UI image of the bar's panel, or null.
  virtual Image* panelImage() const = 0;

 protected:
  ~CharacterBarLink() = default;
};
