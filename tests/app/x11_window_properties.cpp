/*
 * Asks SDL for the native display and window handle, then reads the icon property and the class
 * hint through Xlib. Failures up to the icon read fill the error and leave the output untouched.
 * After that the output is reset, and a missing icon or class just keeps its default while the
 * call still succeeds.
 */
#include "x11_window_properties.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef PLAYHOUSE_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#include <climits>

bool ReadX11WindowProperties(SDL_Window* window, X11WindowProperties& out, std::string& error) {
#ifndef PLAYHOUSE_HAVE_X11
  error = "built without Xlib";
  return false;
#else
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    error = std::string("not an X11 window: ") + SDL_GetError();
    return false;
  }
  Display* display = info.info.x11.display;
  const ::Window id = info.info.x11.window;

  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom netWmIcon = XInternAtom(display, "_NET_WM_ICON", False);
  // The length counts 32-bit units, so LONG_MAX / 4 asks for everything at once. A window without
  // the property also gives Success, with zero items.
  if (XGetWindowProperty(display, id, netWmIcon, 0, LONG_MAX / 4, False, XA_CARDINAL, &type, &format, &items, &after,
                         &data) != Success) {
    error = "_NET_WM_ICON could not be read";
    return false;
  }
  out = {};
  if (data && items >= 2) {
    // Format 32 arrives as longs, one ARGB pixel each after the width and the height.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    out.iconWidth = static_cast<int>(longs[0]);
    out.iconHeight = static_cast<int>(longs[1]);
    // A 2x2 icon has six items, so pixels start at index 2; the mask keeps the low 32 bits where
    // long is wider.
    for (unsigned long i = 2; i < items; ++i) out.iconArgb.push_back(static_cast<uint32_t>(longs[i] & 0xffffffffUL));
  }
  if (data) XFree(data);

  XClassHint hint{};
  if (XGetClassHint(display, id, &hint)) {
    if (hint.res_class) out.windowClass = hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  return true;
#endif
}
