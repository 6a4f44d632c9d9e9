#pragma once
// Game state kept at class level for the whole run (statics such as the shell's game record),
// offered to input scripts by name: `expect-state GameManager.soundState false`. The engine cannot
// know the game's classes, so the game registers each one with a visitor over its fields, the
// shape components use (data/field.h): a script writes and compares these values exactly as it
// does component fields. Registering a class name again replaces it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/field.h"

struct ClassState {
  std::string className;
  // Visits the live values.
  std::function<void(FieldVisitor&)> visitLive;
  // Visits a fresh default-valued copy, where a script's expected value is read; the copy lives as
  // long as what is returned.
  std::function<std::shared_ptr<void>(FieldVisitor&)> visitScratch;
};

void RegisterClassState(ClassState state);
const ClassState* FindClassState(std::string_view className);
// Sorted, for error messages.
std::vector<std::string> ClassStateNames();

// `live` must outlive every script that reads it (a static does); `fields` visits a T's fields.
template <class T>
void RegisterClassState(std::string className, T& live, void (*fields)(T&, FieldVisitor&)) {
  T* target = &live;
  RegisterClassState(ClassState{std::move(className), [target, fields](FieldVisitor& v) { fields(*target, v); },
                                [fields](FieldVisitor& v) {
                                  auto copy = std::make_shared<T>();
                                  fields(*copy, v);
                                  return std::shared_ptr<void>(copy);
                                }});
}
