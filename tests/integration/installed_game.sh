#!/usr/bin/env bash
# "cmake --install" into a scratch prefix gives a program that runs from any working folder: it
# finds its font and sounds in ../share/rumblor, reaches the options screen and plays the music.
# "--version" prints the name and the project's version; the manual describes every option; the
# window's class ties it to the desktop entry.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEO_X11_WMCLASS
need_display

build=$(cd "$(dirname "$game")/.." && pwd)
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; exit 1; }
installed="$prefix/bin/rumblor"
for file in "$installed" "$prefix/share/rumblor/fonts/LeagueGothic-Italic.otf" "$prefix/share/rumblor/sounds/Music.ogg" \
  "$prefix/share/applications/org.example.rumblor.desktop" "$prefix/share/metainfo/org.example.rumblor.metainfo.xml" \
  "$prefix/share/icons/hicolor/48x48/apps/rumblor.png" "$prefix/share/icons/hicolor/scalable/apps/rumblor.svg" \
  "$prefix/share/man/man6/rumblor.6.gz"; do
  [ -s "$file" ] || { echo "not installed: ${file#$prefix/}"; exit 1; }
done
version=$(grep -o 'release version="[^"]*"' "$prefix/share/metainfo/org.example.rumblor.metainfo.xml" | cut -d'"' -f2)
[ "$(DISPLAY= "$installed" --version)" = "Rumblor! $version" ] || { echo "--version says: $("$installed" --version)"; exit 1; }
# The manual renders without warnings and describes every option the program takes ("-w [val]" in the
# help's usage line, "--width pixels, -w pixels" in the manual).
manual=$(MANWIDTH=200 LC_ALL=C man --warnings -l "$prefix/share/man/man6/rumblor.6.gz" 2>"$scratch/man.warnings")
[ ! -s "$scratch/man.warnings" ] || { echo "man warns:"; cat "$scratch/man.warnings"; exit 1; }
usage=$(DISPLAY= "$installed" --help | sed -n '/^Usage:$/{n;p;}')
for option in ${usage#* }; do
  [ "$option" = "[val]" ] && continue
  grep -qE -- "^ +--[A-Za-z-]+( [^,]+)?, $option( |$)" <<<"$manual" || { echo "the manual lacks $option"; exit 1; }
done

# Started from elsewhere, with nothing beside it: everything comes from share/rumblor.
mkdir -p "$scratch/elsewhere"
cd "$scratch/elsewhere"
"$installed" --window --width 1280 --height 720 --debug &
pid=$!
wait_for "New state created: OptionsScreen" || { kill $pid; exit 1; }
wait_for "FreetypeFontAtlas: Atlas initialised." || { kill $pid; exit 1; }
grep -qF "FreetypeFontAtlas: Initialising atlas for $prefix/share/rumblor/fonts/LeagueGothic-Italic.otf" "$log" ||
  { echo "the font did not come from the installation"; kill $pid; exit 1; }
grep -qF "LoadingScreen: Sound file added: $prefix/share/rumblor/sounds/Music.ogg" "$log" ||
  { echo "the music did not come from the installation"; kill $pid; exit 1; }
if grep -E "There was no file at|Could not find sound|Could not open file" "$log"; then kill $pid; exit 1; fi
# Docks tie the window to its launcher by the window's class: the desktop entry's id and its StartupWMClass.
desktop="$prefix/share/applications/org.example.rumblor.desktop"
wm_class=$(xprop -id "$(xdotool search --name '^Rumblor!$' | head -1)" WM_CLASS)
[ "$wm_class" = 'WM_CLASS(STRING) = "org.example.rumblor", "org.example.rumblor"' ] ||
  { echo "the window's class is not the desktop id: $wm_class"; kill $pid; exit 1; }
grep -qx "StartupWMClass=org.example.rumblor" "$desktop" || { echo "the desktop entry names another class"; kill $pid; exit 1; }
kill -TERM $pid
wait $pid
echo "installed game: ok"
