#pragma once
// The values an animator's clips animate, as they were when the animator first started: one entry
// per (target, property) over every track of every clip, restored by ResetToDefaultPose.

#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/track_target.h"

class DefaultPose {
 public:
  // Records the target's current value unless this (target, property) is already recorded.
  void Capture(const TrackTarget& target, AnimatedProperty property);
  // Writes every recorded value back, in capture order; destroyed targets are skipped.
  void Restore() const;
  size_t size() const { return m_entries.size(); }

 private:
  struct Entry {
    TrackTarget target;
    AnimatedProperty property;
    AnimatedValue value;
    AssetRef<Sprite> sprite;  // sprite properties: the value's sprite points here at restore
  };
  std::vector<Entry> m_entries;
};
