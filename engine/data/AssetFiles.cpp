#include "engine/data/AssetFiles.h"

#include <fstream>
#include <sstream>

namespace eng {

namespace {

AssetFileReader& customReader() {
    static AssetFileReader reader;
    return reader;
}

std::optional<std::string> readFromDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace

std::optional<std::string> readAssetFile(const std::string& path) {
    if (const AssetFileReader& r = customReader()) return r(path);
    return readFromDisk(path);
}

void setAssetFileReader(AssetFileReader reader) {
    customReader() = std::move(reader);
}

std::string joinAssetPath(std::string_view folder, std::string_view relative) {
    if (folder.empty() || (!relative.empty() && relative.front() == '/'))
        return std::string(relative);
    std::string out(folder);
    if (out.back() != '/') out += '/';
    return out + std::string(relative);
}

std::string assetFolderOf(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

}  // namespace eng
