#!/usr/bin/env bash
# Says when the recorded function order (cmake/shell_function_order.txt) has gone stale: more than
# a tenth of its names no longer name a function of the linked library. A stale list still links
# (lld passes a missing name over) but no longer keeps start-up's code together, so the idle app
# keeps more of its library resident. Run by the benchmark build after it links the library.
#   scripts/check-function-order.sh LIBRARY ORDER_FILE
set -euo pipefail
export LC_ALL=C
library="$1" order="$2"
names="$(mktemp)"
trap 'rm -f "$names"' EXIT
nm --defined-only "$library" | awk '{ print $NF }' | sort -u >"$names"
total=$(grep -c . "$order" || true)
gone=$(grep . "$order" | sort -u | comm -23 - "$names" | wc -l)
if ((total > 0 && gone * 10 > total)); then
    echo "warning: $gone of the $total functions in $(basename "$order") are no longer in the code:" \
        "record the order again with scripts/record-function-order.sh" >&2
fi
