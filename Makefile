# make run    installs what is missing, builds and runs the game: the opening of a new game, then five minutes
#             of game time, long enough for clients to be served (ARGS="..." passes options to it instead)
# make test   installs what is missing, builds and runs every test
# make bench  builds and runs the benchmarks
.PHONY: all deps configure build run test bench sanitize fuzz clean

# One job per core, but no more than the memory now free allows: a compiler takes up to 1.5 GB, and other
# builds on the machine take their share.
CORES := $(shell nproc 2>/dev/null || echo 4)
MEMORY_JOBS := $(shell awk '/^MemAvailable:/ { print int($$2 / 1572864) }' /proc/meminfo 2>/dev/null)
JOBS ?= $(shell n=$(CORES); m=$(or $(MEMORY_JOBS),$(CORES)); [ $$m -lt $$n ] && n=$$m; [ $$n -lt 1 ] && n=1; echo $$n)
ARGS ?=

all: build

deps:
	@./Tools/install-deps.sh

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	./build/default/Apps/brovan/brovan $(ARGS)

test: build
	@ctest --preset default -j $(JOBS)

bench: build
	@./Tools/run-benchmarks.sh build/default

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@./Tools/run-fuzzers.sh build/fuzz

clean:
	rm -rf build
