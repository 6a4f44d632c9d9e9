/*
 * Exposes the full mark to content as a configurable field.
 */
#include "characters/is_glass_check.h"

void IsGlassCheck::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("isCheckGlass", isCheckGlass);
}
