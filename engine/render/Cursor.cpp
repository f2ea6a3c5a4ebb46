/*
 * Defines the cursor's shared state, which starts free and visible.
 */
#include "engine/render/Cursor.h"

namespace engine {

CursorLockMode Cursor::lockState = CursorLockMode::None;
bool Cursor::visible = true;

}  // namespace engine
