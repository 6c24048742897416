#include "engine/assets/Assets.h"

namespace eng {

Bounds Sprite::localBounds() const {
    Vec2 size = worldSize();
    Vec3 lo{-pivot.x * size.x, -pivot.y * size.y, 0};
    return Bounds::fromMinMax(lo, lo + Vec3{size.x, size.y, 0});
}

const Asset* AssetStore::find(std::string_view kind, std::string_view name) const {
    auto k = byKind_.find(kind);
    if (k == byKind_.end()) return nullptr;
    auto a = k->second.find(name);
    return a == k->second.end() ? nullptr : a->second.get();
}

std::vector<const Asset*> AssetStore::folder(std::string_view kind, std::string_view path) const {
    std::vector<const Asset*> out;
    auto k = byKind_.find(kind);
    if (k == byKind_.end()) return out;
    std::string prefix(path);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (auto it = k->second.lower_bound(prefix); it != k->second.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->second.get());
    }
    return out;
}

size_t AssetStore::count(std::string_view kind) const {
    auto k = byKind_.find(kind);
    return k == byKind_.end() ? 0 : k->second.size();
}

}  // namespace eng
