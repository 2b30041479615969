#!/usr/bin/env bash
# The includes of the game point one way: the static data stands below core,
# the battle knows nothing of the tutorial (which reaches it through the
# battle's hook table) and the platform layer nothing of the game. Prints
# every include that breaks a rule and fails when there is one.
#   scripts/check_layers.sh [SOURCE_ROOT]   the tree to check (default: src)
#   scripts/check_layers.sh --self-test     each rule broken in turn on a
#                                           small tree must be caught
set -uo pipefail

# Folder under the root | what its includes may not name | why.
rules=(
  "game/data|core/|the static data stands below core"
  "game/battle|tutorial/|the battle reaches the tutorial only through its hook table"
  "engine|game/|the platform layer knows nothing of the game"
)

check() {
  local root="$1" broken=0 rule dir banned why hits
  for rule in "${rules[@]}"; do
    IFS='|' read -r dir banned why <<<"$rule"
    [ -d "$root/$dir" ] || { echo "no folder $root/$dir"; broken=1; continue; }
    hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]([^\">]*/)?$banned" "$root/$dir")
    if [ -n "$hits" ]; then
      echo "$dir includes $banned: $why"
      echo "$hits" | sed 's/^/  /'
      broken=1
    fi
  done
  return $broken
}

self_test() {
  local failed=0 rule dir banned why
  tmp=$(mktemp -d) || exit 2
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/engine" "$tmp/game/data" "$tmp/game/core" "$tmp/game/battle" "$tmp/game/tutorial"
  # What the rules allow: each of these must pass.
  printf '#include "engine/scene.h"\n' >"$tmp/game/data/tables.cpp"
  printf '#include "game/data/tables.h"\n#include "game/core/state.h"\n' >"$tmp/game/battle/turn.cpp"
  printf '#include "game/battle/battle.h"\n' >"$tmp/game/tutorial/battle_hooks.cpp"
  printf '#include <SDL.h>\n// a comment on game/ and core/\n' >"$tmp/engine/app.cpp"
  if ! check "$tmp" >/dev/null; then
    echo "self-test: a tree that keeps the rules was refused"
    failed=1
  fi
  # Each rule broken alone, in the spellings an include may take.
  for rule in "${rules[@]}"; do
    IFS='|' read -r dir banned why <<<"$rule"
    for spelling in "#include \"game/${banned}x.h\"" "  #  include <../${banned}x.h>"; do
      printf '%s\n' "$spelling" >"$tmp/$dir/breach.h"
      if check "$tmp" >/dev/null; then
        echo "self-test: '$spelling' in $dir was not caught"
        failed=1
      fi
      rm "$tmp/$dir/breach.h"
    done
  done
  [ $failed -eq 0 ] && echo "self-test: every rule catches its breach"
  return $failed
}

if [ "${1:-}" = "--self-test" ]; then
  self_test
  exit $?
fi
root="${1:-$(dirname "$0")/../src}"
check "$root" || exit 1
echo "layers: every include points the allowed way"
