# Two commands do everything on a fresh Debian machine:
#   make test   installs what is missing, builds and runs every test
#   make run    (comes with the first program)

BUILD_DIR ?= build
# The fuzz targets build apart (clang, sanitizers) and run a fixed time each.
FUZZ_DIR ?= $(BUILD_DIR)-fuzz
FUZZ_SECONDS ?= 20
PACKAGES  := cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev \
             libwxgtk3.2-dev xvfb xauth x11-utils clang libclang-rt-14-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: test build configure deps clean fuzz

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $$(nproc)
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

fuzz: deps
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

build: configure
	cmake --build $(BUILD_DIR) -j $$(nproc)

configure: deps
	@[ -f $(BUILD_DIR)/build.ninja ] || cmake -S . -B $(BUILD_DIR) -G Ninja

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
