/*
 * Checks the commands of a script that depend on component types, classes or assets, before it
 * runs. Field and state lines yield a prepared expectation stored under the command's own index,
 * while sound lines are only read for their errors.
 */
#include "platform/script/script_check.h"

#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/scene/field_value_reader.h"

std::vector<std::string> PrepareScript(const Script& script, const ComponentRegistry& registry, AssetStore& assets,
                                       PreparedScript& out) {
  std::vector<std::string> errors;
  out.fields.clear();
  // Sized up front so that fields[i] belongs to commands[i]; entries that are not filled stay
  // null.
  out.fields.resize(script.commands.size());
  for (size_t i = 0; i < script.commands.size(); ++i) {
    const ScriptCommand& c = script.commands[i];
    switch (c.kind) {
      case ScriptCommandKind::ExpectField:
      case ScriptCommandKind::ExpectState:
        // Null on failure, with the reason in `errors`, and the loop goes on to collect later
        // problems.
        out.fields[i] = FieldExpectation::Prepare(c, script.fileName, registry, assets, errors);
        break;
      case ScriptCommandKind::ExpectSound: {
        // Read as a scene file's clip field is, so a misspelled clip reads the same there and here.
        const std::string at = script.fileName + ":" + std::to_string(c.line);
        AssetRef<AudioClip> clip;
        std::vector<FieldValueReader::PendingRef> none;
        FieldValueReader reader(assets, errors, none);
        reader.SetSource(&at, 0);
        // The clip reference is dropped afterwards; only the lines the reader adds to `errors`
        // matter.
        reader.Read(MakeFieldRef(clip), nlohmann::json(c.name), "expect-sound " + c.name);
        break;
      }
      default: break;
    }
  }
  return errors;
}
