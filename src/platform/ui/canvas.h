#pragma once
// A screen-space UI canvas: the root of a tree of UI elements, drawn over the world (after every
// sprite) by the UI render pass, canvases back to front by (sorting layer, sortingOrder, hierarchy
// order), and hit by the event system front to back. It covers the whole screen and scales with
// it from the project's design resolution, so the UI keeps its proportions from 4:3 to 21:9.
// A Canvas below another canvas is part of that one (it adds no sorting of its own). Awake
// canvases are listed in CanvasSet, which the per-frame UI work goes through.

#include <string>

#include "platform/data/enum_info.h"
#include "platform/math/vec.h"
#include "platform/object/component.h"

struct DesignResolution;

// Only the overlay mode exists: the canvas lies over the screen, whatever the camera does.
enum class CanvasRenderMode { ScreenSpaceOverlay };
PLAYHOUSE_ENUM(CanvasRenderMode, ScreenSpaceOverlay);

class Canvas : public Component {
  PLAYHOUSE_COMPONENT(Canvas)

 public:
  ~Canvas() override;
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  // Screen pixels per canvas unit on the running world's screen.
  float scaleFactor() const;
  // Screen pixels per canvas unit on a `screen`-sized screen: the geometric blend, by
  // `matchWidthOrHeight`, of width ÷ design width and height ÷ design height (0 follows the width,
  // 1 the height). A design size or a screen with a zero side gives 1.
  static float ScaleFactorFor(Vec2 screenPixels, const DesignResolution& design, float matchWidthOrHeight);
  // The canvas's size in canvas units: the screen divided by the scale factor.
  Vec2 size() const;

  // The index of sortingLayerName among the project's sorting layers (back to front). An unknown
  // name counts as the first layer and logs one warning per canvas.
  int sortingLayerIndex() const;
  // No Canvas above it: it is drawn and hit as a canvas of its own.
  bool isRootCanvas() const;

  // Configured.
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;           // higher is drawn in front and hit first
  float matchWidthOrHeight = 1;   // 0..1: 1 keeps the UI's height in step with the screen's
  float referencePixelsPerUnit = 100;  // sprite pixels per canvas unit at a sprite's own pixels per unit of 100

 private:
  mutable bool m_warnedLayer = false;
};
