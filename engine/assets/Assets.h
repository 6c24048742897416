// Assets: pictures, sounds and other data that scenes name. They belong to the engine's asset
// store and live as long as the Engine, so components hold plain `const Sprite*` to them.
//
// An asset's name may carry a folder ("Icons/star"); a resource folder is every asset of one
// kind whose name starts with that folder, in name order.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Asset {
  public:
    virtual ~Asset() = default;
    std::string name;
};

// A rectangle of a texture, drawn with its pivot at the object's origin.
class Sprite : public Asset {
  public:
    static constexpr const char* kKind = "sprite";
    std::string texture;  // the picture's file, relative to the asset root
    float x = 0, y = 0;   // rectangle in the texture, pixels from the lower-left corner
    float width = 0, height = 0;
    Vec2 pivot{0.5f, 0.5f};  // normalised within the rectangle
    float pixelsPerUnit = 100;
    // Sliced drawing keeps these margins (pixels: left, bottom, right, top) unscaled.
    float border[4] = {0, 0, 0, 0};

    // Size in world units at scale 1.
    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    // Local box of the picture around the pivot, in world units.
    Bounds localBounds() const;
};

class AudioClip : public Asset {
  public:
    static constexpr const char* kKind = "audio";
    std::string file;
    float length = 0;  // seconds
};

class AssetStore {
  public:
    // Adds or replaces the asset of this kind and name; returns the stored one. A replaced
    // asset stays alive (pointers to it stay valid) until the store goes.
    template <typename T>
    T& add(std::unique_ptr<T> asset) {
        T& ref = *asset;
        auto& slot = byKind_[T::kKind][asset->name];
        if (slot) retired_.push_back(std::move(slot));
        slot = std::move(asset);
        return ref;
    }
    template <typename T>
    const T* find(std::string_view name) const {
        return dynamic_cast<const T*>(find(T::kKind, name));
    }
    const Asset* find(std::string_view kind, std::string_view name) const;
    // All assets of a kind under "folder/", in name order.
    std::vector<const Asset*> folder(std::string_view kind, std::string_view folder) const;
    template <typename T>
    std::vector<const T*> folder(std::string_view path) const {
        std::vector<const T*> out;
        for (const Asset* a : folder(T::kKind, path)) out.push_back(static_cast<const T*>(a));
        return out;
    }
    size_t count(std::string_view kind) const;

  private:
    std::map<std::string, std::map<std::string, std::unique_ptr<Asset>, std::less<>>, std::less<>>
        byKind_;
    std::vector<std::unique_ptr<Asset>> retired_;
};

}  // namespace eng
