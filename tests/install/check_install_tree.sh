#!/usr/bin/env bash
# check_install_tree.sh CMAKE BUILD ROOT MODULES: installs BUILD into the empty folder ROOT with
# CMAKE and checks the program, its modules (in MODULES below ROOT), its menu entry and its icon
# there. Prints each fault; exits 1 on any.
set -uo pipefail
cmake=$1 build=$2 root=$3 modules=$4

rm -rf "$root"
if ! "$cmake" --install "$build" --prefix "$root" >"$root.log" 2>&1; then
  cat "$root.log"
  echo "cmake --install failed"
  exit 1
fi

faults=0
fault() { echo "fault: $*"; faults=$((faults + 1)); }

[ -x "$root/bin/kansu" ] || fault "bin/kansu is missing or not executable"
# The loudspeaker's and the printer's modules, which the program opens from its library folder.
for module in sound print; do
  [ -f "$root/$modules/libkansu-$module.so" ] || fault "$modules/libkansu-$module.so is missing"
done

entry=$root/share/applications/kansu.desktop
if [ -f "$entry" ]; then
  # Lines that must be in the entry exactly as written.
  for line in 'Type=Application' 'Name=関数の利用' 'Name[ja]=関数の利用' 'Exec=kansu' \
      'Icon=kansu' 'Terminal=false' 'Categories=Education;Math;'; do
    grep -qxF -- "$line" "$entry" || fault "kansu.desktop has no line '$line'"
  done
  grep -qE '^Comment=[ -~]+$' "$entry" || fault "kansu.desktop has no English Comment"
  grep -qE '^Comment\[ja\]=.*(関数|面積)' "$entry" || fault "kansu.desktop has no Japanese Comment[ja]"
else
  fault "share/applications/kansu.desktop is missing"
fi

icon=$root/share/icons/hicolor/scalable/apps/kansu.svg
if [ -f "$icon" ]; then
  grep -q '<svg' "$icon" || fault "kansu.svg holds no <svg> element"
else
  fault "share/icons/hicolor/scalable/apps/kansu.svg is missing"
fi

[ -f "$root/share/doc/kansu/README.md" ] || fault "share/doc/kansu/README.md is missing"
[ -f "$root/share/doc/kansu/docs/window.png" ] || fault "share/doc/kansu/docs/window.png is missing"

[ "$faults" -eq 0 ] || exit 1
echo "install tree in $root is complete"
