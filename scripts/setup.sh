#!/bin/sh
# Installs the Debian packages Envoy needs to build, run and test, when they are missing. The
# last lines are for the install checks: the desktop's validators, the MIME database and the
# desktop's file-type lookup (gio), the manual-page formatter, dpkg-shlibdeps, which reads the
# packages' dependencies, and lintian, which checks the packages. Further packages may be named
# as arguments (the test command adds the pinned formatter).
set -e
packages="cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev \
libqt6printsupport6 libgl-dev xvfb xauth fonts-dejavu-core \
desktop-file-utils appstream shared-mime-info libglib2.0-bin man-db dpkg-dev lintian $*"
# One query for all of them: a start of the program waits for it.
installed=" $(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $packages 2>/dev/null |
    sed -n 's/^installed //p' | tr '\n' ' ')"
missing=""
for p in $packages; do
    case "$installed" in
        *" $p "*) ;;
        *) missing="$missing $p" ;;
    esac
done
if [ -n "$missing" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing:$missing"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q $missing
fi
