// An SVG picture as sprite loading measures it (PictureCheck::Header): from its root element's
// size when that says plainly, otherwise by decoding it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_loader.h"
#include "platform/render/svg_header.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int w = 0, h = 0;
  if (ReadSvgHeaderSize(text, w, h) && (w <= 0 || h <= 0))
    fuzz::Fail("the header was read as a size that is no size");
  ImageSource image;
  std::string error;
  if (ReadImageSource(std::string(text), "sprites/fuzz.svg", image, &error, PictureCheck::Header)) {
    if (image.widthPixels <= 0 || image.heightPixels <= 0) fuzz::Fail("an accepted picture has no size");
  } else if (error.empty()) {
    fuzz::Fail("a picture was refused without a reason");
  }
  return 0;
}
