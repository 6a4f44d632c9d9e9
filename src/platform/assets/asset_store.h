#pragma once
// Finds and loads asset files under the assets folder, cached by (kind, path). Until a subsystem
// registers a real decoder for a kind (SetLoader), a load only checks that the file exists with an
// extension that fits the kind and hands back an empty asset of the kind's class with its path.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/assets/asset_ref.h"
#include "platform/assets/asset_types.h"

class AssetStore {
 public:
  // fullPath: where to read the file; path: the assets-relative path to store in the asset.
  using Loader =
      std::function<std::shared_ptr<AssetBase>(const std::string& fullPath, const std::string& path, std::string* error)>;

  explicit AssetStore(std::string assetsDir);
  const std::string& assetsDir() const { return m_assetsDir; }

  // `path` is relative to the assets folder, '/' separated. Null with a reason in `error` (one
  // clause, e.g. "no file at /x/y.png") when the path is unusable, the file is missing, or the
  // decoder fails. Failures are not cached: a file added later (hot reload) is found.
  std::shared_ptr<AssetBase> Load(AssetKind kind, const std::string& path, std::string* error);
  template <class T>
  std::shared_ptr<const T> Load(const std::string& path, std::string* error) {
    return std::dynamic_pointer_cast<const T>(Load(AssetKindOf<T>::kind, path, error));
  }

  // Replaces the decoder of one kind; cached assets of that kind are dropped.
  void SetLoader(AssetKind kind, Loader loader);
  void ClearCache() { m_cache.clear(); }

  // <assetsDir>/<path>.
  std::string FullPath(const std::string& path) const;
  // Empty when `path` is a usable assets-relative path, else why not: absolute paths, ".." parts,
  // backslashes and empty parts are refused so no content reaches outside the assets folder.
  static std::string CheckRelativePath(const std::string& path);
  // Why the file at an assets-relative path is not read, or empty: what AssetFile refuses, and a
  // link that leads out of the assets folder.
  std::string CheckFile(const std::string& path) const;
  // The path ends with an extension of the kind (case-insensitive).
  static bool ExtensionFits(AssetKind kind, const std::string& path);
  static const char* KindName(AssetKind kind);        // "sprite", "audio clip", ...
  static const char* KindExtensions(AssetKind kind);  // ".svg or .png", ...

 private:
  std::string m_assetsDir;
  std::map<AssetKind, Loader> m_loaders;
  std::map<std::pair<AssetKind, std::string>, std::shared_ptr<AssetBase>> m_cache;
};
