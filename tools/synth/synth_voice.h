#pragma once
// Renders a parsed recipe into 16-bit mono samples: voices mixed, loops cross-faded, peak normalised.
// Pure and deterministic (seeded noise), so the tool and the tests see the same bytes.

#include "synth/recipe_parser.h"

#include <cstdint>
#include <vector>

namespace synth {

// Level 0..1 at `t` seconds into a note that sounds for `noteSeconds`; the release ends the note,
// so it starts at noteSeconds - release. Rises monotonically over the attack.
double EnvelopeLevel(const Envelope& e, double t, double noteSeconds);

// The clip: round(length * rate) samples; the peak sits at recipe.peakDb dBFS (silence stays silent).
std::vector<std::int16_t> RenderRecipe(const Recipe& recipe);

}  // namespace synth
