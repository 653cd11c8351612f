# Shared by play.sh and test.sh: the Debian packages that the project needs, and how to install them.

play_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libx11-dev libpng-dev libgl1-mesa-dri libegl1 libegl-mesa0 libgles2
    libfreetype-dev libfribidi-dev libharfbuzz-dev fonts-quicksand fonts-wqy-microhei fonts-dejavu-core
    libopenal-dev libvorbis-dev
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev
    libsqlite3-dev libcurl4-openssl-dev ca-certificates
    nlohmann-json3-dev libpugixml-dev libfmt-dev libglm-dev libcli11-dev
    librsvg2-dev abcmidi fluidsynth musescore-general-soundfont-small sox vorbis-tools
)

test_packages=(
    clang-format libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev default-jdk-headless
    xvfb xauth xdotool x11-utils ffmpeg openssl libssl-dev
)

install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
