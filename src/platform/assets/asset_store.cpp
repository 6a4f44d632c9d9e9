/*
 * Turns an assets-relative path into a shared asset. Load asks the cache first, then checks the
 * path's text, then the file on disk, and only then runs the kind's loader or makes a placeholder.
 * Cache and callers share ownership of one object, so dropping a cache entry leaves assets that
 * are still held elsewhere alive.
 */
#include "platform/assets/asset_store.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <string_view>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_types.h"

namespace {

// `suffix` must be lower case, since only `s` is lowered: "A.PNG" fits ".png", but nothing would
// fit ".PNG".
bool EndsWithNoCase(const std::string& s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  const size_t start = s.size() - suffix.size();
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[start + i])) != suffix[i]) return false;
  return true;
}

std::shared_ptr<AssetBase> MakePlaceholder(AssetKind kind) {
  switch (kind) {
    case AssetKind::Sprite: return std::make_shared<Sprite>();
    case AssetKind::AudioClip: return std::make_shared<AudioClip>();
    case AssetKind::AnimationClip: return std::make_shared<AnimationClip>();
    case AssetKind::Texture: return std::make_shared<Texture>();
    case AssetKind::Material: return std::make_shared<Material>();
    case AssetKind::Font: return std::make_shared<Font>();
  }
  return nullptr;
}

}  // namespace

AssetStore::AssetStore(std::string assetsDir) : m_assetsDir(std::move(assetsDir)) {
  while (m_assetsDir.size() > 1 && m_assetsDir.back() == '/') m_assetsDir.pop_back();
}

std::string AssetStore::FullPath(const std::string& path) const {
  // Without an assets folder the path is used as it stands, so it resolves against the working
  // directory.
  if (m_assetsDir.empty()) return path;
  return m_assetsDir + "/" + path;
}

std::string AssetStore::CheckRelativePath(const std::string& path) {
  if (path.empty()) return "the path is empty";
  if (path.find('\\') != std::string::npos) return "paths use '/' between folders, not '\\'";
  // The second test catches drive letters, as in "C:/x.png" and also "C:x.png".
  if (path.front() == '/' || (path.size() > 1 && path[1] == ':')) return "the path must be relative to the assets folder";
  size_t start = 0;
  // `<=` gives a trailing slash one more turn: for "a/" the second turn starts at 2, the size,
  // finds an empty part and refuses it. For "a" the start moves to 2, past the size of 1, and the
  // loop ends.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view part(path.data() + start, end - start);
    if (part.empty()) return "the path has an empty folder name";
    // Only a whole part counts, so a name such as "a..b.png" passes.
    if (part == "..") return "the path climbs out of the assets folder";
    start = end + 1;
  }
  return {};
}

std::string AssetStore::CheckFile(const std::string& path) const {
  const std::string full = FullPath(path);
  if (std::string why = AssetFile::Refusal(full); !why.empty()) return full + " is " + why;
  if (m_assetsDir.empty()) return {};
  namespace fs = std::filesystem;
  std::error_code ec;
  // Both sides are resolved through their links before they are compared, so an assets folder that
  // is itself reached by a link still matches its own files.
  const fs::path file = fs::canonical(full, ec);
  if (ec) return {};  // not on the file system, or missing: found (or not) as before
  const fs::path folder = fs::canonical(m_assetsDir, ec);
  if (ec) return {};
  // The closing slash keeps a sibling out: "/data/assets2/x.png" begins with "/data/assets" but
  // not with "/data/assets/".
  const std::string inside = folder.string() + "/";
  if (file.string().compare(0, inside.size(), inside) != 0) return full + " leads out of the assets folder (to " + file.string() + ")";
  return {};
}

bool AssetStore::ExtensionFits(AssetKind kind, const std::string& path) {
  switch (kind) {
    case AssetKind::Sprite:
    case AssetKind::Texture: return EndsWithNoCase(path, ".svg") || EndsWithNoCase(path, ".png");
    case AssetKind::AudioClip: return EndsWithNoCase(path, ".wav") || EndsWithNoCase(path, ".ogg");
    case AssetKind::AnimationClip:  // ".anim.json" ends with ".json" too
    case AssetKind::Material: return EndsWithNoCase(path, ".json");
    case AssetKind::Font: return EndsWithNoCase(path, ".ttf") || EndsWithNoCase(path, ".otf");
  }
  return false;
}

const char* AssetStore::KindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Sprite: return "sprite";
    case AssetKind::AudioClip: return "audio clip";
    case AssetKind::AnimationClip: return "animation clip";
    case AssetKind::Texture: return "texture";
    case AssetKind::Material: return "material";
    case AssetKind::Font: return "font";
  }
  return "asset";
}

const char* AssetStore::KindExtensions(AssetKind kind) {
  switch (kind) {
    case AssetKind::Sprite:
    case AssetKind::Texture: return ".svg or .png";
    case AssetKind::AudioClip: return ".wav or .ogg";
    case AssetKind::AnimationClip: return ".anim.json or .json";
    case AssetKind::Material: return ".json";
    case AssetKind::Font: return ".ttf or .otf";
  }
  return "";
}

std::shared_ptr<AssetBase> AssetStore::Load(AssetKind kind, const std::string& path, std::string* error) {
  auto fail = [error](std::string why) -> std::shared_ptr<AssetBase> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  // The kind is part of the key because one .png can be loaded both as a sprite and as a texture,
  // which are different classes. The path counts as spelled: "a/./b.png" passes the checks and
  // gets its own entry beside "a/b.png".
  auto key = std::make_pair(kind, path);
  if (auto it = m_cache.find(key); it != m_cache.end()) return it->second;

  if (std::string why = CheckRelativePath(path); !why.empty()) return fail(std::move(why));
  if (!ExtensionFits(kind, path))
    return fail(std::string(KindName(kind)) + " files end in " + KindExtensions(kind));
  const std::string full = FullPath(path);
  if (std::string why = CheckFile(path); !why.empty()) return fail(std::move(why));
  if (!AssetFile::Exists(full)) return fail("no file at " + full);

  std::shared_ptr<AssetBase> asset;
  // An empty function set as a loader counts as none, so that kind gets placeholders again instead
  // of a failing call.
  if (auto it = m_loaders.find(kind); it != m_loaders.end() && it->second) {
    std::string why;
    asset = it->second(full, path, &why);
    // The loader's own reason goes first; the general one stands in only when it gave none.
    if (!asset) return fail(why.empty() ? "the file could not be decoded: " + full : why);
  } else {
    asset = MakePlaceholder(kind);
  }
  // Set here for loaded assets and placeholders alike, so it replaces any path the loader stored.
  asset->path = path;
  m_cache.emplace(std::move(key), asset);
  return asset;
}

void AssetStore::SetLoader(AssetKind kind, Loader loader) {
  m_loaders[kind] = std::move(loader);
  // erase returns the next entry, so the iterator moves on by itself only when the entry is kept.
  for (auto it = m_cache.begin(); it != m_cache.end();) {
    if (it->first.first == kind)
      it = m_cache.erase(it);
    else
      ++it;
  }
}
