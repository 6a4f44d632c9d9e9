#pragma once
// One field's value as a line of text writes it (an input script's `expect` line), beside the JSON
// a scene file holds for it: turned into that JSON so FieldValueReader reads and judges it as it
// judges a scene file, written back for messages, and compared with another value of the field.
//
// The text: numbers and bools as in JSON; enum values by name; strings as they are, or quoted as
// in JSON (for an empty one, or one with spaces at its ends); vectors `x y` or `[x, y]`; colours
// `#rrggbb` or `#rrggbbaa` (or `[r, g, b(, a)]` from 0 to 1); object and asset references by path
// (object paths from the scene root, asset paths from the assets folder), `none` for none; lists
// as JSON arrays.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/data/field.h"

class FieldText {
 public:
  // The JSON value a scene file would hold for `field` where a line writes `text`. Text that fits
  // no form of the field's kind comes back as a JSON string, for the reader to report.
  static nlohmann::json ToJson(const FieldRef& field, std::string_view text);

  // The value as messages show it: true, 3, 0.50, "Hi", Sliced, (1.00, 2.00), #ff8000, #ff800080,
  // Kitchen/Cup, Kitchen/Cup#SpriteRenderer, sprites/cup.svg, [1, 2], none.
  static std::string Describe(const FieldRef& field);

  // Both fields are of one kind (read from the same field of two instances). Numbers, vectors and
  // colour channels match within `tolerance`; references match when they reach the same object
  // (a destroyed target is none); assets by path.
  static bool Matches(const FieldRef& found, const FieldRef& want, float tolerance);
};
