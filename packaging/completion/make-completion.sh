#!/usr/bin/env bash
# make-completion.sh VESK_CALC TEMPLATE OUTPUT: the completion with the service codes and the
# supervision kinds of the catalogue, as `vesk-calc services` lists them.
set -euo pipefail
listing=$(QT_QPA_PLATFORM=offscreen "$1" services)
kinds=$(awk -F '\t' '$1 ~ /^Nadzor i savjet\/Nadzor\// {print $2}' <<<"$listing" | tr '\n' ' ')
codes=$(awk -F '\t' '$1 !~ /^Nadzor i savjet\/Nadzor\// {print $2}' <<<"$listing" | sort -u |
  tr '\n' ' ')
[ -n "$kinds" ] && [ -n "$codes" ] || { echo "make-completion.sh: no services listed" >&2; exit 1; }
sed -e "s|@SERVICE_CODES@|${codes% }|" -e "s|@SUPERVISION_KINDS@|${kinds% }|" "$2" >"$3.tmp"
mv "$3.tmp" "$3"
