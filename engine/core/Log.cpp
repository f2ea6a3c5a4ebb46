/*
 * Sends each line to up to two places: an spdlog logger for console and file, and an optional
 * capture string. Write counts the line first, then drops it if neither place wants it, adds the
 * context's description, and feeds the capture before the logger. The level lives both in gLevel,
 * which the checks here read, and in the logger itself, so Init and SetLevel set both. Lines
 * logged before Init go to a console-only logger made on demand, which Init then replaces.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <filesystem>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::shared_ptr<spdlog::logger>& Logger() {
    static std::shared_ptr<spdlog::logger> l;
    return l;
}
std::atomic<int> gErrors{0}, gWarnings{0};
std::atomic<LogLevel> gLevel{LogLevel::Info};
std::mutex gCaptureMutex;
std::string* gCapture = nullptr;
// Mirrors whether gCapture is set; SetCapture changes the two together under the mutex.
std::atomic<bool> gCapturing{false};  // read without the lock on every line's level check

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            return spdlog::level::off;
    }
    return spdlog::level::info;
}

spdlog::logger& Get() {
    auto& l = Logger();
    if (!l) {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        l = std::make_shared<spdlog::logger>("open-city", console);
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Picks up a level set earlier, since gLevel exists before any logger does.
        l->set_level(ToSpd(gLevel));
    }
    return *l;
}
}  // namespace

void Log::Init(const std::string& dataDir, LogLevel level) {
    gLevel = level;
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!dataDir.empty()) {
        try {
            std::filesystem::create_directories(dataDir);
            // The true argument truncates the file, so each Init starts a fresh log.
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(dataDir + "/game.log", true));
        } catch (const std::exception& e) {
            // Goes straight to stderr because the new logger is not built yet. Setup then carries
            // on with the console sink alone.
            fmt::print(stderr, "log: cannot write {}/game.log: {}\n", dataDir, e.what());
        }
    }
    auto l = std::make_shared<spdlog::logger>("open-city", sinks.begin(), sinks.end());
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(ToSpd(level));
    // Warnings and errors reach the file at once; lines below that may wait in a buffer.
    l->flush_on(spdlog::level::warn);
    Logger() = l;
}

// Changes the current logger's sink only. A later Init builds new sinks with the clock shown, so
// this must be called after it.
void Log::SetConsoleClock(bool shown) {
    auto& sinks = Get().sinks();
    // The console is the first sink (Init and the fallback logger both put it there).
    if (!sinks.empty()) sinks.front()->set_pattern(shown ? "[%H:%M:%S.%e] [%^%l%$] %v" : "[%^%l%$] %v");
}

void Log::SetLevel(LogLevel level) {
    gLevel = level;
    Get().set_level(ToSpd(level));
}

// Matching is exact and case-sensitive: "Debug" gives Info with ok set to false.
LogLevel Log::ParseLevel(std::string_view t, bool* ok) {
    if (ok) *ok = true;
    if (t == "debug") return LogLevel::Debug;
    if (t == "info") return LogLevel::Info;
    if (t == "warning" || t == "warn") return LogLevel::Warning;
    if (t == "error") return LogLevel::Error;
    if (t == "off") return LogLevel::Off;
    if (ok) *ok = false;
    return LogLevel::Info;
}

std::string Log::Describe(const Object* obj) {
    if (!obj) return "";
    if (auto* go = dynamic_cast<const GameObject*>(obj)) return go->path();
    if (auto* c = dynamic_cast<const Component*>(obj)) {
        std::string type = c->type() ? c->type()->name : "Component";
        return c->gameObject() ? c->gameObject()->path() + " (" + type + ")" : type;
    }
    std::string type = obj->type() && !obj->type()->name.empty() ? obj->type()->name : "asset";
    return obj->name.empty() ? type : obj->name + " (" + type + ")";
}

bool Log::Wants(LogLevel level) {
    // Relies on the enum running from Debug up to Off. Off is excluded because it is a threshold,
    // not a level for lines; otherwise it would pass its own test.
    return level != LogLevel::Off && (level >= gLevel.load() || gCapturing.load());
}

void Log::Count(LogLevel level) {
    if (level == LogLevel::Error) ++gErrors;
    if (level == LogLevel::Warning) ++gWarnings;
}

void Log::Write(LogLevel level, const Object* ctx, std::string_view message) {
    Count(level);
    if (!Wants(level)) return;
    std::string line = ctx ? "[" + Describe(ctx) + "] " + std::string(message) : std::string(message);
    {
        std::lock_guard lock(gCaptureMutex);
        if (gCapture) {
            *gCapture += line;
            *gCapture += '\n';
        }
    }
    // With the level at Error and a capture set, an Info line gets this far, is in the capture,
    // and stops here.
    if (level < gLevel.load()) return;  // wanted by the capture only
    // The line is passed as an argument, so braces in it are not read as format fields.
    Get().log(ToSpd(level), "{}", line);
}

int Log::errorCount() { return gErrors; }
int Log::warningCount() { return gWarnings; }
void Log::ResetCounts() {
    gErrors = 0;
    gWarnings = 0;
}
void Log::SetCapture(std::string* sink) {
    std::lock_guard lock(gCaptureMutex);
    gCapture = sink;
    gCapturing = sink != nullptr;
}

}  // namespace engine
