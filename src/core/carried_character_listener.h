#pragma once
// The item mover tells the character bar (which lives with the characters) about every move of a
// carried character, so the bar makes room among its standing points. The bar derives from this
// and is the scene's one listener from its creation to its destruction, like a scene singleton.

class CarriedCharacterListener {
 public:
  // The bar of the current scene, or null when the scene has none.
  static CarriedCharacterListener* Current() { return s_current; }

  // The bar's onTouchMove := true, then its OnTouchMoved().
  virtual void CarriedCharacterMoved() = 0;

 protected:
  CarriedCharacterListener() { s_current = this; }
  ~CarriedCharacterListener() {
    if (s_current == this) s_current = nullptr;
  }

 private:
  static inline CarriedCharacterListener* s_current = nullptr;
};
