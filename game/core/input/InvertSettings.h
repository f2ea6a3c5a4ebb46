#pragma once
// Whether the look axes are turned round. Kept with the camera controllers for the editor; nothing
// applies it.
namespace game {

struct InvertSettings {
    bool invertX = false;
    bool invertY = false;
};

}  // namespace game
