#pragma once
// The engine's log sink: console plus a file in the data folder. Errors and warnings are counted so a
// headless report can say how many a run produced.
#include <fmt/format.h>

#include <concepts>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Object;

enum class LogLevel { Debug, Info, Warning, Error, Off };

class Log {
public:
    /// Opens the log file in `dataDir` (empty: console only). Safe to call again.
    static void Init(const std::string& dataDir, LogLevel level = LogLevel::Info);
    static void SetLevel(LogLevel level);
    /// Whether console lines start with the wall-clock time (the log file's always do). A narrated run
    /// turns it off, so the terminal reads in one time format: the run's own.
    static void SetConsoleClock(bool shown);
    static LogLevel ParseLevel(std::string_view text, bool* ok = nullptr);

    /// Writes one line as it stands (no formatting).
    static void Write(LogLevel level, const Object* context, std::string_view message);
    /// True when a line at `level` goes anywhere: the console and file at or above the set level, or a
    /// capture. Below it the formatting helpers only count warnings and errors.
    static bool Wants(LogLevel level);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Debug, nullptr, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Info, nullptr, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Warning, nullptr, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Error, nullptr, f, std::forward<A>(a)...);
    }
    /// With a context object: the line names its path and type.
    template <class... A>
    static void Warning(const Object* ctx, fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Warning, ctx, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Error(const Object* ctx, fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Error, ctx, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Info(const Object* ctx, fmt::format_string<A...> f, A&&... a) {
        Emit(LogLevel::Info, ctx, f, std::forward<A>(a)...);
    }
    /// Formats and writes the line only when it goes somewhere; a skipped warning or error still counts.
    template <class... A>
    static void Emit(LogLevel level, const Object* ctx, fmt::format_string<A...> f, A&&... a) {
        if (Wants(level))
            Write(level, ctx, fmt::format(f, std::forward<A>(a)...));
        else
            Count(level);
    }

    static int errorCount();
    static int warningCount();
    static void ResetCounts();
    /// Every line logged goes here too when set (tests read what was logged).
    static void SetCapture(std::string* sink);
    /// "Scene/Path/Object (Type)" for a game object or component; "" for null.
    static std::string Describe(const Object* obj);
    /// Counts a warning or error whose line was not written (below the level, no capture).
    static void Count(LogLevel level);
};

/// The message of a guard: a format string checked when compiled, and where the guard was written.
template <class... A>
struct CheckMessage {
    fmt::format_string<A...> format;
    std::source_location where;
    template <class S>
    requires std::convertible_to<const S&, std::string_view>
    consteval CheckMessage(const S& text, std::source_location at = std::source_location::current())
        : format(text), where(at) {}
};

/// The one guard for entry points: when `ok` is false, logs the message at `level` naming the context
/// object (its path and type) and the function the guard is in; returns `ok`. The message is formatted
/// only when the guard fails, so a guard costs a test on the good path.
///   if (!Check(slider != nullptr, this, "LimitFrameRate needs fpsSlider")) return;
///   if (!Check(LogLevel::Warning, pool != nullptr, this, "no ObjectPool for effect {}", id)) return;
template <class... A>
bool Check(LogLevel level, bool ok, const Object* context, CheckMessage<std::type_identity_t<A>...> what,
           A&&... args) {
    if (ok) return true;
    if (Log::Wants(level))
        Log::Write(level, context,
                   fmt::format("{} (in {})", fmt::format(what.format, std::forward<A>(args)...),
                               what.where.function_name()));
    else
        Log::Count(level);
    return false;
}
/// The guard at error level.
template <class... A>
bool Check(bool ok, const Object* context, CheckMessage<std::type_identity_t<A>...> what, A&&... args) {
    return Check<A...>(LogLevel::Error, ok, context, what, std::forward<A>(args)...);
}

}  // namespace engine
