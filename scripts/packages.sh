# The Debian packages the tree needs, and their check: sourced by scripts/setup.sh and
# scripts/fuzz.sh, so that there is one list. clang and its sanitizer runtimes (with the 32-bit
# ones) are for the sanitizer and fuzzing builds, ccache is the compiler cache of every build, lld its
# linker, Ninja runs the builds; chromium (headless) loads the main job's index page in its test, and
# rsvg-convert (librsvg2-bin) turns printed pages into PNG and poppler-utils reads the PDFs made from
# them; sqlite3 is the command-line reader of the project databases the system writes; zlib packs
# and unpacks the packed bitmaps (the Unfurl stand-in); tidy checks the HTML pages the system writes
# (scripts/html_check.py) after chromium has loaded them. libgsf writes the compound file around the
# workbooks of the function list; python3-xlrd and python3-olefile read them back in the tests
# (scripts/xls_check.py) and LibreOffice (headless Calc, `soffice` of libreoffice-common) converts them to CSV.
# The DXF files are read by python3-ezdxf, drawn as pictures by its drawing add-on on
# python3-matplotlib (scripts/dxf_picture.py, the host's dxf-svg) and printed to PDF by LibreCAD
# (`librecad dxf2pdf`, host/tests/demo_dxf_readers_check.py), whose pages pdfinfo counts and
# pdftoppm draws (poppler-utils) to see that they are inked.
# Quick when everything is already there: packages are checked before apt-get is asked.
ZARVO_PACKAGES=(g++-multilib clang-14 libclang-rt-14-dev ccache lld cmake make ninja-build libsqlite3-dev:i386
  libsodium-dev:i386 libbenchmark-dev:i386 googletest python3 chromium librsvg2-bin
  sqlite3 python3-ezdxf python3-dbfread zlib1g-dev:i386 poppler-utils tidy
  libgsf-1-dev:i386 python3-xlrd python3-olefile libreoffice-calc-nogui libreoffice-common
  universal-ctags python3-matplotlib librecad)

zarvo_have_package() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# Installs the packages named (the whole list without arguments) that are missing.
zarvo_install_packages() {
  local wanted=("$@") need=() p sudo=""
  [ ${#wanted[@]} -gt 0 ] || wanted=("${ZARVO_PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    zarvo_have_package "$p" || need+=("$p")
  done
  [ ${#need[@]} -gt 0 ] || return 0
  [ "$(id -u)" = 0 ] || sudo="sudo"
  # One line on the terminal; apt's and dpkg's own lines go to a log that is shown only when the
  # installation fails.
  echo "setup: installing ${need[*]}"
  local log; log=$(mktemp)
  exec 3>&1 4>&2 >"$log" 2>&1
  trap 'exec 1>&3 2>&4 3>&- 4>&-; echo "setup: the installation failed:" >&2; cat "$log" >&2; rm -f "$log"' ERR
  if ! dpkg --print-foreign-architectures | grep -qx i386; then $sudo dpkg --add-architecture i386; fi
  # Another apt-get or dpkg at work (an unattended upgrade, a second set-up) holds the package
  # manager's lock for a while: wait up to five minutes for it rather than failing at once.
  local lock_wait=(-o DPkg::Lock::Timeout=300)
  $sudo apt-get "${lock_wait[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock_wait[@]}" install -y -qq "${need[@]}"
  trap - ERR
  exec 1>&3 2>&4 3>&- 4>&-
  rm -f "$log"
}
