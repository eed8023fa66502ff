# make run    installs what is missing, builds and runs the game (ARGS="..." passes options to it)
# make test   installs what is missing, builds and runs every test
# make bench  builds and runs the benchmarks
.PHONY: all deps configure build run test bench sanitize fuzz clean

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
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
