# Shared by play.sh, test.sh and .ci/run; they source it from the repository's root.

install_missing_packages() {
    local missing=() package as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# job_count [N]: how many jobs build and test at once: N, else TUMBLETTA_JOBS, else one a core.
job_count() {
    local count=${1-${TUMBLETTA_JOBS:-$(nproc)}}
    if ! [[ $count =~ ^[1-9][0-9]*$ ]]; then
        echo "The number of jobs must be a whole number above 0, not '$count'" >&2
        return 1
    fi
    echo "$count"
}

# build [--jobs N] PRESET [TARGET...]; N is job_count unless given.
build() {
    local count
    if [ "${1:-}" = --jobs ]; then
        count=$(job_count "${2:-}") || return 1
        shift 2
    else
        count=$(job_count) || return 1
    fi
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$count" ${1:+--target "$@"}
}
