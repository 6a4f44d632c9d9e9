/*
 * Draws lines on the fixture's canvas and checks them by reading single pixels back at world
 * positions. The drawing tests add objects with AddLine, call Draw, then ask At or Drawn about
 * points just inside or outside the expected shape. Those points follow from half the line's
 * width, so a changed width means working them out again. The other tests read fields back from a
 * loaded scene and count allocations while points move.
 */
#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/data/component_registry.h"
#include "platform/log/log_capture.h"
#include "platform/render/render_fixture.h"
#include "support/allocation_counter.h"

namespace {

// The render fixture (400 × 300 canvas, 30 pixels per unit, black background) with lines.
class LineRendererTest : public RenderFixture {
 protected:
  LineRendererTest() { RegisterLineRendererComponents(world().registry()); }

  // The object is always named "line", and the test of bad indices looks for that name in the log.
  LineRenderer* AddLine(std::initializer_list<Vec3> points, float startWidth, float endWidth, Color start, Color end,
                        Vec3 at = {}) {
    GameObject* go = Make("line", at);
    auto* line = go->AddComponent<LineRenderer>();
    line->positions = points;
    line->startWidth = startWidth;
    line->endWidth = endWidth;
    line->startColor = start;
    line->endColor = end;
    return line;
  }

  // Tells a line from the background by colour alone, so a line tested with it must not be black
  // or nearly so.
  bool Drawn(Vec2 p) { return !Near(At(p), kBlack, 2); }
};

// Alpha is fixed at 255 because a line drawn over the opaque background leaves an opaque pixel.
Rgba8 Bytes(Color c) {
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
  return {b(c.r), b(c.g), b(c.b), 255};
}

TEST_F(LineRendererTest, DrawsItsGradientAlongThePathWithTheWidthOfEachEnd) {
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  LineRenderer* line = AddLine({{-5, 0, 0}, {5, 0, 0}}, 1.0f, 0.4f, red, blue);
  Draw();

  // Colour: the start colour at the first point, the end colour at the last, mixed between.
  struct ColourCase { const char* name; float x; };
  const ColourCase colours[] = {{"near the start", -4.5f}, {"middle", 0}, {"a quarter from the end", 2.5f},
                                {"near the end", 4.5f}};
  for (const ColourCase& c : colours) {
    SCOPED_TRACE(c.name);
    // The line runs from x = -5 to 5, so (x + 5) / 10 is the fraction of the way along: 2.5 gives
    // 0.75.
    const Rgba8 want = Bytes(line->ColorAt((c.x + 5) / 10));
    EXPECT_TRUE(Near(At({c.x, 0}), want, 8)) << At({c.x, 0}) << " want " << want;
  }
  // The loop compares with the renderer's own ColorAt, so these two checks pin the ends
  // independently. A twentieth of the way along, red should still be about 0.95 * 255 = 242.
  EXPECT_GT(At({-4.5f, 0}).r, 230);
  EXPECT_GT(At({4.5f, 0}).b, 230);

  // Width: 1 unit across at the start, 0.4 at the end, narrowing linearly.
  struct WidthCase { const char* name; Vec2 point; bool drawn; };
  // The width at fraction t is 1 - 0.6 * t. At x = 4.5, t is 0.95 and the width 0.43, so half of
  // it, 0.215, lies between the probes at 0.15 and 0.3.
  const WidthCase widths[] = {
      {"start, inside its half-width of 0.49", {-4.5f, 0.42f}, true},
      {"start, below", {-4.5f, -0.42f}, true},
      {"start, outside", {-4.5f, 0.6f}, false},
      {"end, inside its half-width of 0.215", {4.5f, 0.15f}, true},
      {"end, outside", {4.5f, 0.3f}, false},
      {"end, where the start width would still cover", {4.5f, -0.4f}, false},
      {"past the last point", {5.3f, 0}, false},
      {"before the first point", {-5.3f, 0}, false},
  };
  for (const WidthCase& c : widths) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Drawn(c.point), c.drawn) << At(c.point);
  }
}

TEST_F(LineRendererTest, JoinsCornersWithoutAGap) {
  // A peak: the outer corner at (0, 1) lies beyond both segments' own rectangles, so only a join
  // covers it.
  const Color white{1, 1, 1, 1};
  // Both legs slope at 45°, so the mitre reaches 0.3 * sqrt(2), about 0.42, above and below the
  // corner: from 0.58 up to 1.42 at x = 0.
  AddLine({{-3, -2, 0}, {0, 1, 0}, {3, -2, 0}}, 0.6f, 0.6f, white, white);
  // A right angle the other way.
  AddLine({{-4, 3, 0}, {-1, 3, 0}, {-1, 0.5f, 0}}, 0.6f, 0.6f, white, white);
  Draw();
  EXPECT_TRUE(Drawn({0, 1.3f})) << "outer corner of the peak";
  EXPECT_TRUE(Drawn({0, 0.7f})) << "inner side of the peak";
  EXPECT_FALSE(Drawn({0, 1.55f})) << "the mitre ends at its tip, about 1.42";
  // The mitre's tip is at (-0.7, 3.3). This point is past the end of the first leg and above the
  // start of the second, so it is drawn only if the join is there.
  EXPECT_TRUE(Drawn({-0.8f, 3.1f})) << "outer corner of the right angle";
  EXPECT_FALSE(Drawn({-0.6f, 3.4f}));
  EXPECT_TRUE(Drawn({-1, 1.5f})) << "the second leg";
}

TEST_F(LineRendererTest, LocalPointsFollowTheTransformAndWorldPointsIgnoreIt) {
  const Color green{0, 1, 0, 1};
  LineRenderer* local = AddLine({{0, 0, 0}, {2, 0, 0}}, 0.4f, 0.4f, green, green, {2, -3, 0});
  local->useWorldSpace = false;
  local->transform()->localRotation = 90;  // the line now runs up from (2, -3) to (2, -1)
  LineRenderer* world = AddLine({{-4, -3, 0}, {-2, -3, 0}}, 0.4f, 0.4f, green, green, {0, 2, 0});
  world->transform()->localRotation = 45;
  Draw();
  EXPECT_TRUE(Drawn({2, -2}));
  // The line would pass here if the rotation were left out.
  EXPECT_FALSE(Drawn({3, -3}));
  EXPECT_TRUE(Drawn({-3, -3}));
  EXPECT_FALSE(Drawn({-3, -1})) << "a world-space line ignores its object's position";
  EXPECT_EQ(local->WorldPosition(1).y, -1);

  // The box reaches half the width, 0.2, beyond the points in every direction, also past the
  // line's ends: y runs from -3 - 0.2 to -1 + 0.2.
  const Bounds2D box = local->bounds();
  EXPECT_NEAR(box.min.x, 1.8f, 1e-4f);
  EXPECT_NEAR(box.max.x, 2.2f, 1e-4f);
  EXPECT_NEAR(box.min.y, -3.2f, 1e-4f);
  EXPECT_NEAR(box.max.y, -0.8f, 1e-4f);
}

TEST_F(LineRendererTest, PositionsAreSetByIndexAndABadIndexChangesNothing) {
  const Color white{1, 1, 1, 1};
  LineRenderer* line = AddLine({}, 0.3f, 0.3f, white, white, {1, 1, 0});
  EXPECT_EQ(line->bounds(), (Bounds2D{{1, 1}, {1, 1}})) << "no points: an empty box at the object";
  Draw();  // nothing to draw is fine
  // Points added by growing the count start at zero.
  line->SetPositionCount(3);
  ASSERT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(2), Vec3(0, 0, 0));
  line->SetPosition(0, {-2, 0, 0});
  line->SetPosition(1, {0, 0, 0});
  line->SetPosition(2, {0, -2, 0});
  // Index 3 is one past the last point. It must come before -1, because only the first bad index
  // is logged and the check below expects that one.
  line->SetPosition(3, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line->GetPosition(1), Vec3(0, 0, 0));
  // Reading a bad index gives a zero vector, not the nearest point.
  EXPECT_EQ(line->GetPosition(3), Vec3(0, 0, 0));
  EXPECT_EQ(line->GetPosition(-1), Vec3(0, 0, 0));
  EXPECT_TRUE(test.log().ConsumeContaining("LineRenderer on line: no point 3"));
  EXPECT_FALSE(test.log().Contains("no point -1")) << "one line per renderer";
  Draw();
  EXPECT_TRUE(Drawn({-1, 0}));
  EXPECT_TRUE(Drawn({0, -1}));
  // A negative count empties the line.
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LineRendererTest, TheMaterialTintsTheGradientAndAlphaBlends) {
  LineRenderer* line = AddLine({{-3, 0, 0}, {3, 0, 0}}, 1, 1, {1, 1, 1, 1}, {1, 1, 1, 1});
  auto material = std::make_shared<Material>();
  material->color = {0, 1, 0, 0.5f};
  line->material.Assign("materials/thread.json", material);
  Draw();
  // The material's colour multiplies the white gradient, giving green at half alpha. Over black
  // that is 0.5 * 255, rounded to 128, and the pixel stays opaque.
  EXPECT_TRUE(Near(At({0, 0}), {0, 128, 0, 255}, 3)) << At({0, 0});
  line->material.Clear();
  Draw();
  EXPECT_TRUE(Near(At({0, 0}), {255, 255, 255, 255})) << "without a material the gradient alone";
}

TEST_F(LineRendererTest, LoadsFromASceneFile) {
  ASSERT_TRUE(test.LoadSceneJson(R"({ "name": "threads", "objects": [{ "name": "Thread", "position": [1, 0],
      "components": [{ "type": "LineRenderer", "sortingLayerName": "Drag_Layer", "useWorldSpace": false,
                       "positions": [[0, 0, 0], [1, 2]], "startWidth": 0.2, "endWidth": 0.05,
                       "startColor": [1, 0, 0], "endColor": "#0000ff" }] }] })",
                                 "threads"));
  GameObject* go = test.Find("Thread");
  ASSERT_NE(go, nullptr);
  auto* line = go->GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->positionCount(), 2);
  // The second point has only two numbers in the scene, so its z is 0. In local space the object's
  // position (1, 0) is then added, which gives (2, 2, 0).
  EXPECT_EQ(line->GetPosition(1), Vec3(1, 2, 0));
  EXPECT_EQ(line->WorldPosition(1), Vec3(2, 2, 0));
  EXPECT_FALSE(line->useWorldSpace);
  EXPECT_FLOAT_EQ(line->endWidth, 0.05f);
  EXPECT_EQ(line->endColor, (Color{0, 0, 1, 1}));
  EXPECT_EQ(line->sortingLayerName, "Drag_Layer");
}

TEST_F(LineRendererTest, RedrawingAndMovingPointsAllocatesNothing) {
  const Color white{1, 1, 1, 1};
  LineRenderer* line = AddLine({{-4, 0, 0}, {-2, 1, 0}, {0, 0, 0}, {2, 1, 0}, {4, 0, 0}}, 0.2f, 0.5f, white, white);
  // Draws before counting starts, so that whatever is allocated for the first frames is not
  // counted.
  Draw();
  Draw();
  CountAllocations counter;
  for (int frame = 0; frame < 10; ++frame) {
    // Odd points rise by 0.1 each frame while even ones stay at y = 0, so the shape changes but
    // the number of points does not.
    for (int i = 0; i < line->positionCount(); ++i) line->SetPosition(i, {-4.0f + 2 * i, 0.1f * frame * (i % 2), 0});
    Draw();
  }
  EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
