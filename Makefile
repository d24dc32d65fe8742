# Two commands do everything on a fresh Debian machine:
#   make test   installs what is missing, builds and runs every test
#   make test-busy  the same tests (no fuzz targets) once, beside a CPU load
#               of twice the cores (tools/busy-ctest), as on a busy machine
#   make run    installs what is missing, builds build/dist/ and starts DRAV
#               (ARGS=1792 hands it a practice request)
#   make run-qel  the same for QEL, the lesson-book program (ARGS=16 for
#               the 16-18 range); it also lets the file manager open the
#               lesson books (*.qel) in QEL
# JOBS=3 builds, tests and fuzzes with three jobs at once rather than one a
# core.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The fuzz targets build apart (clang, sanitizers) and run a fixed time each.
FUZZ_DIR ?= $(BUILD_DIR)-fuzz
FUZZ_SECONDS ?= 20
PACKAGES  := cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev \
             libwxgtk3.2-dev xvfb xauth x11-utils clang libclang-rt-14-dev \
             libfreetype-dev fonts-dejavu-core espeak-ng libsdl2-dev openbox \
             libcairo2-dev poppler-utils wmctrl libicu-dev \
             desktop-file-utils shared-mime-info libglib2.0-bin

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: test test-busy build configure deps clean fuzz run run-qel install-qel-desktop

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS) $(JOBS)

test-busy: build
	tools/busy-ctest $(BUILD_DIR) --output-on-failure -j $(JOBS)

# On the desktop when there is one; otherwise on a virtual screen, which
# shows nothing here but lets DRAV start and run (Ctrl+C ends it).
run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/dist/drav $(ARGS); \
	else \
	  echo "No display here: DRAV runs on a virtual screen (xvfb-run) and nothing shows. Ctrl+C ends it."; \
	  xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD_DIR)/dist/drav $(ARGS); \
	fi

run-qel: build install-qel-desktop
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD_DIR)/dist/qel $(ARGS); \
	else \
	  echo "No display here: QEL runs on a virtual screen (xvfb-run) and nothing shows. Ctrl+C ends it."; \
	  xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD_DIR)/dist/qel $(ARGS); \
	fi

# QEL opens a lesson book (*.qel) from the file manager: its desktop entry
# and the books' file type go into the user's data folder, and the
# desktop's databases of file types and applications are updated (the file
# manager finds no application for a book without them).
DATA_HOME ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)
install-qel-desktop:
	@mkdir -p "$(DATA_HOME)/applications" "$(DATA_HOME)/mime/packages"
	@sed 's|@QEL@|$(abspath $(BUILD_DIR))/dist/qel|' data/desktop/qel.desktop.in > "$(DATA_HOME)/applications/qel.desktop"
	@cp data/desktop/qel-book.xml "$(DATA_HOME)/mime/packages/qel-book.xml"
	@for tool in update-mime-database update-desktop-database; do \
	  command -v $$tool >/dev/null 2>&1 || { \
	    echo "$$tool is missing (make deps installs it): the file manager will not open lesson books in QEL." >&2; \
	    exit 1; }; \
	done
	@update-mime-database "$(DATA_HOME)/mime"
	@update-desktop-database "$(DATA_HOME)/applications"

fuzz: deps
	fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS) $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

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
