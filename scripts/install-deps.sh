#!/usr/bin/env bash
# Installs every Debian package the program, its tests and its benchmarks need.
# Run as root (or with sudo available) on Debian 12.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  qtbase5-dev qtbase5-dev-tools libqt5opengl5-dev libqt5webkit5-dev qttools5-dev qttools5-dev-tools
  libqglviewer-dev-qt5 libgl-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  libpolyclipping-dev libcgal-dev libgmp-dev libmpfr-dev libminizip-dev zlib1g-dev
  libqcustomplot-dev libsnmp-dev snmpd snmp xvfb xauth libx11-dev fonts-dejavu-core
  # The forms ask for Arial (Liberation Sans has its metrics) and the language menu names
  # its languages in their own scripts (Korean, Chinese, Japanese); other families such as
  # "굴림" fall back through fontconfig.
  fonts-liberation fonts-noto-cjk
  # The tests pin their fonts (scripts/fonts/*.conf, through scripts/with-xvfb.sh); the language
  # window test runs again with Noto Sans alone and with DejaVu Sans alone (its oblique faces
  # are in fonts-dejavu-extra).
  fonts-noto-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev locales
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "All required packages are installed."
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
