# A print server of the test run's own, for the scenarios that print. Sourced after common.sh.
#
# Its one queue, "PDF", writes each job over the file that VURL_PRINTOUT names. Everything it keeps
# lies under out/printer, and it listens only on a socket there, so that runs in several worktrees
# never meet; CUPS_SERVER leads the programs of the run, Wine's among them, to it. The queue takes
# the generic PDF driver with a file device: the PDF printer package writes only to folders that
# its configuration in /etc/cups names.

start_printer() {
    need_packages cups-daemon cups-client cups-filters ghostscript libcups2 poppler-utils
    local server=$out/printer
    rm -rf "$server"
    mkdir -p "$server"/{spool,cache,state,tmp,log}
    chmod 1777 "$server/tmp" # run as root, it runs the filters as another user
    export CUPS_SERVER=$server/socket VURL_PRINTOUT=$server/printout.pdf
    cat >"$server/cupsd.conf" <<CONF
Listen $CUPS_SERVER
Browsing No
WebInterface No
LogLevel warn
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$server/cups-files.conf" <<CONF
ServerRoot $server
RequestRoot $server/spool
CacheDir $server/cache
StateDir $server/state
TempDir $server/tmp
ErrorLog $server/log/error_log
AccessLog $server/log/access_log
PageLog $server/log/page_log
Printcap $server/state/printcap
FileDevice Yes
CONF
    ((EUID == 0)) || printf 'User %s\nGroup %s\n' "$(id -un)" "$(id -gn)" >>"$server/cups-files.conf"

    /usr/sbin/cupsd -f -c "$server/cupsd.conf" -s "$server/cups-files.conf" </dev/null >"$server/log/cupsd" 2>&1 &
    printer=$!
    at_exit stop_printer
    timeout 30 sh -c 'until lpstat -r >/dev/null 2>&1; do sleep 0.1; done' ||
        fail "cannot start the print server: $(cat "$server"/log/*)"
    # Drivers are said to be going away; this one is still the way to a PDF.
    lpadmin -p PDF -v "file://$VURL_PRINTOUT" -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd -E 2>&1 |
        { grep -v 'drivers are deprecated' >&2 || true; } || fail "cannot add the PDF printer"
}

stop_printer() {
    kill "$printer" 2>/dev/null || true
    wait "$printer" 2>/dev/null || true
}
