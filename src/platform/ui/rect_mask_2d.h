#pragma once
// Clips its object's UI descendants to its rectangle: outside it they are neither drawn nor hit
// (the viewport of a scroll view). Masks nest: a descendant shows where every mask above it agrees.

#include "platform/object/component.h"

class RectMask2D : public Component {
  PLAYHOUSE_COMPONENT(RectMask2D)
};
