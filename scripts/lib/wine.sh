# Wine prefixes and virtual displays. Sourced after common.sh.

# Debian's "wine" script prefers the 32-bit loader once that is installed.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="

# Makes the prefix that WINEPREFIX names, unless it is there.
need_prefix() {
    [[ -f $WINEPREFIX/ready ]] && return
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
    # A crash must end the program, not wait in a debugger's dialog.
    "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    "$wineserver" --wait
    touch "$WINEPREFIX/ready"
}

# Without its preloader, Wine now and then finds the address of the data that it shares with a new
# process already taken in that process, and the start fails ("failed to map the shared user data"):
# about one start in 7,000 on a busy machine. The preloader keeps those addresses free.
need_wine() {
    need_packages wine64 wine64-preloader fonts-wine fonts-liberation
}

# A desktop is a virtual display with a prefix of its own, so that programs on different desktops
# share neither the focus nor the clipboard. They last until the script ends; on-desktop uses them.
start_desktops() {
    local count=$1 n starting=()
    need_wine
    need_packages xvfb
    export VURL_DESKTOPS=$out/desktops
    export XDG_DATA_HOME=$VURL_DESKTOPS/data  # where Wine keeps its recycle bin
    mkdir -p "$VURL_DESKTOPS"
    exec {desktops_lock}>"$VURL_DESKTOPS/lock"
    flock "$desktops_lock"
    rm -f "$VURL_DESKTOPS"/*/display
    displays=()
    at_exit stop_desktops
    for ((n = 0; n < count; n++)); do
        mkdir -p "$VURL_DESKTOPS/$n"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
            3>"$VURL_DESKTOPS/$n/display" >/dev/null 2>&1 {desktops_lock}>&- &
        displays+=($!)
        start_wine "$VURL_DESKTOPS/$n" {desktops_lock}>&- &
        starting+=($!)
    done
    for n in "${starting[@]}"; do wait "$n" || fail "cannot start Wine on a virtual display"; done
}

start_wine() {
    local desktop=$1
    timeout 60 sh -c 'until [ -s "$0" ]; do sleep 0.1; done' "$desktop/display"
    export DISPLAY=:$(<"$desktop/display") WINEPREFIX=$desktop/prefix
    need_prefix
    rm -rf "$WINEPREFIX/drive_c/vurl-tests"
    "$wineserver" --persistent
    # There is no window manager, and Wine would wait two seconds for one whenever a dialog closes.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}

stop_desktops() {
    local display
    for display in "$VURL_DESKTOPS"/*/display; do
        WINEPREFIX=${display%/display}/prefix "$wineserver" --kill 2>/dev/null || true
        rm -f "$display"
    done
    kill "${displays[@]}" 2>/dev/null || true
    wait
}
