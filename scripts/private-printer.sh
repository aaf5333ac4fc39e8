# A printer of the tests' own, for scripts/test-windows.sh to source: a
# CUPS server with a PDF queue (cups-pdf), private to the run. Its
# configuration, spool, logs and documents are in a folder of its own; it
# listens on a Unix socket there only; the machine's /etc/cups, where
# cups-pdf reads its settings, is replaced by that folder's for the server
# alone (a mount namespace of its own). Needs root, as cups-pdf does.
#
# printer_start DIR: the server, its queue as the default printer; exports
# CUPS_SERVER (which libcups, Wine's printing among its users, reads) and
# PRIVATE_PRINTER (the queue's name).
# printer_documents: once every job is done, the PDF documents printed,
# oldest first, one a line.
# printer_stop: the server ended (nothing when none was started), and
# the two variables with it.

unset PRIVATE_PRINTER
printer_queue=Fiches
printer_dir=""
printer_pid=""

printer_start() {
  printer_dir="$1"
  rm -rf "$printer_dir"
  mkdir -p "$printer_dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,documents,pdf-spool}
  # The server's filters run as the lp user, who reads the spool.
  chmod 755 "$printer_dir" "$printer_dir"/*
  local socket="$printer_dir/cups.sock"
  cat >"$printer_dir/etc/cupsd.conf" <<EOF
Listen $socket
Browsing No
WebInterface No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
  cat >"$printer_dir/etc/cups-files.conf" <<EOF
SystemGroup root
RequestRoot $printer_dir/spool
TempDir $printer_dir/spool/tmp
CacheDir $printer_dir/cache
StateDir $printer_dir/state
ErrorLog $printer_dir/log/error_log
AccessLog $printer_dir/log/access_log
PageLog $printer_dir/log/page_log
Printcap $printer_dir/printcap
EOF
  cat >"$printer_dir/etc/cups-pdf.conf" <<EOF
Out $printer_dir/documents
AnonDirName $printer_dir/documents
Spool $printer_dir/pdf-spool
Log $printer_dir/log
Grp root
UserUMask 0022
EOF
  # shellcheck disable=SC2016 # $1 is the inner shell's.
  unshare --mount --propagation private -- sh -c \
    'mount --bind "$1/etc" /etc/cups && exec /usr/sbin/cupsd -f -c /etc/cups/cupsd.conf -s /etc/cups/cups-files.conf' \
    sh "$printer_dir" >"$printer_dir/log/cupsd.out" 2>&1 &
  printer_pid=$!
  export CUPS_SERVER="$socket"
  local tries=0
  until [ -S "$socket" ] && LC_ALL=C lpstat -r 2>/dev/null | grep -q 'is running'; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$printer_pid" 2>/dev/null; then
      cat "$printer_dir/log/cupsd.out" "$printer_dir/log/error_log" >&2 2>/dev/null || true
      echo "ÉCHEC : le serveur CUPS d'essai ne répond pas" >&2
      return 1
    fi
    sleep 0.1
  done
  # (A queue of a PPD's is said to be deprecated, on standard error.)
  if ! /usr/sbin/lpadmin -p "$printer_queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
    2>"$printer_dir/log/lpadmin.err" || ! /usr/sbin/lpadmin -d "$printer_queue" 2>>"$printer_dir/log/lpadmin.err"; then
    cat "$printer_dir/log/lpadmin.err" >&2
    echo "ÉCHEC : la file $printer_queue n'a pas pu être ajoutée" >&2
    return 1
  fi
  export PRIVATE_PRINTER="$printer_queue"
}

printer_documents() {
  local tries=0
  # A job leaves the queue once cups-pdf has written its document.
  while [ -n "$(lpstat -o "$printer_queue" 2>/dev/null)" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 600 ]; then
      echo "ÉCHEC : des travaux restent dans la file $printer_queue : $(lpstat -o)" >&2
      tail -n 20 "$printer_dir/log/error_log" >&2
      return 1
    fi
    sleep 0.1
  done
  # Named after the job's title, and "-job_N" (the queue's PPD says so).
  find "$printer_dir/documents" -type f -name '*-job_*.pdf' -printf '%f\n' \
    | sed -E 's/^(.*-job_([0-9]+)\.pdf)$/\2\t\1/' | sort -n | cut -f2- | sed "s|^|$printer_dir/documents/|"
}

printer_stop() {
  [ -n "$printer_pid" ] || return 0
  kill "$printer_pid" 2>/dev/null || true
  local tries=0
  while kill -0 "$printer_pid" 2>/dev/null && [ "$tries" -lt 100 ]; do
    tries=$((tries + 1))
    sleep 0.1
  done
  kill -9 "$printer_pid" 2>/dev/null || true
  wait "$printer_pid" 2>/dev/null || true
  printer_pid=""
  unset CUPS_SERVER PRIVATE_PRINTER
}
