#include "platform/window/sdl_event_pump.h"

#include "platform/input/input.h"

void SdlEventPump::SetOutputSize(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight) {
  m_drawableWidth = static_cast<float>(drawableWidth);
  m_drawableHeight = static_cast<float>(drawableHeight);
  m_pointScaleX = windowWidth > 0 ? m_drawableWidth / static_cast<float>(windowWidth) : 1;
  m_pointScaleY = windowHeight > 0 ? m_drawableHeight / static_cast<float>(windowHeight) : 1;
}

Vec2 SdlEventPump::FromWindowPoint(int x, int y) const {
  return {static_cast<float>(x) * m_pointScaleX, m_drawableHeight - static_cast<float>(y) * m_pointScaleY};
}

Vec2 SdlEventPump::FromNormalised(float x, float y) const {
  return {x * m_drawableWidth, m_drawableHeight - y * m_drawableHeight};
}

void SdlEventPump::LoseFocus(Input& input) {
  // The input seam ends every held finger as a release, the mouse's finger with the touches; the
  // button still held comes back as the mouse hovering, and its later release ends nothing.
  input.FocusLost();
  m_mouseFingerHeld = false;
}

WindowRequests SdlEventPump::Pump(Input& input) {
  WindowRequests requests;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, input, requests);
  return requests;
}

void SdlEventPump::Handle(const SDL_Event& e, Input& input, WindowRequests& requests) {
  switch (e.type) {
    case SDL_QUIT: requests.quit = true; break;
    case SDL_FINGERDOWN:
      input.FingerDown(static_cast<int>(e.tfinger.fingerId), FromNormalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      input.FingerMove(static_cast<int>(e.tfinger.fingerId), FromNormalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      input.FingerUp(static_cast<int>(e.tfinger.fingerId), FromNormalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 at = FromWindowPoint(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (mouseActsAsFinger) {
          m_mouseFingerHeld = true;
          input.FingerDown(kMouseFingerId, at);
        } else {
          input.MouseButton(true, at);
        }
      } else if (m_mouseFingerHeld) {
        m_mouseFingerHeld = false;
        input.FingerUp(kMouseFingerId, at);
      } else {
        // The button's own release, or one whose press the game never had as a finger (it began
        // outside the window, or losing focus ended it): releasing a button not held does nothing.
        input.MouseButton(false, at);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (m_mouseFingerHeld)
        input.FingerMove(kMouseFingerId, FromWindowPoint(e.motion.x, e.motion.y));
      else
        input.MouseMove(FromWindowPoint(e.motion.x, e.motion.y));
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: input.BackKey(); break;
        case SDLK_F11: requests.toggleFullscreen = true; break;
        case SDLK_F5: requests.reloadScene = true; break;
        case SDLK_F1: requests.toggleDebug = true; break;
        default: break;
      }
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: LoseFocus(input); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The room moves under a held finger when the window changes size (a border dragged, a
          // phone turned): what it carried is let go where it is rather than jump to wherever
          // the finger's pixel now lands.
          LoseFocus(input);
          requests.resized = true;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          // A desktop's background: the button's release goes to whatever is shown instead, and
          // nobody watches the game play on.
          LoseFocus(input);
          requests.enteredBackground = true;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          requests.exposed = true;
          requests.enteredForeground = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED: requests.exposed = true; break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      LoseFocus(input);
      requests.enteredBackground = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND: requests.enteredForeground = true; break;
    case SDL_APP_TERMINATING: requests.quit = true; break;
    default: break;
  }
}
