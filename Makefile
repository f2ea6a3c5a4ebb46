# The two set-up commands: `make run` and `make test`. Both install what they need first.
# `make run` builds only the game program; `make test` builds the rest (tests, benchmarks) too.
# JOBS sets how many compile jobs run at once (default: every core): `make run JOBS=4`.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
GAME := $(BUILD_DIR)/app/game
JOBS ?= $(shell nproc 2>/dev/null || echo 4)

.PHONY: deps configure build build-game run test bench clean format check-format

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

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# Fails, naming the files, when any tracked .h/.cpp file differs from what `make format` makes of it.
check-format: deps
	@bash scripts/check-format

clean:
	@rm -rf build
