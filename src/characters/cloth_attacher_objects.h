#pragma once
// A piece of clothing lying in a wardrobe, dragged like any object. Let go on a character of its
// kind ("maleDress" on a male, "femaleDress" on a female) it puts its dress on that character and
// is back in its wardrobe slot in the same frame; let go in an area it may go into it snaps in
// there; anywhere else it goes home. Its own drop resolution replaces the base one.
//
// Home is where the room put it: its world position, its parent and its place among the parent's
// children, all taken once before the first frame. Every way a drop ends that does not leave the
// cloth in an area brings it home (the base ResetMe would not: under a wardrobe row it would leave
// the cloth where it lies).

#include <string>
#include <vector>

#include "core/interactable.h"
#include "platform/assets/asset_ref.h"
#include "platform/math/vec.h"
#include "platform/object/handle.h"
#include "platform/render/sprite.h"

class CharacterManager;
class Collider2D;
class PlacingObjectData;
class SpriteRenderer;

class ClothAttacherObjects : public Interactable {
  PLAYHOUSE_COMPONENT(ClothAttacherObjects)

 public:
  void Fields(FieldVisitor& v) override;
  void Methods(MethodVisitor& v) override;
  void Start() override;

  // Called by the item mover 0.05 s after the cloth is let go.
  void InteractedWith() override;

  // For controls and animation events; nothing in the game calls them.
  // Falls (0.5 s) to the nearest object tagged "Ground" and takes its depth there; with no ground
  // in the scene it goes home.
  void GoToGround();
  // Shows currentDressSprite, or else the unfolded look of the cloth whose folded look the start
  // dress shows; then fits the collider to the new look. Content names the start dress by its
  // scene path or name.
  void resetDressSprite(GameObject* startDress);
  void resetPantSprite();
  // Shows the folded look of currentIndexHolding and fits the collider to it.
  void DressSprite();

  // Configured.
  Ref<GameObject> clothChangeObject;  // the wardrobe that moves on after a male character was dressed
  std::vector<AssetRef<Sprite>> arrayOfFoldedTextures;
  std::vector<AssetRef<Sprite>> arrayOfUnfoldedTextures;  // same indices as the folded ones
  int currentIndexHolding = 0;           // the dress number it puts on: an index into the character's arrayOfDress
  std::string targetObjectTag;           // the tag of the characters' colliders that can wear it
  Ref<SpriteRenderer> mySpriteRenderer;  // its own, looked up before the first frame
  AssetRef<Sprite> currentDressSprite;
  AssetRef<Sprite> currentPantSprite;

  // Home, taken before the first frame.
  Vec3 previousPosition;  // world units
  Ref<GameObject> parentObject;
  int childNum = 0;

 private:
  // Back at previousPosition under parentObject at childNum, at scale 1; with `layer`, every
  // sprite of the cloth back on "Default_Layer" at its starting orders.
  void GoHome(bool layer);
  void BackOnDefaultLayer();
  void Dress(CharacterManager& character);
  bool Fits(const CharacterManager& character) const;
  // Area k of arrayOfAreasToCollideWith whose collider is `hit`, tried in index order: into the
  // area itself when it has no points, else into its nearest free point. False when none took it.
  bool OfferToArea(PlacingObjectData& area, const Collider2D& hit, bool fromContact);
  void PlaceAtPoint(PlacingObjectData& area, int pointIndex, bool fromContact);
  void Show(const AssetRef<Sprite>& sprite);
  void FitColliderToSprite();
  // The colliders of a query that are not the cloth's own (it does not lie under itself).
  void DropOwnColliders(std::vector<Collider2D*>& hits) const;
  // resetDressSprite as content calls it, the start dress named by its path or name.
  void ResetDressSpriteTo(const std::string& startDress);

  std::vector<Collider2D*> m_contacts;
  std::vector<RaycastHit2D> m_below;
};
