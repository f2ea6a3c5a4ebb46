#pragma once
// Marks the phone's messages list; its rows (TextMessageHandler) do the work.
#include "game/core/helpers/Prelude.h"

namespace game {

class TextMessagesListHandler : public Behaviour {};

}  // namespace game
