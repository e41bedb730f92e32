#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the command given in an X server of its own, which is stopped when
# the command ends.
# Usage: in_xvfb.sh COMMAND [ARG...]
set -euo pipefail

source "$(dirname "$0")/../own_servers.sh"
start_xvfb || fail "no X server"
"$@"
