/*
 * Makes each .txt resource loadable as an asset that holds the file's whole text. The file-scope
 * registrar carries both the type and its loader, and the loader builds its result through
 * FromText.
 */
#include "engine/core/TextAsset.h"

#include <filesystem>

#include "engine/core/FileText.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

const Registrar registrar([] {
    Class<TextAsset, Object>("TextAsset");
    Resources::RegisterLoader(
        ".txt", &TypeOf<TextAsset>(),
        [](const std::string& path, const std::string& name) -> std::unique_ptr<Object> {
            std::string text, error;
            // A failed read is logged and yields null, not an empty asset.
            if (!ReadFileText(path, text, error)) {
                Log::Error("{}", error);
                return nullptr;
            }
            // Named like the file ("Enemies/EnemyNames" -> "EnemyNames").
            return TextAsset::FromText(std::filesystem::path(name).filename().string(), std::move(text));
        });
});

}  // namespace

TextAsset::TextAsset() { detail::SetObjectType(this, &TypeOf<TextAsset>()); }

// Both strings are taken by value and moved, so a long text is not copied again.
std::unique_ptr<TextAsset> TextAsset::FromText(std::string name, std::string text) {
    auto asset = std::make_unique<TextAsset>();
    asset->name = std::move(name);
    asset->text = std::move(text);
    return asset;
}

}  // namespace engine
