#include "app/browser_probe.h"

#include <cstdio>
#include <string>

#include "platform/input/screen_mapping.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene_manager.h"
#include "platform/script/object_path.h"
#include "platform/script/press_point.h"
#include "platform/world/world.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

World* g_world = nullptr;
// The last answer, kept so the pointer handed to the page stays valid until the next call.
std::string g_answer;

const char* Answer(std::string text) {
  g_answer = std::move(text);
  return g_answer.c_str();
}

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
  return text;
}

// The page's tests pass object paths of our own scenes; quote them back safely anyway.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

// Input pixels count from the bottom; the page's from the top.
std::string InPagePixels(const ScreenMapping& mapping, Vec2 pixels) {
  return "{\"x\":" + Number(pixels.x) + ",\"y\":" + Number(static_cast<float>(mapping.heightPixels) - pixels.y) +
         ",\"width\":" + std::to_string(mapping.widthPixels) + ",\"height\":" + std::to_string(mapping.heightPixels) + "}";
}

}  // namespace

void SetProbedWorld(World* world) { g_world = world; }

extern "C" {

// {"scene": "2-Kitchen"}, or {} before the game has opened.
EMSCRIPTEN_KEEPALIVE const char* playhouse_scene() {
  if (!g_world) return Answer("{}");
  return Answer("{\"scene\":" + Quoted(g_world->scenes().activeSceneName()) + "}");
}

// {"found": true, "active": true, "x": 1.5, "y": -2} for the object at `path` (as input scripts
// name objects: "Canvas/Play Button"), or {"found": false}.
EMSCRIPTEN_KEEPALIVE const char* playhouse_object(const char* path) {
  if (!g_world || !path) return Answer("{\"found\":false}");
  GameObject* object = FindObjectByPath(*g_world, path);
  if (!object) return Answer("{\"found\":false}");
  const Vec3 p = object->transform()->position();
  return Answer(std::string("{\"found\":true,\"active\":") + (object->activeInHierarchy() ? "true" : "false") +
                ",\"x\":" + Number(p.x) + ",\"y\":" + Number(p.y) + "}");
}

// Where a finger presses the object at `path` (its collider's or UI rectangle's centre), in the
// canvas's drawing pixels from its top-left corner, with the canvas's size in the same pixels:
// {"found": true, "x": 640, "y": 360, "width": 1280, "height": 720}, or {"found": false}.
EMSCRIPTEN_KEEPALIVE const char* playhouse_press_point(const char* path) {
  if (!g_world || !path) return Answer("{\"found\":false}");
  GameObject* object = FindObjectByPath(*g_world, path);
  if (!object) return Answer("{\"found\":false}");
  const ScreenMapping mapping = ScreenMapping::ForWorld(*g_world);
  return Answer("{\"found\":true," + InPagePixels(mapping, PressPointOf(*object).ToPixels(mapping)).substr(1));
}

// The world point (x, y) in the same drawing pixels: {"x": ..., "y": ..., "width": W, "height": H}.
EMSCRIPTEN_KEEPALIVE const char* playhouse_screen_point(float x, float y) {
  if (!g_world) return Answer("{}");
  const ScreenMapping mapping = ScreenMapping::ForWorld(*g_world);
  return Answer(InPagePixels(mapping, mapping.WorldToScreen(Vec2(x, y))));
}

// The saved integer under `key`, or -1 when there is none: {"key": "...", "value": 3}.
EMSCRIPTEN_KEEPALIVE const char* playhouse_pref(const char* key) {
  if (!g_world || !key) return Answer("{}");
  const int value = g_world->prefs().HasKey(key) ? g_world->prefs().GetInt(key) : -1;
  return Answer("{\"key\":" + Quoted(key) + ",\"value\":" + std::to_string(value) + "}");
}

}  // extern "C"
