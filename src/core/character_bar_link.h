#pragma once
// What the rest of the game needs of the character bar, which lives with the characters: the item
// mover reports every move of a carried character (the bar makes room among its standing points),
// and the rating pop-up gives the bar's panel image its colour back when it closes. The bar
// derives from this and is the scene's one link from its creation to its destruction, like a
// scene singleton.

class Image;

class CharacterBarLink {
 public:
  // The bar of the current scene, or null when the scene has none.
  static CharacterBarLink* Current() { return s_current; }

  // The bar's onTouchMove := true, then its OnTouchMoved().
  virtual void CarriedCharacterMoved() = 0;
  // The UI image of the bar's panel, or null.
  virtual Image* panelImage() const = 0;

 protected:
  CharacterBarLink() { s_current = this; }
  ~CharacterBarLink() {
    if (s_current == this) s_current = nullptr;
  }

 private:
  static inline CharacterBarLink* s_current = nullptr;
};
