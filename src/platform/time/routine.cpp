#include "platform/time/routine.h"

#include <array>
#include <new>
#include <utility>

namespace {

// Freed frames kept for reuse in size classes of 64 bytes; bigger frames, rare, go to the heap
// directly. A routine's frame size is fixed by its body, so a class fills up to the most routines
// of that size ever alive at once and stays there. Routines run on the main thread only, like the
// rest of the frame loop, so the pool takes no lock.
class FramePool {
 public:
  static constexpr std::size_t kClassBytes = 64;
  static constexpr std::size_t kClasses = 32;  // frames up to 2 KiB

  void* Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeFrame* frame = m_free[c]) {
      m_free[c] = frame->next;
      return frame;
    }
    return ::operator new((c + 1) * kClassBytes);
  }

  void Give(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
      ::operator delete(frame);
      return;
    }
    m_free[c] = new (frame) FreeFrame{m_free[c]};
  }

 private:
  struct FreeFrame {
    FreeFrame* next;
  };
  static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kClassBytes; }
  std::array<FreeFrame*, kClasses> m_free{};
};

// Never destroyed: a routine held by a static object may still hand its frame back at exit.
FramePool& Pool() {
  static FramePool* const pool = new FramePool;
  return *pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Pool().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { Pool().Give(frame, size); }

Routine::promise_type::~promise_type() {
  if (waitChild) waitChild.destroy();
}

Routine Routine::promise_type::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

Routine::Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (m_handle) m_handle.destroy();
    m_handle = std::exchange(other.m_handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

Routine::Handle Routine::Release() noexcept { return std::exchange(m_handle, {}); }

void Routine::await_suspend(Handle awaiting) noexcept {
  awaiting.promise().waitKind = RoutineWaitKind::Routine;
  awaiting.promise().waitChild = std::exchange(m_handle, {});
}
