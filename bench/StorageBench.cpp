// Settings store: a durable write (goal: under 100 µs, one fsync'ed WAL commit) and a read from the cache.
// BM_DiskSyncFloor is what one 4 KB write plus fdatasync costs on the machine, the least any write that
// survives a power cut can cost; read the store's figures against it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SettingsStore.h"

namespace {

struct BenchDir {
    std::string path;
    BenchDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "opencity-bench-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_DiskSyncFloor(benchmark::State& state) {
    BenchDir dir;
    const std::string file = dir.path + "/sync";
    int fd = open(file.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    char page[4096] = {};
    for (auto _ : state) {
        if (pwrite(fd, page, sizeof page, 0) != static_cast<ssize_t>(sizeof page) || fdatasync(fd) != 0)
            state.SkipWithError("write failed");
    }
    close(fd);
}
BENCHMARK(BM_DiskSyncFloor)->Unit(benchmark::kMicrosecond);

void BM_StoreDurableSetInt(benchmark::State& state) {
    BenchDir dir;
    engine::SettingsStore store(dir.path);
    if (!store.persistent()) state.SkipWithError("the store fell back to memory");
    for (int i = 0; i < 200; ++i) store.SetInt("Key" + std::to_string(i), i);
    int value = 0;
    for (auto _ : state) store.SetInt("Coins", ++value);  // a new value each time: always written
}
BENCHMARK(BM_StoreDurableSetInt)->Unit(benchmark::kMicrosecond);

void BM_StoreDurableSetString(benchmark::State& state) {
    BenchDir dir;
    engine::SettingsStore store(dir.path);
    std::string value(64, 'a');
    for (auto _ : state) {
        value[0] = static_cast<char>('a' + (value[0] - 'a' + 1) % 26);
        store.SetString("PlayerName", value);
    }
}
BENCHMARK(BM_StoreDurableSetString)->Unit(benchmark::kMicrosecond);

void BM_StoreCachedGetInt(benchmark::State& state) {
    BenchDir dir;
    engine::SettingsStore store(dir.path);
    for (int i = 0; i < 200; ++i) store.SetInt("Key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Key150"));
}
BENCHMARK(BM_StoreCachedGetInt);

void BM_PlayerPrefsGetInt(benchmark::State& state) {
    engine::PlayerPrefs::SetInt("Coins", 20000);
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("Coins"));
    engine::PlayerPrefs::DeleteKey("Coins");
}
BENCHMARK(BM_PlayerPrefsGetInt);

}  // namespace
