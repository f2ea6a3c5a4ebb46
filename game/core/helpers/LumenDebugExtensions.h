#pragma once
// The gated logger: most of the game's diagnostic output goes through it. A line is written when the
// caller forces it, or when the scene's logger object allows it:
//   debugEnabled && (!onlyDebugInEditorMode || Application::isEditor())
// (developer mode, --dev, counts as the editor). With the construction defaults (both true) nothing is
// written outside developer mode unless forced. Without a logger object in the scene the defaults apply.
#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "game/core/helpers/Singleton.h"

namespace game {

class LumenDebugExtensions : public Singleton<LumenDebugExtensions> {
public:
    bool onlyDebugInEditorMode = true;  ///< write only in the editor (developer mode); default true
    bool debugEnabled = true;           ///< master switch of unforced lines; default true

    /// An information line. `message` is any value fmt can write (text, numbers, ...).
    template <class M>
    static void Log(const M& message, bool showForcefully = false) {
        Write(engine::LogLevel::Info, ToText(message), nullptr, showForcefully);
    }
    /// The same, linked to a scene object in the log.
    template <class M>
    static void Log(const M& message, const Object* context, bool showForcefully = false) {
        Write(engine::LogLevel::Info, ToText(message), context, showForcefully);
    }
    /// A debug-level line (diagnostics a maintainer turns on; shown only at log level debug).
    template <class M>
    static void LogDebug(const M& message, const Object* context = nullptr, bool showForcefully = false) {
        Write(engine::LogLevel::Debug, ToText(message), context, showForcefully);
    }
    template <class M>
    static void LogWarning(const M& message, bool showForcefully = false) {
        Write(engine::LogLevel::Warning, ToText(message), nullptr, showForcefully);
    }
    template <class M>
    static void LogWarning(const M& message, const Object* context, bool showForcefully = false) {
        Write(engine::LogLevel::Warning, ToText(message), context, showForcefully);
    }
    template <class M>
    static void LogError(const M& message, bool showForcefully = false) {
        Write(engine::LogLevel::Error, ToText(message), nullptr, showForcefully);
    }
    template <class M>
    static void LogError(const M& message, const Object* context, bool showForcefully = false) {
        Write(engine::LogLevel::Error, ToText(message), context, showForcefully);
    }

    /// `debugEnabled` of the current logger instance (true, the default, when there is none).
    static bool DebugEnabled_Static();
    /// `onlyDebugInEditorMode` of the current logger instance (true, the default, when there is none).
    static bool OnlyDebugInEditorMode_Static();
    /// Whether an unforced line would be written now.
    static bool IsGateOpen();

private:
    static void Write(engine::LogLevel level, std::string_view text, const Object* context, bool force);
    template <class M>
    static std::string ToText(const M& m) {
        if constexpr (std::is_convertible_v<const M&, std::string_view>)
            return std::string(std::string_view(m));
        else
            return fmt::format("{}", m);
    }
};

}  // namespace game
