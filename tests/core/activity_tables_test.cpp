// The item mover dispatches taps by type name, so a class and its table entry that disagree by one
// letter compile, load and silently never answer a tap. These tests hold the two tables and the
// registered component types to each other.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "app/game_registry.h"
#include "core/activity.h"
#include "platform/data/component_registry.h"

namespace {

std::set<std::string, std::less<>> StartNames() {
  std::set<std::string, std::less<>> names;
  for (const ActivityStartEntry& entry : kActivityStartOrder) names.emplace(entry.typeName);
  return names;
}

std::set<std::string, std::less<>> StopNames() {
  std::set<std::string, std::less<>> names;
  for (std::string_view name : kActivityStopOrder) names.emplace(name);
  return names;
}

bool IsActivity(const ComponentRegistry& registry, std::string_view name) {
  std::unique_ptr<Component> made = registry.Create(name);
  return dynamic_cast<Activity*>(made.get()) != nullptr;
}

TEST(ActivityTables, StartAndStopTablesNameTheSameTypesEachOnce) {
  EXPECT_EQ(StartNames().size(), std::size(kActivityStartOrder)) << "a name appears twice in the start table";
  EXPECT_EQ(StopNames().size(), std::size(kActivityStopOrder)) << "a name appears twice in the stop table";
  EXPECT_EQ(StartNames(), StopNames());
}

TEST(ActivityTables, EveryNameIsARegisteredActivity) {
  ComponentRegistry registry;
  RegisterGameComponents(registry);
  for (const std::string& name : StartNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(registry.Find(name)) << "no component type of this name: misspelled in the tables?";
    EXPECT_TRUE(IsActivity(registry, name)) << "registered, but not an Activity: the mover would skip it";
  }
}

TEST(ActivityTables, EveryRegisteredActivityIsInBothTables) {
  ComponentRegistry registry;
  RegisterGameComponents(registry);
  const auto start = StartNames();
  const auto stop = StopNames();
  for (const auto& [name, entry] : registry.entries()) {
    if (!IsActivity(registry, name)) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(start.count(name), 1u) << "an Activity the start table does not name: a tap never reaches it";
    EXPECT_EQ(stop.count(name), 1u) << "an Activity the stop table does not name: it never stops";
  }
}

}  // namespace
