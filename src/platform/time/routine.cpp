#include "platform/time/routine.h"

#include <utility>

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
