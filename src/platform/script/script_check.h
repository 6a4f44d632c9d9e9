#pragma once
// What a parsed script asks of the world it is to run in, checked before its first command: the
// component types, classes, fields and values of its `expect PATH#Type FIELD` and `expect-state`
// lines, and the clips of its `expect-sound` lines. The runner checks every script it starts; the
// content checker checks the shipped ones.

#include <memory>
#include <string>
#include <vector>

#include "platform/script/field_expectation.h"
#include "platform/script/script.h"

class AssetStore;
class ComponentRegistry;

struct PreparedScript {
  // One per command, in order: the prepared check of a field line, null for every other command.
  std::vector<std::unique_ptr<FieldExpectation>> fields;
};

// Every problem, one line each ("FILE:LINE: ..."), in line order; empty when the script fits.
std::vector<std::string> PrepareScript(const Script& script, const ComponentRegistry& registry, AssetStore& assets,
                                       PreparedScript& out);
