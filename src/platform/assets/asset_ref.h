#pragma once
// A field that names an asset file (relative to the assets folder) and holds the loaded asset.
// The path is what scene files store; the loaded value is filled by the asset store at load.

#include <memory>
#include <string>

enum class AssetKind { Sprite, AudioClip, AnimationClip, Texture, Material, Font };

// A loaded asset, known by the file it came from. Each kind is defined by the subsystem that uses
// it (render/sprite.h, audio/audio_clip.h, animation/animation_clip.h, ui/font.h);
// assets/asset_types.h brings them all.
struct AssetBase {
  std::string path;  // relative to the assets folder, '/' separated
  virtual ~AssetBase() = default;
};
struct Sprite;
struct AudioClip;
struct AnimationClip;
struct Texture;
struct Material;
struct Font;

template <class T> struct AssetKindOf;
template <> struct AssetKindOf<Sprite> { static constexpr AssetKind kind = AssetKind::Sprite; };
template <> struct AssetKindOf<AudioClip> { static constexpr AssetKind kind = AssetKind::AudioClip; };
template <> struct AssetKindOf<AnimationClip> { static constexpr AssetKind kind = AssetKind::AnimationClip; };
template <> struct AssetKindOf<Texture> { static constexpr AssetKind kind = AssetKind::Texture; };
template <> struct AssetKindOf<Material> { static constexpr AssetKind kind = AssetKind::Material; };
template <> struct AssetKindOf<Font> { static constexpr AssetKind kind = AssetKind::Font; };

class AssetRefBase {
 public:
  virtual ~AssetRefBase() = default;
  const std::string& path() const { return m_path; }
  bool IsEmpty() const { return m_asset == nullptr; }
  void Assign(std::string path, std::shared_ptr<AssetBase> asset) { m_path = std::move(path); m_asset = std::move(asset); }
  void Clear() { m_path.clear(); m_asset.reset(); }
  const std::shared_ptr<AssetBase>& raw() const { return m_asset; }

 private:
  std::string m_path;
  std::shared_ptr<AssetBase> m_asset;
};

template <class T>
class AssetRef : public AssetRefBase {
 public:
  static constexpr AssetKind kKind = AssetKindOf<T>::kind;
  const T* get() const { return static_cast<const T*>(raw().get()); }
  const T* operator->() const { return get(); }
  explicit operator bool() const { return !IsEmpty(); }
  bool operator==(const AssetRef& o) const { return raw() == o.raw(); }
};
