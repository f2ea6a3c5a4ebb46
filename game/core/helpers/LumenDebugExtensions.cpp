/*
 * Decides whether a log line is written, falling back to the field defaults while no logger
 * instance exists.
 */
#include "game/core/helpers/LumenDebugExtensions.h"

#include "engine/core/Reflect.h"

namespace game {

bool LumenDebugExtensions::DebugEnabled_Static() {
    const LumenDebugExtensions* l = Instance();
    return l ? l->debugEnabled : true;
}

bool LumenDebugExtensions::OnlyDebugInEditorMode_Static() {
    const LumenDebugExtensions* l = Instance();
    return l ? l->onlyDebugInEditorMode : true;
}

bool LumenDebugExtensions::IsGateOpen() {
    // With both switches true a line passes only in the editor; with onlyDebugInEditorMode false
    // it passes everywhere.
    return DebugEnabled_Static() && (!OnlyDebugInEditorMode_Static() || Application::isEditor());
}

void LumenDebugExtensions::Write(engine::LogLevel level, std::string_view text, const Object* context,
                                 bool force) {
    // The text is already formatted by now, so a closed gate saves the write but not the
    // formatting.
    if (!force && !IsGateOpen()) return;
    engine::Log::Write(level, context, text);
}

static Registrar reg([] {
    Class<LumenDebugExtensions, SingletonBase>("LumenDebugExtensions")
        .Field("onlyDebugInEditorMode", &LumenDebugExtensions::onlyDebugInEditorMode)
        .Field("debugEnabled", &LumenDebugExtensions::debugEnabled);
});

}  // namespace game
