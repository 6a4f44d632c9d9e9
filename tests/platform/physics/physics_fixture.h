#pragma once
// A small physics fixture: a real World with a real PhysicsWorld stepping it, objects made in code,
// and a probe component that writes every contact and press it hears into a journal.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/data/component_registry.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/object/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_registry.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/world/world.h"

namespace physics_test {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes "collision Self<-Other", "trigger Self<-Other" and "press Self" into the journal, keeps
// the last collision, and runs an optional reaction.
class ContactProbe : public Component {
  PLAYHOUSE_COMPONENT(ContactProbe)

 public:
  Collision2D last;
  int collisions = 0, triggers = 0, presses = 0;
  bool writeJournal = true;
  std::function<void(ContactProbe&)> react;

  void OnCollisionEnter2D(const Collision2D& c) override {
    last = c;
    ++collisions;
    if (writeJournal) Journal().push_back("collision " + gameObject()->name + "<-" + c.gameObject()->name);
    if (react) react(*this);
  }
  void OnTriggerEnter2D(Collider2D* other) override {
    ++triggers;
    if (writeJournal) Journal().push_back("trigger " + gameObject()->name + "<-" + other->gameObject()->name);
    if (react) react(*this);
  }
  void OnMouseDown() override {
    ++presses;
    if (writeJournal) Journal().push_back("press " + gameObject()->name);
    if (react) react(*this);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  World world;
  PhysicsWorld physics{world};

  PhysicsTest() {
    RegisterPhysicsComponents(world.registry());
    world.SetPhysics(&physics);
    Journal().clear();
  }
  ~PhysicsTest() override { world.SetPhysics(nullptr); }

  GameObject* Object(const std::string& name, Vec2 at, Transform* parent = nullptr) {
    GameObject* go = world.activeScene().CreateGameObject(name, parent);
    go->transform()->SetPosition(at);
    return go;
  }
  BoxCollider2D* Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, Transform* parent = nullptr) {
    auto* box = Object(name, at, parent)->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  CircleCollider2D* Circle(const std::string& name, Vec2 at, float radius = 0.5f) {
    auto* circle = Object(name, at)->AddComponent<CircleCollider2D>();
    circle->radius = radius;
    return circle;
  }
  static Rigidbody2D* Body(Component* on, RigidbodyType2D type) {
    auto* body = on->gameObject()->AddComponent<Rigidbody2D>();
    body->bodyType = type;
    return body;
  }
  static ContactProbe* Probe(Component* on) { return on->gameObject()->AddComponent<ContactProbe>(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0f / 60);
  }
  // Exactly one fixed physics step (0.02 s of game time) and its delivery.
  void Step() { world.Frame(world.time().fixedDeltaTime); }

  static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (const Collider2D* c : colliders) names.push_back(c->gameObject()->name);
    return names;
  }
};

}  // namespace physics_test
