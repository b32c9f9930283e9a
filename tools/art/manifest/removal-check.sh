#!/usr/bin/env bash
# The manifest must notice one asset of each kind gone from the real runtime tree: a panel
# layout, a particle file and a sound are removed in turn from a linked copy of the tree, and
# each run must fail and name the file.
#   tools/art/manifest/removal-check.sh ART_MANIFEST RUNTIME_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
manifest=$1
runtime=$2
source=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
cp -al "$runtime" "$work/runtime"
for asset in level_complete.layout.json zoo/example/twel_solving.plist take/BubbleTypeRemove3.ogg; do
  mv "$work/runtime/$asset" "$work/removed"
  if "$manifest" --runtime "$work/runtime" --source "$source" --search help_later,careless_shine >"$work/out.txt" 2>&1; then
    echo "removal-check.sh: the manifest passed without $asset" >&2
    exit 1
  fi
  if ! grep -q -- "$asset" "$work/out.txt"; then
    echo "removal-check.sh: the manifest failed without $asset but did not name it:" >&2
    cat "$work/out.txt" >&2
    exit 1
  fi
  grep -- "$asset" "$work/out.txt"
  mv "$work/removed" "$work/runtime/$asset"
done
rm -rf "$work"
