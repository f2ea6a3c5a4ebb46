/*
 * Answers questions about the host by reading Linux system files, with fallbacks where a source is
 * absent. Machine memory and the model name are read once and cached, while the engine's memory
 * override is consulted on each call.
 */
#include "engine/device/SystemInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// A file that cannot be opened yields an empty string, which deviceModel takes as a cue to try the
// next source.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // Device-tree strings end in a NUL; DMI ones in spaces on some boards.
    while (!line.empty() && (line.back() == '\0' || line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    return line;
}

int MachineMemoryMb() {
    static const int mb = [] {
        std::ifstream in("/proc/meminfo");
        std::string label;
        long long kb = 0;
        while (in >> label) {
            if (label == "MemTotal:") {
                in >> kb;
                break;
            }
            // Skips the rest of an unwanted line so that the next word read is a label.
            in.ignore(1 << 12, '\n');
        }
        // The file counts in kB: 16384000 becomes 16000 MB. If nothing was read, the result is 0.
        return static_cast<int>(kb / 1024);
    }();
    return mb;
}

std::string CpuName() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            auto colon = line.find(':');
            // Steps over the colon and the space after it; the size test keeps substr from
            // throwing on a line that ends at the colon.
            if (colon != std::string::npos && colon + 2 <= line.size()) return line.substr(colon + 2);
        }
    }
    return {};
}

}  // namespace

int SystemInfo::systemMemorySize() {
    // Not cached, so the answer follows whichever engine is running.
    if (const Engine* e = Engine::instance(); e && e->config().memoryMb > 0) return e->config().memoryMb;
    return MachineMemoryMb();
}

int SystemInfo::graphicsMemorySize() { return systemMemorySize(); }

std::string SystemInfo::deviceModel() {
    static const std::string model = [] {
        std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
        std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
        if (!product.empty()) return vendor.empty() ? product : vendor + " " + product;
        if (std::string board = FirstLine("/proc/device-tree/model"); !board.empty()) return board;
        if (std::string cpu = CpuName(); !cpu.empty()) return cpu;
        utsname u{};
        if (uname(&u) == 0) return std::string(u.machine);
        return std::string("Unknown");
    }();
    return model;
}

int SystemInfo::processorCount() {
    // The standard library may return 0 when the count is unknown.
    unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

}  // namespace engine
