#!/usr/bin/env bash
# Fails when a file includes a header of a layer above its own, or of a sibling subsystem.
# The layers, lowest first: core, import, widgets, then setup, register and printing (siblings),
# then shell. The launcher stands alone.
set -u
src=${1:?usage: check_layers.sh SRC_DIR}
declare -A allowed=(
  [core]="core"
  [import]="core import"
  [widgets]="core widgets"
  [setup]="core widgets setup"
  [register]="core widgets register"
  [printing]="core widgets printing"
  [shell]="core import widgets setup register printing shell"
  [launcher]="launcher"
)
status=0
for layer in "${!allowed[@]}"; do
  [ -d "$src/$layer" ] || { echo "no layer folder $src/$layer"; status=1; continue; }
  while IFS= read -r hit; do
    file=${hit%%:*}
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${hit#*:}")
    case "$target" in
      */*) ;;
      *) continue ;;  # a header beside the file
    esac
    top=${target%%/*}
    if [[ " ${allowed[$layer]} " != *" $top "* ]]; then
      echo "$file includes \"$target\": $layer may include only ${allowed[$layer]}"
      status=1
    fi
  done < <(grep -rHE '^\s*#\s*include\s+"' "$src/$layer" --include='*.h' --include='*.cpp')
done
# The core and the import have no widgets.
if grep -rlE '#\s*include\s+<(QtWidgets/)?Q(Widget|Dialog|MessageBox|Application|MainWindow|LineEdit|PushButton)\b' "$src/core" "$src/import"; then
  echo "the files above include widgets below the widgets layer"
  status=1
fi
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
