#!/usr/bin/env bash
# Compares composed-unit conversions with GNU units (Debian package "units"), the classic
# command-line converter, as a cross-check while building; the test suite does not run it.
# Each case: our query, then the same value and units in GNU units' own spelling. Frequencies
# are left out: GNU units takes 1 Hz as 1/s, while here a cycle is a full turn (2π rad).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${DRAVENHOLM:-build/release/program/dravenholm}
command -v units >/dev/null || { echo "needs the units package (apt install units)"; exit 2; }
cases=(
  "1 W/m² to Btu/(h·ft²)|1 W/m^2|btu/(hr ft^2)"
  "0.6 W/(m·K) to Btu/(h·ft·°F)|0.6 W/(m K)|btu/(hr ft degF)"
  "4186.8 J/(kg·K) to Btu/(lb·°F)|4186.8 J/(kg K)|btu/(lb degF)"
  "45 MJ/kg to Btu/lb|45 MJ/kg|btu/lb"
  "1 bar·l to J|1 bar l|J"
  "1 psi·in³ to ft·lbf|1 psi in^3|ft lbf"
  "1 MW·h to GJ|1 MW hr|GJ"
  "18 kWh/100km to Wh/mi|18 kWh/(100 km)|Wh/mi"
  "1 mW/cm² to W/m²|1 mW/cm^2|W/m^2"
  "5 µm/m to mm/km|5 um/m|mm/km"
  "1 lb-ft to N·m|1 lbf ft|N m"
  "10 °C/min to K/h|10 K/min|K/hr"
  "1 kV·A to W|1 kV A|W"
  "3 µF·V to µC|3 uF V|uC"
  "2 J/(g·K) to Btu/(lb·°R)|2 J/(g K)|btu/(lb degR)"
  "1 sq ft to m²|1 ft^2|m^2"
  "1 cubic ft to l|1 ft^3|l"
  "3 ft^3/min to l/s|3 ft^3/min|l/s"
  "60 mph to km/h|60 mph|km/hr"
  "1 g/cm³ to lb/ft³|1 g/cm^3|lb/ft^3"
  "1 kW/rpm to N·m|1 kW/(rev/min)|N m"
)
status=0
for c in "${cases[@]}"; do
  IFS='|' read -r query from to <<<"$c"
  ours=$("$program" --convert "$query" --format scientific --decimals 14 | tr -d '\r')
  theirs=$(units -t -d 15 "$from" "$to")
  verdict=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { d = (a - b) / b; if (d < 0) d = -d;
                                                   print (d < 1e-12) ? "same" : "DIFFERENT" }')
  [ "$verdict" = same ] || status=1
  printf '%-9s %-40s %-24s %s\n' "$verdict" "$query" "$ours" "$theirs"
done
exit $status
