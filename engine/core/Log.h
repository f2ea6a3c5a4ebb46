#pragma once
// The engine's log sink: console plus a file in the data folder. Errors and warnings are counted so a
// headless report can say how many a run produced.
#include <fmt/format.h>

#include <source_location>
#include <string>
#include <string_view>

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

    static void Write(LogLevel level, const Object* context, std::string_view message);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, nullptr, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, nullptr, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, nullptr, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, nullptr, fmt::format(f, std::forward<A>(a)...));
    }
    /// With a context object: the line names its path and type.
    template <class... A>
    static void Warning(const Object* ctx, fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, ctx, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(const Object* ctx, fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, ctx, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(const Object* ctx, fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, ctx, fmt::format(f, std::forward<A>(a)...));
    }

    static int errorCount();
    static int warningCount();
    static void ResetCounts();
    /// Every line logged goes here too when set (tests read what was logged).
    static void SetCapture(std::string* sink);
    /// "Scene/Path/Object (Type)" for a game object or component; "" for null.
    static std::string Describe(const Object* obj);
};

/// The one guard for public entry points: logs an error naming the context and the caller, returns `ok`.
bool Check(bool ok, const Object* context, std::string_view what,
           std::source_location where = std::source_location::current());

}  // namespace engine
