# Shared by play.sh, test.sh and .ci/run, which source it from the project's folder.

# Installs what is missing of the given groups of packages.txt.
install_packages() {
    local missing=() group package
    for group in "$@"; do
        for package in $(awk -v group="[$group]" '/^\[/ { on = $0 == group; next } on && /^[^#]/' packages.txt); do
            [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of the packages in packages.txt are installed." >&2
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures a preset and builds it; further arguments go to `cmake --build`.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" "$@"
}
