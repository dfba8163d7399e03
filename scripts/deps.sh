# Sourced by the scripts here: installs the Debian packages the build, the
# tests and the gallery need, once. Runs apt-get as root (or through sudo).

plotara_build_packages="cmake ninja-build ccache g++ qt6-base-dev qt6-base-private-dev
    qt6-declarative-dev qt6-declarative-private-dev qt6-quick3d-dev qt6-quick3d-dev-tools
    qt6-shadertools-dev qt6-shader-baker qt6-base-dev-tools qt6-declarative-dev-tools
    libqt6quickshapes6 libqt6quickwidgets6 libqt6quicktest6 libqt6opengl6-dev"
plotara_run_packages="qml6-module-qtquick qml6-module-qtquick-shapes qml6-module-qtquick-window
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-quick3d qml6-module-quick3d-helpers qml6-module-qttest
    xvfb xauth libgl1-mesa-dri libegl1 libglx-mesa0"

plotara_install_packages() {
    local missing=""
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0

    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || {
            echo "Missing packages:$missing; run as root or install sudo." >&2
            return 1
        }
        sudo="sudo"
    fi
    echo "Installing:$missing"
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

plotara_install_dependencies() {
    # shellcheck disable=SC2086
    plotara_install_packages $plotara_build_packages $plotara_run_packages "$@"
}

# plotara_configure <build dir> [cmake options...]
plotara_configure() {
    local build_dir="$1"
    shift
    if [ ! -f "$build_dir/build.ninja" ]; then
        cmake -S "$plotara_root" -B "$build_dir" -G Ninja "$@"
    else
        cmake "$build_dir" "$@" >/dev/null
    fi
}

# Keeps Mesa's and Qt's caches in the build folder, so runs are hermetic.
plotara_render_environment() {
    local build_dir="$1"
    export XDG_CACHE_HOME="$build_dir/.cache"
    export XDG_RUNTIME_DIR="$build_dir/.runtime"
    mkdir -p "$XDG_CACHE_HOME"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export QSG_RHI_BACKEND=opengl
}

plotara_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
