# Ends a test's processes and only then removes its folder: an app that quits writes its settings
# and drafts into the folder it was given, and a folder removed under it is left half there.
# Usage (in an EXIT trap): stop_and_clear FOLDER [PID...]; an empty PID is skipped.
stop_and_clear() {
    local folder="$1" process
    shift
    for process in "$@"; do
        if [[ -n $process ]]; then kill "$process" 2>/dev/null || true; fi
    done
    for process in "$@"; do
        [[ -n $process ]] || continue
        # A process that does not end within 10 s is killed: the test must not hang here.
        for _ in $(seq 100); do
            kill -0 "$process" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    rm -rf "$folder" 2>/dev/null || true
}
