BUILD ?= build

.PHONY: all run test sheets format check-format clean

all: $(BUILD)/build.ninja
	@cmake --build $(BUILD)

run: all
	$(BUILD)/quorrel

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $$(nproc)

# `make sheets LEVEL=level20` makes only that level's; without LEVEL the drawing kit's and the shell's main panels in
# four languages are made as well.
sheets: all
	@mkdir -p $(BUILD)/sheets
	@find levels -path '*/$(or $(LEVEL),*)/walkthrough.txt' | sort | xargs -r -P $$(nproc) -n 1 $(BUILD)/level-sheets $(BUILD)/sheets
	@$(if $(LEVEL),,printf '%s\n' arabic japanese russian german | \
		xargs -P 4 -I {} $(BUILD)/level-sheets $(BUILD)/sheets tools/sheets/panels.txt {})
	@$(if $(LEVEL),,for family in art/*/; do $(BUILD)/pack --preview $${family%/} $(BUILD)/sheets/kit-$$(basename $$family).png || exit; done)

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
