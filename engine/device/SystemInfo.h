#pragma once
// What the game may ask about the machine it runs on. Memory follows `--memory-mb` when given, so a
// headless run can play as a small phone; the rest is the host's.
#include <string>

namespace engine {

class SystemInfo {
public:
    /// System memory in MB: the running engine's `memoryMb` when > 0, else MemTotal of /proc/meminfo.
    static int systemMemorySize();
    /// Graphics memory in MB. Phones share system memory with the GPU, and so does the software renderer,
    /// so this is systemMemorySize() (with the same `--memory-mb` override).
    static int graphicsMemorySize();
    /// The machine's model ("vendor product" from DMI, a board's device-tree model, else the CPU name);
    /// "Unknown" when nothing says.
    static std::string deviceModel();
    /// Logical processors; at least 1.
    static int processorCount();
};

}  // namespace engine
