# The two set-up commands: `make run` and `make test`. Both install what they need first.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
GAME := $(BUILD_DIR)/app/game

.PHONY: deps configure build run test bench clean format

deps:
	@bash scripts/install-deps

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

build: configure
	@cmake --build $(BUILD_DIR)

# A window when there is a display; the headless demo (which prints what happens) otherwise.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(GAME) $(ARGS); else $(GAME) --headless --demo --seconds 20 $(ARGS); fi

test: build
	@ctest --preset $(PRESET)

bench: build
	@$(BUILD_DIR)/bench/engine_bench

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
