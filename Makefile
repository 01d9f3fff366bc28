BUILD ?= build

.PHONY: all run test format check-format clean

all: $(BUILD)/build.ninja
	@cmake --build $(BUILD)

run: all
	$(BUILD)/quorrel

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)

SOURCES = git ls-files --cached --others --exclude-standard '*.cpp' '*.h'

format:
	@$(SOURCES) | xargs -P 4 -n 40 clang-format -i

check-format:
	@$(SOURCES) | xargs -P 4 -n 40 clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD)

$(BUILD)/build.ninja: packages.txt
	@tools/install-packages
	cmake -S . -B $(BUILD) -G Ninja
	@touch $@
