# The two set-up commands: `make run` and `make test`. Both install what they need first.
# `make run` builds only the game program; `make test` builds the rest (tests, benchmarks) too.
# JOBS sets how many compile jobs run at once (default: every core): `make run JOBS=4`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
GAME := $(BUILD_DIR)/app/game
JOBS ?= $(shell nproc 2>/dev/null || echo 4)

.PHONY: deps configure build build-game run test bench fuzz clean format check-format

deps:
	@bash scripts/install-deps

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

build-game: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target game_app

# A window when there is a display; otherwise the headless demo, which plays from start-up into the city
# (with a fresh data folder, so the consent question is asked) and prints what happens.
run: build-game
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(GAME) $(ARGS); \
	else tmp=$$(mktemp -d) && $(GAME) --headless --demo --scene Startup --input assets/demo/HeadlessTour.json \
	  --data-dir "$$tmp" --seconds 32 $(ARGS); status=$$?; rm -rf "$$tmp"; exit $$status; fi

test: build
	@ctest --preset $(PRESET)

bench: build
	@$(BUILD_DIR)/bench/engine_bench

# The loaders of outside files under libFuzzer, each for FUZZ_SECONDS (not part of `make test`). New inputs
# and crashes go to build/fuzz/findings/<target>/; the seed corpora under tests/fuzz/corpus/ stay as they are.
FUZZ_SECONDS ?= 600
FUZZ_TARGETS := scene animator input_bindings scripted_input sound image navmesh
fuzz: deps
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	@cmake --build --preset fuzz
	@status=0; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/findings/$$t/corpus; \
	  echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
	  build/fuzz/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=4096 \
	    -print_final_stats=1 -artifact_prefix=build/fuzz/findings/$$t/ \
	    build/fuzz/findings/$$t/corpus tests/fuzz/corpus/$$t 2>build/fuzz/findings/$$t/log.txt \
	    || { status=1; echo "fuzz: $$t found a problem; see build/fuzz/findings/$$t/"; }; \
	  grep -E "stat::number_of_executed_units|crash-|timeout-|oom-" build/fuzz/findings/$$t/log.txt || true; \
	done; exit $$status

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails, naming the files, when any tracked .h/.cpp file differs from what `make format` makes of it.
check-format: deps
	@bash scripts/check-format

clean:
	@rm -rf build
