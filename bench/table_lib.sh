# The benchmarks' tables: a figure of two programs side by side, as median (min-max) of
# their runs, and the ratio of the second to the first. Sourced by run.sh and
# wine_rest.sh; LABEL_WIDTH and FIGURE_WIDTH set the columns.
LABEL_WIDTH=${LABEL_WIDTH:-42}
FIGURE_WIDTH=${FIGURE_WIDTH:-26}

# summary FILE COLUMN: "median min max" of one column.
summary() {
    sort -g -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}
# header FIRST SECOND RATIO: the table's first line.
header() {
    printf "%-${LABEL_WIDTH}s %-${FIGURE_WIDTH}s %-${FIGURE_WIDTH}s %s\n" "" "$1" "$2" "$3"
}
# row LABEL UNIT FORMAT COLUMN FIRST_FILE SECOND_FILE: one figure for both, and the ratio.
row() {
    local a b
    read -r -a a < <(summary "$5" "$4")
    read -r -a b < <(summary "$6" "$4")
    awk -v l="$1" -v u="$2" -v f="$3" -v am="${a[0]}" -v al="${a[1]}" -v ah="${a[2]}" \
        -v bm="${b[0]}" -v bl="${b[1]}" -v bh="${b[2]}" -v lw="$LABEL_WIDTH" -v fw="$FIGURE_WIDTH" 'BEGIN {
        us = u == "" ? "" : " " u
        as = sprintf(f "%s (" f "-" f ")", am, us, al, ah)
        bs = sprintf(f "%s (" f "-" f ")", bm, us, bl, bh)
        r = am > 0 ? sprintf("%.2f x", bm / am) : "-"
        printf "%-" lw "s %-" fw "s %-" fw "s %s\n", l, as, bs, r }'
}
