#include "platform/render/sprite.h"

uint64_t NextImageSerial() {
  static uint64_t next = 0;
  return ++next;  // 0 stays "no picture"
}
