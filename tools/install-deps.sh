#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need,
# only those that are missing. Runs apt-get as root or through sudo.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev
    librsvg2-bin imagemagick
    fontconfig fonts-liberation fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth xdotool x11-utils openbox
    dpkg-dev file appstream desktop-file-utils lintian groff-base libxcb1-dev libxcb-damage0-dev libfontconfig-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
