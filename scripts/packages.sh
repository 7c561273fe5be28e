# Sourced by run.sh and test.sh: installs the Debian packages the build and its
# tests need (the compiler cache, Xvfb and its fonts for the tests on a real X
# display) when one is missing (only as root; otherwise it says what to install).
VELTRA_PACKAGES="cmake g++ make ccache pkgconf lld libsdl2-dev libx11-dev libgtest-dev libgmock-dev libbenchmark-dev libfreetype-dev fonts-dejavu-core clang clang-format libclang-rt-14-dev xvfb xfonts-base"

veltra_install_packages() {
  local missing=""
  for p in $VELTRA_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing >/dev/null
  else
    echo "Missing packages:$missing (run as root, or install them with apt-get)" >&2
    return 1
  fi
}
