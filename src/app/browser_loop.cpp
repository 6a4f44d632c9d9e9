#include "app/browser_loop.h"

#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include <string>

#include "app/browser_probe.h"
#include "app/windowed_game.h"
#include "platform/prefs/preferences.h"
#include "platform/world/world.h"

namespace {

// The preferences file as last seen; a new write replaces it (a new inode or time or size).
struct FileStamp {
  bool exists = false;
  ino_t inode = 0;
  time_t modified = 0;
  long nanos = 0;
  off_t size = 0;

  static FileStamp Of(const std::string& path) {
    struct stat st {};
    FileStamp s;
    if (path.empty() || stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.inode = st.st_ino;
    s.modified = st.st_mtim.tv_sec;
    s.nanos = st.st_mtim.tv_nsec;
    s.size = st.st_size;
    return s;
  }
  bool operator!=(const FileStamp& o) const {
    return exists != o.exists || inode != o.inode || modified != o.modified || nanos != o.nanos || size != o.size;
  }
};

struct BrowserLoop {
  WindowedGame* game = nullptr;
  FileStamp saved;
};

BrowserLoop g_loop;

void AnimationFrame(void*) {
  WindowedGame& game = *g_loop.game;
  if (!game.Tick()) {
    // A page cannot close itself: the game stops where it is, its last frame on show.
    emscripten_cancel_main_loop();
    game.world().prefs().Flush();
  }
  const FileStamp now = FileStamp::Of(game.world().prefs().Path());
  if (now != g_loop.saved) {
    g_loop.saved = now;
    EM_ASM({ if (Module.playhouseSave) Module.playhouseSave(); });
  }
}

}  // namespace

void RunInBrowser(WindowedGame& game) {
  g_loop.game = &game;
  g_loop.saved = FileStamp::Of(game.world().prefs().Path());
  SetProbedWorld(&game.world());
  // 0: the browser's own rate; true: main's stack is left here, so the game must not live on it.
  emscripten_set_main_loop_arg(AnimationFrame, nullptr, 0, true);
}
