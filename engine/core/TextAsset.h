#pragma once
// A plain text file under assets/resources/ loaded as an asset: "<name>.txt" loads with
// Resources::Load<TextAsset>("<name>"), and a component field of type Ref<TextAsset> names it in scene and
// template files ("namesList": "Enemies/EnemyNames").
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class TextAsset : public Object {
public:
    TextAsset();
    /// The file's bytes as they are (no line-ending conversion).
    std::string text;

    /// A text asset named `name` holding `text` (tests, and loaders of text from elsewhere).
    static std::unique_ptr<TextAsset> FromText(std::string name, std::string text);
};

}  // namespace engine
