#pragma once
// A component that writes every call-out it receives into a shared journal, for order tests.

#include <string>
#include <vector>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public Component {
  PLAYHOUSE_COMPONENT(Recorder)

 public:
  std::string label;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { Journal().push_back((label.empty() ? gameObject()->name : label) + "." + what); }
};
