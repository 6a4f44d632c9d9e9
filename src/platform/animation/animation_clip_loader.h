#pragma once
// Reads animation clips (`*.anim.json`, comments allowed, through SDL's RWops) with strict checks;
// every problem is one line "FILE: /json/pointer: expected ..., found ...", as in scene files.
//
//   { "length": 1.5, "loop": false,                 length in seconds (required); loop optional
//     "tracks": [ { "path": "Lid",                  relative to the animator's object, '/'-separated,
//                                                   "" for the object itself
//                   "property": "localPosition",    localPosition(.x|.y), localRotation, localScale(.x|.y),
//                                                   sprite, active, color.a
//                   "interpolation": "linear",      or "step"; sprite and active tracks only step
//                   "keys": [ { "t": 0, "v": [0, 0] }, ... ] } ],   times ascending within [0, length]
//     "events": [ { "t": 0.5, "method": "ResetMe", "argument": 3 } ] }  times not descending, within
//                                                   [0, length]; the argument (int, float or string) optional
// Values: localPosition [x, y] (z kept) or [x, y, z]; localScale also a number for all three axes
// (every key of a track gives the same axes); rotation degrees; color.a from 0 to 1; active
// true/false; sprite an assets-relative path, loaded through the store when the clip loads.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

class AssetStore;

// Makes `store` decode AssetKind::AnimationClip with LoadAnimationClipFile. The store's error for a
// broken clip is every problem line joined by "; ".
void InstallAnimationLoader(AssetStore& store);

// file: the assets-relative path, used in errors and for the clip's name. Sprites of sprite keys
// come from `assets`. Null, with every problem appended to `errors`, when anything is wrong.
std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view text, const std::string& file, AssetStore& assets,
                                                  std::vector<std::string>& errors);
std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::string& fullPath, const std::string& file,
                                                     AssetStore& assets, std::vector<std::string>& errors);
