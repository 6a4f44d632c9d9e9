// Objects on threads in a small room (tests/data/props/thread/room.json), driven by the finger
// through the input hub: the rectangle a carried object is held in, where a drop takes it, and the
// thread drawn from its fixed point to the object.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "core/item_mover.h"
#include "core/placing_object_data.h"
#include "platform/log/log_capture.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "props/attacher_objects.h"
#include "props/thread_renderer.h"
#include "support/allocation_counter.h"
#include "support/game_run.h"

namespace {

constexpr float kNear = 0.03f;  // world units: the finger lands on whole pixels
constexpr float kExact = 1e-4f;
constexpr const char* kAreaLine = "Attacher Object is dragged inside an area ";

TestWorldOptions Options() {
  TestWorldOptions o;
  o.registerComponents = &RegisterGameComponents;
  o.assetsDir = PLAYHOUSE_TEST_DATA "/props/thread";
  return o;
}

// The placed events of an area, as the point's name.
struct PlacedLog {
  void Listen(PlacingObjectData* area) { area->OnObjectPlaced.Add(this, &PlacedLog::Placed); }
  void Placed(Transform* point) { events.push_back(point ? point->gameObject()->name : "?"); }
  std::vector<std::string> events;
};

// The lines saying a listed area was offered the drop.
int AreaLines(const LogCapture& log) {
  return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                        [](const LogLine& l) { return l.text.rfind(kAreaLine, 0) == 0; }));
}

// Degrees from `want` to `angle`, the short way round.
float AngleOff(float angle, float want) { return std::fabs(std::remainder(angle - want, 360.0f)); }

class ThreadAttacherTest : public ::testing::Test {
 protected:
  ThreadAttacherTest() {
    StartNewRun();
    loaded = tw.LoadScene("room.json");
    EXPECT_TRUE(loaded) << tw.loadErrors();
    if (!loaded) return;
    balloon = tw.Find("Home/Balloon");
    kite = tw.Find("Kite");
    tw.StepFrames(2);
  }

  AttacherObjects* Attacher(GameObject* o) { return o->GetComponent<AttacherObjects>(); }
  LineRenderer* LineOf(GameObject* o) {
    GameObject* thread = Attacher(o)->thread.Get();
    return thread ? thread->GetComponent<LineRenderer>() : nullptr;
  }
  Vec3 At(GameObject* o) { return o->transform()->position(); }
  Vec3 KnotAt() { return balloon->transform()->Find("Knot")->position(); }
  std::string ParentName(GameObject* o) {
    const Transform* p = o->transform()->parent();
    return p ? p->gameObject()->name : "";
  }

  TestWorld tw{Options()};
  bool loaded = false;
  GameObject* balloon = nullptr;
  GameObject* kite = nullptr;
};

TEST_F(ThreadAttacherTest, TheThreadIsACopyOfTheTemplatePinnedAtItsPointWithTheObjectsColourAndWidth) {
  ASSERT_TRUE(loaded);
  GameObject* copy = Attacher(balloon)->thread.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, tw.Find("ThreadTemplate"));
  EXPECT_NE(copy, Attacher(kite)->thread.Get()) << "each object has a thread of its own";
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->tag, "Thread");
  EXPECT_EQ(Attacher(balloon)->threadUsing.Get(), copy->GetComponent<ThreadRenderer>());

  LineRenderer* line = LineOf(balloon);
  ASSERT_NE(line, nullptr);
  // The template's four points: as many vertices, the first at the hook, the middle ones where
  // the template has them, the last at the knot. The colour is drawn opaque whatever its alpha.
  ASSERT_EQ(line->positionCount(), 4);
  EXPECT_LT(Vec3::Distance(line->GetPosition(0), Vec3(0, 4, 0)), kExact);
  EXPECT_LT(Vec3::Distance(line->GetPosition(1), Vec3(0, -1, 0)), kExact);
  EXPECT_LT(Vec3::Distance(line->GetPosition(2), Vec3(0, -2, 0)), kExact);
  EXPECT_LT(Vec3::Distance(line->GetPosition(3), Vec3(0, 0.75f, 0)), kExact);
  EXPECT_EQ(line->startColor, (Color{0.9f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(line->endColor, (Color{0.9f, 0.2f, 0.3f, 1}));
  EXPECT_FLOAT_EQ(line->startWidth, 0.05f);
  EXPECT_FLOAT_EQ(line->endWidth, 0.05f);
  EXPECT_LT(Vec3::Distance(LineOf(kite)->GetPosition(0), Vec3(-3, 4, 0)), kExact);
  EXPECT_FLOAT_EQ(LineOf(kite)->startWidth, 0.08f);
  // The template itself is left as it was.
  EXPECT_EQ(tw.Find("ThreadTemplate")->GetComponent<LineRenderer>()->positionCount(), 0);
}

TEST_F(ThreadAttacherTest, TheLastVertexFollowsTheObjectEveryFrameOfADragAndOfItsWayHome) {
  ASSERT_TRUE(loaded);
  LineRenderer* line = LineOf(balloon);
  ASSERT_NE(line, nullptr);
  auto expectFollowing = [&](const char* when) {
    SCOPED_TRACE(when);
    ASSERT_EQ(line->positionCount(), 4);
    EXPECT_LT(Vec3::Distance(line->GetPosition(3), KnotAt()), kExact);
    EXPECT_LT(Vec3::Distance(line->GetPosition(0), Vec3(0, 4, 0)), kExact) << "the first point stays pinned";
  };
  tw.FingerDown(WorldPoint{0, 1});
  tw.StepFrames(1);
  ASSERT_EQ(ItemMover::selectedItem.Get(), balloon);
  const WorldPoint path[] = {{1, 0.5f}, {2.5f, -1}, {-3, 1.5f}, {-3.5f, -2.5f}, {0.5f, -2}};
  for (const WorldPoint& p : path) {
    tw.FingerMoveTo(p);
    tw.StepFrames(1);
    expectFollowing("dragged");
  }
  tw.FingerUp();
  for (int frame = 0; frame < 30; ++frame) {
    tw.StepFrames(1);
    expectFollowing("let go and going home");
  }
  EXPECT_EQ(ParentName(balloon), "Home");
  EXPECT_LT(Vec3::Distance(At(balloon), Vec3(0, 1, 0)), kExact);
}

TEST_F(ThreadAttacherTest, ACarriedObjectNeverLeavesItsRectangleAndStaysAtZeroDepth) {
  ASSERT_TRUE(loaded);
  tw.FingerDown(WorldPoint{0, 1});
  tw.StepFrames(1);
  ASSERT_EQ(ItemMover::selectedItem.Get(), balloon);
  struct Case {
    WorldPoint finger;
    float x, y;  // where the balloon is held (its rectangle: x −4..4, y −3..2)
  };
  const Case cases[] = {
      {{8, 4.5f}, 4, 2},        // beyond the top right corner
      {{-8, -4.8f}, -4, -3},    // beyond the bottom left corner
      {{1.5f, 4.5f}, 1.5f, 2},  // above: only y is held
      {{-6, -1}, -4, -1},       // to the left: only x is held
      {{1, -1}, 1, -1},         // inside: it follows the finger
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "finger at " << c.finger.x << ", " << c.finger.y);
    tw.FingerMoveTo(c.finger);
    tw.StepFrames(1);
    const Vec3 p = At(balloon);
    EXPECT_NEAR(p.x, c.x, kNear);
    EXPECT_NEAR(p.y, c.y, kNear);
    EXPECT_EQ(p.z, 0);
  }
  // Whatever the finger does: a sweep round and far outside, seen every frame.
  for (int i = 0; i < 72; ++i) {
    const float a = static_cast<float>(i) * 10 * kDegToRad;
    tw.FingerMoveTo(WorldPoint{7 * std::cos(a), 4.8f * std::sin(a)});
    tw.StepFrames(1);
    const Vec3 p = At(balloon);
    ASSERT_GE(p.x, -4 - kExact);
    ASSERT_LE(p.x, 4 + kExact);
    ASSERT_GE(p.y, -3 - kExact);
    ASSERT_LE(p.y, 2 + kExact);
    ASSERT_EQ(p.z, 0);
  }
  tw.FingerUp();
  tw.StepSeconds(0.5f);
}

// Each case in a room of its own, opened as the fixture opens it.
TEST(ThreadAttacherDropTest, ADropIsTakenByAListedAreaOrSendsTheObjectHome) {
  struct Case {
    const char* name;
    Vec2 to;
    const char* parent;  // where it ends
    Vec3 at;             // its world position then
    int order;           // its sprite's order, on "Default_Layer"
    int areaLines;       // listed areas it was offered to
    float angle;         // its world angle then
  };
  const Case cases[] = {
      // FullBasket's only point is taken: passed over for the overlapping Basket's nearer point.
      {"a full listed area is passed over for a second listed one", {2.1f, -1}, "P0", {1.9f, -0.8f, 0}, 30, 2, -160},
      {"a listed area without points keeps it where let go", {-2, -2}, "Pocket", {-2, -2, 0}, 40, 1, 0},
      {"an area not listed sends it home", {3, 1.5f}, "Home", {0, 1, 0}, 5, 0, 0},
      {"nothing under it sends it home", {0.5f, -2.5f}, "Home", {0, 1, 0}, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartNewRun();
    TestWorld world(Options());
    ASSERT_TRUE(world.LoadScene("room.json")) << world.loadErrors();
    GameObject* b = world.Find("Home/Balloon");
    PlacedLog placed;
    placed.Listen(world.Find("Basket")->GetComponent<PlacingObjectData>());
    world.StepFrames(2);

    world.Drag(WorldPoint{0, 1}, WorldPoint{c.to.x, c.to.y}, 0.3f);
    world.StepSeconds(0.5f);  // the release, then a move into a point or home (0.25 s)

    const Transform* t = b->transform();
    ASSERT_NE(t->parent(), nullptr);
    EXPECT_EQ(t->parent()->gameObject()->name, c.parent);
    EXPECT_LT(Vec3::Distance(t->position(), c.at), kNear);
    EXPECT_LT(AngleOff(t->rotation(), c.angle), 0.01f) << t->rotation();
    EXPECT_EQ(t->localScale, (Vec3{1, 1, 1})) << "its own size, not the drag's";
    const SpriteRenderer* sprite = b->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->sortingOrder, c.order);
    EXPECT_EQ(sprite->sortingLayerName, "Default_Layer");
    EXPECT_EQ(AreaLines(world.log()), c.areaLines);
    EXPECT_EQ(placed.events, std::vector<std::string>(c.parent == std::string("P0") ? 1 : 0, "P0"));
  }
}

TEST_F(ThreadAttacherTest, MovingIntoAPointItTurnsAndArrivesTogetherInAQuarterSecond) {
  ASSERT_TRUE(loaded);
  PlacedLog placed;
  placed.Listen(tw.Find("Basket")->GetComponent<PlacingObjectData>());
  tw.Drag(WorldPoint{0, 1}, WorldPoint{2.1f, -1}, 0.3f);
  tw.StepSeconds(0.05f + 0.05f);  // the release, then a fifth of the move
  const Transform* t = balloon->transform();
  EXPECT_GT(AngleOff(t->rotation(), -160), 20) << "still turning";
  EXPECT_GT(Vec3::Distance(t->position(), Vec3(1.9f, -0.8f, 0)), 0.05f) << "still moving";
  EXPECT_TRUE(placed.events.empty());
  tw.StepSeconds(0.2f);
  EXPECT_LT(AngleOff(t->rotation(), -160), 0.01f);
  EXPECT_LT(Vec3::Distance(t->position(), Vec3(1.9f, -0.8f, 0)), kExact);
  EXPECT_EQ(placed.events, std::vector<std::string>{"P0"});
}

TEST_F(ThreadAttacherTest, EveryThreadIsOnTheDragLayerWhileOneIsPressedAndBackWhenItIsHome) {
  ASSERT_TRUE(loaded);
  LineRenderer* mine = LineOf(balloon);
  LineRenderer* other = LineOf(kite);
  ASSERT_TRUE(mine && other);
  EXPECT_EQ(mine->sortingLayerName, "Default_Layer");
  EXPECT_EQ(other->sortingLayerName, "Default_Layer");

  tw.FingerDown(WorldPoint{0, 1});
  tw.StepFrames(1);
  EXPECT_EQ(mine->sortingLayerName, "Drag_Layer");
  EXPECT_EQ(other->sortingLayerName, "Drag_Layer") << "the press lifts every thread, not only its own";
  EXPECT_EQ(balloon->GetComponent<SpriteRenderer>()->sortingLayerName, "Drag_Layer");
  EXPECT_EQ(tw.Find("ThreadTemplate")->GetComponent<LineRenderer>()->sortingLayerName, "Default_Layer");

  tw.FingerMoveTo(WorldPoint{3, 1.5f});  // over the shelf, which it does not go into
  tw.StepFrames(5);
  tw.FingerUp();
  tw.StepSeconds(0.05f + 0.15f);  // released, on its way home
  EXPECT_EQ(ParentName(balloon), "Home");
  EXPECT_EQ(mine->sortingLayerName, "Drag_Layer");
  EXPECT_EQ(other->sortingLayerName, "Drag_Layer");
  tw.StepSeconds(0.15f);  // home
  EXPECT_LT(Vec3::Distance(At(balloon), Vec3(0, 1, 0)), kExact);
  EXPECT_EQ(mine->sortingLayerName, "Default_Layer");
  EXPECT_EQ(other->sortingLayerName, "Default_Layer");
}

TEST_F(ThreadAttacherTest, ActiveAgainItHasANewThreadAndTheOldOneIsGone) {
  ASSERT_TRUE(loaded);
  Ref<GameObject> first = Attacher(balloon)->thread;
  ASSERT_TRUE(first);
  GameObject* home = tw.Find("Home");
  home->SetActive(false);
  tw.StepFrames(1);
  EXPECT_FALSE(first->activeInHierarchy()) << "hidden with its object";
  home->SetActive(true);
  tw.StepFrames(2);
  GameObject* second = Attacher(balloon)->thread.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first) << "the old copy is destroyed";
  std::vector<GameObject*> threads;
  GameObject::FindGameObjectsWithTag("Thread", threads);
  EXPECT_EQ(threads.size(), 2u);
  LineRenderer* line = second->GetComponent<LineRenderer>();
  ASSERT_EQ(line->positionCount(), 4);
  EXPECT_LT(Vec3::Distance(line->GetPosition(0), Vec3(0, 4, 0)), kExact);
  EXPECT_LT(Vec3::Distance(line->GetPosition(3), KnotAt()), kExact);
}

}  // namespace

namespace {

TEST_F(ThreadAttacherTest, FollowingADragAllocatesNothingOnceWarm) {
  ASSERT_TRUE(loaded);
  tw.FingerDown(WorldPoint{0, 1});
  tw.StepFrames(1);
  ASSERT_EQ(ItemMover::selectedItem.Get(), balloon);
  tw.FingerMoveTo(WorldPoint{0.5f, 0.5f});
  tw.StepFrames(2);
  size_t allocations = 0;
  {
    CountAllocations count;
    for (int i = 0; i < 30; ++i) {
      tw.FingerMoveTo(WorldPoint{0.5f - 0.1f * static_cast<float>(i), 0.5f - 0.05f * static_cast<float>(i)});
      tw.StepFrames(1);
    }
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_LT(Vec3::Distance(LineOf(balloon)->GetPosition(3), KnotAt()), kExact);
}

}  // namespace
