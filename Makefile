# The two commands of the README: `make run` and `make test`. Both install what is missing first.
.PHONY: setup build run test test-asan bench clean

ARGS ?=

setup:
	bash tools/setup-debian.sh

build: setup
	cmake --preset default
	cmake --build --preset default

run: build
	./build/olvapp $(ARGS)

test: build
	ctest --preset default

test-asan: setup
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: build
	./build/bench/olvapp_bench

clean:
	rm -rf build build-asan
