#pragma once
#include <string>

namespace engine {

/// A float an animator drives on its object or a child, named by path, component type and property:
/// "GameObject" "active" (on above 0.5); "Transform" "localPosition.x", "localScale.y", "localEulerAngles.z";
/// or any registered component's field: a number ("fillAmount"), or a channel of a colour or vector field
/// ("color.a", "anchoredPosition.x").
struct AnimatedProperty {
    std::string path;      ///< child path below the animator's object ("" for the object itself)
    std::string typeName;  ///< "GameObject", "Transform" or a registered component type
    std::string field;     ///< "active", "localScale", "color", ...
    int channel = -1;      ///< 0..3 for x/r, y/g, z/b, w/a; -1 for a plain number
};

}  // namespace engine
