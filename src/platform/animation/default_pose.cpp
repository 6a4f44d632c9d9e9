/*
 * Copies property values out through TrackTarget::Read and back through Write. A later capture of
 * the same target and property is ignored, so an already animated value does not replace the first
 * one recorded.
 */
#include "platform/animation/default_pose.h"

void DefaultPose::Capture(const TrackTarget& target, AnimatedProperty property) {
  if (!target.isResolved()) return;
  for (const Entry& e : m_entries)
    if (e.property == property && e.target.SameTarget(target)) return;
  Entry entry{target, property, {}, {}};
  entry.value = target.Read(property, entry.sprite);
  entry.value.sprite = nullptr;  // pointed at the local entry; set again at restore
  m_entries.push_back(std::move(entry));
}

void DefaultPose::Restore() const {
  for (const Entry& e : m_entries) {
    AnimatedValue value = e.value;
    value.sprite = &e.sprite;
    e.target.Write(e.property, /*writesZ*/ true, value);
  }
}
