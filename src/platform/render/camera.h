#pragma once
// The orthographic world camera: it looks down -z from its transform's position (z -10 by
// convention) and shows 2 × orthographicSize world units of height; the width follows the screen's
// aspect (4:3 to 21:9 show more or less of the room). Screen points are pixels with the origin at
// the bottom-left, over the device's screen size.

#include "platform/math/vec.h"
#include "platform/object/component.h"
#include "platform/render/bounds_2d.h"
#include "platform/render/screen_view.h"

class World;

class Camera : public Component {
  PLAYHOUSE_COMPONENT(Camera)

 public:
  ~Camera() override;
  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // The running world's main camera: the first enabled camera on an active object tagged
  // "MainCamera", else the first enabled camera, in hierarchy order (the open scene, then the
  // persistent one). Null when there is none.
  static Camera* main();
  static Camera* MainIn(World& world);

  // World point → screen pixels; z is the point's distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // Screen pixels → world point; z is the camera's z plus the given z.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // The part of the world the screen shows.
  Bounds2D ViewBounds() const;
  // Width over height of the screen.
  float aspect() const;
  int pixelWidth() const;   // the device's screen size in pixels
  int pixelHeight() const;

  // This camera's view over a target of `width` × `height` pixels (what the renderer draws with).
  ScreenView ViewFor(int widthPixels, int heightPixels) const;

  // Keeps the view from showing the world left of `left` or right of `right` (world x): the
  // renderer covers what lies past them with bars of `pillarBoxColor` under the UI, so a screen
  // wider than the room shows its background and nothing beyond. Set by whoever knows the room's
  // extent (the room camera); runtime state, not saved.
  void LimitShownX(float left, float right);
  void ClearShownLimit() { m_hasShownLimit = false; }
  bool hasShownLimit() const { return m_hasShownLimit; }
  float shownLeft() const { return m_shownLeft; }
  float shownRight() const { return m_shownRight; }

  // A calm cream: what shows where nothing is drawn.
  static constexpr Color kDefaultBackgroundColor{0.965f, 0.949f, 0.91f, 1};

  // Configured.
  float orthographicSize = 5;  // world units from the centre to the top edge
  Color backgroundColor = kDefaultBackgroundColor;  // the clear colour behind everything
  Color pillarBoxColor{0.12f, 0.1f, 0.16f, 1};       // the bars past the shown limit

 private:
  bool m_hasShownLimit = false;
  float m_shownLeft = 0;  // world units
  float m_shownRight = 0;
};
