# What the scripts share: packages, Scintilla's sources and the builds. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$root/out
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# at_exit COMMAND: runs it when the script ends, after the commands given later.
exit_actions=()
at_exit() {
    exit_actions=("$1" "${exit_actions[@]}")
    trap 'for action in "${exit_actions[@]}"; do $action; done' EXIT
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the named Debian packages that are missing.
need_packages() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

# Scintilla and Lexilla come inside Debian's source package of SciTE. It is fetched with a private
# list of sources made from the machine's own, which stays as it is.
need_scintilla() {
    local archive=scite_5.3.3.orig.tar.gz
    local sha256=79275a4a7e01bf429ff05e0fd699b79dc016d705335b393905b4f2cc43799a64
    [[ -n ${VURL_SCINTILLA_DIR:-} || -d $out/scintilla ]] && return

    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/vurl
    if [[ ! -f $cache/$archive ]]; then
        echo "Fetching Scintilla"
        local work=$out/apt list
        mkdir -p "$cache" "$work"/{sources,lists/partial,cache}
        for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
            [[ -f $list ]] || continue
            sed -E '/^deb-src /d; s/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$list" >"$work/sources/${list##*/}"
        done
        local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources"
            -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o APT::Sandbox::User="$(id -un)")
        "${apt[@]}" update 2>/dev/null || true # third-party lists often have no sources
        (cd "$work" && "${apt[@]}" source --download-only scite)
        mv "$work/$archive" "$cache"
        rm -rf "$work"
    fi
    if ! sha256sum --check --status <<<"$sha256  $cache/$archive"; then
        rm "$cache/$archive"
        fail "$archive does not have the expected checksum"
    fi
    mkdir -p "$out/scintilla.new"
    tar -xzf "$cache/$archive" -C "$out/scintilla.new"
    mv "$out/scintilla.new" "$out/scintilla"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    need_packages cmake ninja-build ccache g++ libfmt-dev googletest
    case $preset in
        win32) need_packages g++-mingw-w64-i686-posix dpkg-dev && need_scintilla ;;
        win64) need_packages g++-mingw-w64-x86-64-posix dpkg-dev && need_scintilla ;;
        fuzz) need_packages clang-19 libclang-rt-19-dev ;;
    esac
    if [[ ! -f $out/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" ${VURL_SCINTILLA_DIR:+"-DVURL_SCINTILLA_DIR=$VURL_SCINTILLA_DIR"} >/dev/null
    fi
    echo "Building $preset"
    ninja -C "$out/$preset" --quiet ${VURL_JOBS:+-j "$VURL_JOBS"} "$@"
}
