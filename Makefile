BUILD ?= build
# Built with clang, under the address and undefined-behaviour sanitizers, for `make soak` and `make fuzz`.
SAN ?= build-san
# Seconds for each fuzz target, and how many run at once.
FUZZ_TIME ?= 600
FUZZ_JOBS ?= 4

.PHONY: all run test sheets texts format check-format clean soak fuzz sanitized bench

# Whatever fails, the rest is still built: a walkthrough that stops short while its level's pages are made fails the
# build, and the game and the tools are there to mend it with.
all: $(BUILD)/build.ninja
	@cmake --build $(BUILD) -- -k 0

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

# Every text of the game that a catalogue lacks goes into it, untranslated; `make test` then names them. A new text of
# one level alone goes into that level's own catalogues, in its po/.
texts: all
	@$(BUILD)/pack --texts
	@tools/merge-texts po $(BUILD)/texts.pot
	@while read -r folder template; do tools/merge-texts "$$folder" "$$template" po || exit; done < $(BUILD)/texts.own

SOURCES = git ls-files --cached --others --exclude-standard '*.cpp' '*.h'

format:
	@$(SOURCES) | xargs -P 4 -n 40 clang-format -i

check-format:
	@$(SOURCES) | xargs -P 4 -n 40 clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(SAN)

# The full search of each level for SEARCH_TIME seconds, and SOAK_SEEDS random games of each level that it did not
# finish, on SOAK_JOBS processes, in the ordinary build and in the sanitized one: 20 seconds and 16 games took some 70
# minutes here on 6 processes of a busy machine, the defaults about half of that. `make soak SEARCH_TIME=600
# SOAK_SEEDS=200` is the long soak, of some hours.
SEARCH_TIME ?= 10
SOAK_SEEDS ?= 8
SOAK_JOBS ?= 8
export SEARCH_TIME SOAK_SEEDS SOAK_JOBS

soak: $(BUILD)/build.ninja $(SAN)/build.ninja
	@cmake --build $(BUILD) --target content explore
	@cmake --build $(SAN) --target explore
	@tools/explore/soak $(BUILD)/explore $(BUILD) && tools/explore/soak $(SAN)/explore $(BUILD)

# Speed and memory against floors measured in the same run, on the real renderer under a virtual display.
bench: all
	@xvfb-run -a -s "-screen 0 1920x1080x24" $(BUILD)/bench 2>&1 | grep -v '^ALSA'

FUZZERS = level_file level_game level_document level_rules level_clip saved_files cloud_copy level_list offer promotion

# The explorer and every fuzzer under the sanitizers, as `make soak` and `make fuzz` build them; `.ci/run` builds them
# so that a change that breaks that build cannot land unnoticed.
sanitized: $(SAN)/build.ninja
	@cmake --build $(SAN) --target explore $(addprefix fuzz_,$(FUZZERS))

# Each fuzzer, FUZZ_JOBS at once: a pass over what it has kept, then FUZZ_TIME seconds more; what it finds goes to
# $(SAN)/fuzz/NAME/.
fuzz: $(BUILD)/build.ninja $(SAN)/build.ninja
	@cmake --build $(BUILD) --target content drive fuzz_seeds
	@cmake --build $(SAN) --target $(addprefix fuzz_,$(FUZZERS))
	@FUZZ_JOBS=$(FUZZ_JOBS) tools/fuzz/run $(SAN) $(BUILD) $(FUZZ_TIME) $(FUZZERS)

$(SAN)/build.ninja: packages.txt tools/fuzz/uninstrumented.txt
	@tools/install-packages
	CC=clang CXX=clang++ cmake -S . -B $(SAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer \
	  -fsanitize-coverage-ignorelist=$(CURDIR)/tools/fuzz/uninstrumented.txt" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	@touch $@

$(BUILD)/build.ninja: packages.txt
	@tools/install-packages
	cmake -S . -B $(BUILD) -G Ninja
	@touch $@
