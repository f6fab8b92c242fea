#!/usr/bin/env bash
# "cmake --install" into a scratch prefix gives a program that runs from any working folder: it
# finds its font and sounds in ../share/rumblor, reaches the options screen and plays the music.
# "--version" prints the name and the project's version.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display

build=$(cd "$(dirname "$game")/.." && pwd)
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; exit 1; }
installed="$prefix/bin/rumblor"
for file in "$installed" "$prefix/share/rumblor/fonts/LeagueGothic-Italic.otf" "$prefix/share/rumblor/sounds/Music.ogg" \
  "$prefix/share/applications/org.example.Rumblor.desktop" "$prefix/share/metainfo/org.example.Rumblor.metainfo.xml" \
  "$prefix/share/icons/hicolor/48x48/apps/rumblor.png" "$prefix/share/icons/hicolor/scalable/apps/rumblor.svg" \
  "$prefix/share/man/man6/rumblor.6.gz"; do
  [ -s "$file" ] || { echo "not installed: ${file#$prefix/}"; exit 1; }
done
version=$(grep -o 'release version="[^"]*"' "$prefix/share/metainfo/org.example.Rumblor.metainfo.xml" | cut -d'"' -f2)
[ "$(DISPLAY= "$installed" --version)" = "Rumblor! $version" ] || { echo "--version says: $("$installed" --version)"; exit 1; }
zcat "$prefix/share/man/man6/rumblor.6.gz" | grep -q '^\.B \\-\\-window | \\-win$' || { echo "the manual lacks --window"; exit 1; }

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
kill -TERM $pid
wait $pid
echo "installed game: ok"
