#!/usr/bin/env bash
# The shader renderer is the default; "--drawer GLImmediateDrawer" picks the immediate one;
# on an OpenGL 1.x context the game falls back to the immediate renderer and still runs.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display

# Runs the game in a fresh settings folder until it has shown its first frame; prints the path of its log.
run() {
  local name=$1; shift
  use_settings "$name"
  "$game" --window --width 640 --height 360 --debug "$@" &
  local pid=$!
  wait_for "First frame of LoadingScreen shown" 20 >&2 || { kill $pid; exit 1; }
  kill -TERM $pid
  wait $pid || { echo "$name: exit status $?" >&2; exit 1; }
  ls "$HOME"/ZelkinDebugFile-*.txt
}

expect() { grep -qF "$2" "$1" || { echo "log lacks: $2"; exit 1; }; }
refuse() { ! grep -qF "$2" "$1" || { echo "log has: $2"; exit 1; }; }

log=$(run default)
expect "$log" "GLESDrawer: Default shader loaded."
expect "$log" "SDL2.0Application: Drawer initialised."
refuse "$log" "GLImmediateDrawer:"

log=$(run named --drawer GLImmediateDrawer)
expect "$log" "GLImmediateDrawer: Frame buffer initialised."
refuse "$log" "GLESDrawer"

log=$(MESA_GL_VERSION_OVERRIDE=1.4 run old)
expect "$log" "GLESDrawer not supported. Falling back to GLImmediateDrawer"
expect "$log" "GLImmediateDrawer: Frame buffer initialised."
refuse "$log" "GLESDrawer: Default shader loaded."
expect "$log" "SDL2.0Application: Event loop started."
echo "drawer choice: ok"
