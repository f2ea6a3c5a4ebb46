/*
 * Registers the messages list marker, which adds no fields or methods.
 */
#include "game/ui/phone/TextMessagesListHandler.h"

#include "engine/core/Reflect.h"

namespace game {

static Registrar reg([] { Class<TextMessagesListHandler, Behaviour>("TextMessagesListHandler"); });

}  // namespace game
