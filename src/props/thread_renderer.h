#pragma once
// A thread drawn as one line through its points, first to last, every frame. The points are scene
// objects (usually the thread's own children); whatever moves them (the attacher pins the first
// and drags the last, the template may animate those between) is followed by the line.
//
// The number of points is taken once before the first frame: the line then has that many
// vertices for good, so a point that has gone leaves its vertex where it was last seen.
//
// The line is refreshed after the frame's tweens, just before drawing, not in Update: an object on
// a thread moves home or into a point by tweens, which run after every Update, and a line set in
// Update would trail it by a frame. For the same reason the thread's last point, when something
// tells it what to follow (the attacher's endingMovingPoint), is moved there again at that time.

#include <vector>

#include "platform/object/component.h"
#include "platform/object/handle.h"

class LineRenderer;
class ThreadLines;
class Transform;

class ThreadRenderer : public Component {
  PLAYHOUSE_COMPONENT(ThreadRenderer)

 public:
  ~ThreadRenderer() override;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // The last point is kept on `follow` (none: left where it is put).
  void SetLastPointFollows(Transform* follow);
  // The last point onto what it follows, then vertex n := world position of point n. Run every
  // frame after the tweens; before Start it does nothing.
  void FollowPoints();

  // Configured.
  std::vector<Ref<Transform>> arrayOfThreadPoints;  // first to last

  Ref<LineRenderer> myThreadRenderer;  // the line on this object, taken on Start
  int length = 0;                      // the number of points, taken on Start

 private:
  Ref<Transform> m_lastFollows;
  ThreadLines* m_lines = nullptr;  // the world's set while enabled
};
