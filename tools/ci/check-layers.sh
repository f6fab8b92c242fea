#!/usr/bin/env bash
# Checks every include against the layer table in CONVENTIONS.md: each row names folders and the other top
# folders they may include; an include of any other top folder of the repository fails. "each other" lets a
# row's folders include one another, "the whole application layer" stands for every folder of the rows above
# the game's, and "anything" leaves the row unchecked.
set -euo pipefail
cd "$(dirname "$0")/../.."

# The table's rows as "folders|allowed", both lists of names without the trailing slash.
rows=$(awk '
  /^## Layers/ { inside = 1; next }
  /^## / { inside = 0 }
  inside && /^\| `/ {
    split($0, cell, "|")
    folders = ""; allowed = ""
    text = cell[2]
    while (match(text, /`[^`]+\/`/)) { folders = folders " " substr(text, RSTART + 1, RLENGTH - 3); text = substr(text, RSTART + RLENGTH) }
    text = cell[4]
    if (text ~ /anything/) allowed = " *"
    if (text ~ /the whole application layer/) allowed = allowed " @layer"
    if (text ~ /each other/) allowed = allowed folders
    while (match(text, /`[^`]+\/`/)) { allowed = allowed " " substr(text, RSTART + 1, RLENGTH - 3); text = substr(text, RSTART + RLENGTH) }
    print folders "|" allowed
  }' CONVENTIONS.md)
if [ -z "$rows" ]; then
  echo "check-layers: no layer table found in CONVENTIONS.md"
  exit 1
fi

# The application layer: every folder of a row that neither is the game nor may include anything.
layer=""
while IFS='|' read -r folders allowed; do
  case " $allowed " in *" * "* | *" @layer "*) continue ;; esac
  layer="$layer $folders"
done <<<"$rows"

top_folders=" $(git ls-files | grep / | cut -d/ -f1 | sort -u | tr '\n' ' ')"
failed=0
checked=0
while IFS='|' read -r folders allowed; do
  case " $allowed " in *" * "*) continue ;; esac
  allowed=${allowed//@layer/$layer}
  for folder in $folders; do
    checked=$((checked + 1))
    # Every quoted or angled include whose path starts with a top folder of the repository.
    while IFS= read -r hit; do
      [ -n "$hit" ] || continue
      target=$(sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\.\.\/)*([^/">]+)\/.*/\2/' <<<"$hit")
      [ "$target" = "$folder" ] && continue
      case "$top_folders" in *" $target "*) ;; *) continue ;; esac
      case " $allowed " in *" $target "*) continue ;; esac
      [ $failed -eq 0 ] && echo "Includes the layer table in CONVENTIONS.md does not allow:"
      echo "  $hit  ($folder/ may not include $target/)"
      failed=1
    done < <(git grep --untracked -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\.\./)*[^/">]+/' -- "$folder/" || true)
  done
done <<<"$rows"

# Operating-system headers belong to platform/ alone: everything else reaches the system through it, SDL or the
# standard library. Tests and tools may use them.
os_headers='unistd|fcntl|dirent|pthread|signal|poll|dlfcn|pwd|grp|termios|syslog|spawn|netdb|ifaddrs|windows|winsock2|io|direct|(sys|arpa|netinet|net|linux)/[A-Za-z0-9_]+'
while IFS= read -r hit; do
  [ -n "$hit" ] || continue
  [ $failed -eq 0 ] && echo "Includes the layer table in CONVENTIONS.md does not allow:"
  echo "  $hit  (only platform/ includes operating-system headers)"
  failed=1
done < <(git grep --untracked -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($os_headers)\.h>" -- \
  $(git ls-files | grep / | cut -d/ -f1 | sort -u | grep -vxE 'platform|tests|tools') || true)
[ $failed -eq 0 ] || exit 1
echo "check-layers: the includes of $checked folders follow the layer table; operating-system headers only in platform/"
