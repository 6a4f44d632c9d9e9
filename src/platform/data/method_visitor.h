#pragma once
// Operations that content calls by name (button bindings, animation events, delayed calls),
// declared once per component class with at most one int, float or string argument.

#include <string>
#include <string_view>

#include "platform/data/function_ref.h"

enum class MethodArgKind { None, Int, Float, String };

struct MethodArg {
  MethodArgKind kind = MethodArgKind::None;
  int intValue = 0;
  float floatValue = 0;
  std::string_view stringValue;
};

// The int an operation taking an int gets from a number content wrote as text or a float (a
// slider's value, "1e30"): beyond an int it saturates, and NaN gives 0. A plain cast of a value no
// int holds is undefined. The fraction is dropped; round before calling to round.
inline int SaturatingInt(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

class MethodVisitor {
 public:
  virtual ~MethodVisitor() = default;
  // `call` is valid only during this call.
  virtual void Visit(const char* name, MethodArgKind arg, FunctionRef<void(const MethodArg&)> call) = 0;

  template <class T>
  void operator()(const char* name, T* self, void (T::*method)()) {
    Visit(name, MethodArgKind::None, [self, method](const MethodArg&) { (self->*method)(); });
  }
  template <class T>
  void operator()(const char* name, T* self, void (T::*method)(int)) {
    Visit(name, MethodArgKind::Int, [self, method](const MethodArg& a) { (self->*method)(a.intValue); });
  }
  template <class T>
  void operator()(const char* name, T* self, void (T::*method)(float)) {
    Visit(name, MethodArgKind::Float, [self, method](const MethodArg& a) { (self->*method)(a.floatValue); });
  }
  template <class T>
  void operator()(const char* name, T* self, void (T::*method)(const std::string&)) {
    Visit(name, MethodArgKind::String, [self, method](const MethodArg& a) { (self->*method)(std::string(a.stringValue)); });
  }
};
