#!/usr/bin/env bash
# Makes sure a CUPS scheduler runs and the PDF queue of the printing tests exists: GALOPEX-PDF,
# a cups-pdf printer that writes every job as a PDF file into /var/spool/cups-pdf/galopex
# (its own configuration, /etc/cups/cups-pdf-galopex.conf, leaves other cups-pdf queues alone).
# Two more queues on the same printer, for the tests of a printer that does not take the
# coupons: GALOPEX-REJECT refuses every job (cupsreject), GALOPEX-STOPPED is stopped
# (cupsdisable).
# Starts cupsd directly when none runs (there may be no service manager). Uses sudo when not root.
set -euo pipefail

queue=GALOPEX-PDF
configuration=/etc/cups/cups-pdf-galopex.conf
folder=/var/spool/cups-pdf/galopex

as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

scheduler_runs() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }

if ! scheduler_runs; then
  "${as_root[@]}" cupsd
  for _ in $(seq 100); do
    scheduler_runs && break
    sleep 0.1
  done
  scheduler_runs || { echo "ensure-cups: cupsd did not start" >&2; exit 1; }
fi

"${as_root[@]}" mkdir -p "$folder"
"${as_root[@]}" chmod 1777 "$folder"
if ! grep -qs "^Out $folder\$" "$configuration"; then
  printf 'Out %s\nLabel 1\n' "$folder" | "${as_root[@]}" tee "$configuration" >/dev/null
fi

ppd=$(lpinfo -m | awk '/CUPS-PDF_opt\.ppd/ { print $1; exit }')
if [ -z "$ppd" ]; then echo "ensure-cups: no cups-pdf driver (printer-driver-cups-pdf)" >&2; exit 1; fi
if ! lpstat -p "$queue" >/dev/null 2>&1; then
  "${as_root[@]}" lpadmin -p "$queue" -E -v cups-pdf:/galopex -m "$ppd" 2>/dev/null
fi
for other in GALOPEX-REJECT GALOPEX-STOPPED; do
  if ! lpstat -p "$other" >/dev/null 2>&1; then
    "${as_root[@]}" lpadmin -p "$other" -E -v cups-pdf:/galopex -m "$ppd" 2>/dev/null
  fi
done
"${as_root[@]}" cupsreject -r "pruebas de GALOPEX" GALOPEX-REJECT
"${as_root[@]}" cupsdisable -r "pruebas de GALOPEX" GALOPEX-STOPPED
echo "ensure-cups: queue $queue writes into $folder; GALOPEX-REJECT refuses every job," \
  "GALOPEX-STOPPED is stopped"
