# Shared by the project's scripts: package set-up and the private Wine prefix.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
# The fonts Wine's font package ships; Tahoma is the grid's default face.
wine_fonts=/usr/share/wine/fonts
# A font with CJK and Greek glyphs (fonts-wqy-microhei), linked behind Tahoma in every prefix.
cjk_font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
cjk_face="WenQuanYi Micro Hei"
# The prefixes the Windows tests may also run under, build/wineprefix-<name> each: a DPI, or
# notheme for the visual style switched off (an area's PREFIXES file names the ones it runs under).
test_prefixes=(144 192 notheme)

# Installs what is missing (as root), or says what to install.
ensure_packages() {
    local missing=()
    command -v cmake >/dev/null || missing+=(cmake)
    command -v g++ >/dev/null || missing+=(g++)
    [ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
    command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64)
    command -v wine >/dev/null || missing+=(wine wine64)
    command -v xvfb-run >/dev/null || missing+=(xvfb xauth)
    [ -f "$wine_fonts/tahoma.ttf" ] || missing+=(fonts-wine)
    [ -f "$cjk_font" ] || missing+=(fonts-wqy-microhei)
    if [ "${1:-}" = "--with-format" ]; then
        command -v clang-format >/dev/null || missing+=(clang-format)
    fi
    if [ "${1:-}" = "--with-fuzzer" ]; then
        command -v clang++ >/dev/null || missing+=(clang)
        if command -v clang++ >/dev/null && ! clang_fuzzer_works; then missing+=(libclang-rt-dev); fi
    fi
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" = 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq >/dev/null
        # libclang-rt-dev is named by version on older releases.
        local list=("${missing[@]}")
        if [[ " ${list[*]} " == *" libclang-rt-dev "* ]] && ! apt-cache show libclang-rt-dev >/dev/null 2>&1; then
            local v
            v=$(clang++ --version | sed -n 's/.*version \([0-9]*\).*/\1/p' | head -1)
            list=("${list[@]/libclang-rt-dev/libclang-rt-$v-dev}")
        fi
        apt-get install -y -qq "${list[@]}" >/dev/null
    else
        echo "Missing packages; as root run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# The PDF printer of the printing tests and benchmark: CUPS with cups-pdf, installed, started and
# added here when root. Exports BRINTAL_PDF_DIR, the folder the documents land in, once it is ready;
# otherwise says why the printer tests are skipped.
ensure_pdf_printer() {
    local missing=() root_user=0
    [ "$(id -u)" = 0 ] && root_user=1
    [ -x /usr/sbin/cupsd ] || missing+=(cups)
    [ -e /usr/lib/cups/backend/cups-pdf ] || missing+=(printer-driver-cups-pdf)
    { command -v pdfinfo && command -v pdftotext; } >/dev/null || missing+=(poppler-utils)
    if [ ${#missing[@]} -gt 0 ]; then
        if [ $root_user = 0 ]; then
            echo "== printer tests skipped: not root, and missing ${missing[*]} (as root: apt-get install ${missing[*]})"
            return 0
        fi
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq >/dev/null
        apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
    if ! printer_scheduler_runs; then
        if [ $root_user = 0 ]; then
            echo "== printer tests skipped: the CUPS scheduler is not running and only root may start it"
            return 0
        fi
        /usr/sbin/cupsd
        local waited=0
        until printer_scheduler_runs || [ $waited -ge 100 ]; do sleep 0.2; waited=$((waited + 1)); done
    fi
    if [ $root_user = 1 ]; then
        lpstat -v PDF >/dev/null 2>&1 ||
            lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null || true
        cupsenable PDF 2>/dev/null || true
        cupsaccept PDF 2>/dev/null || true
        lpstat -d 2>/dev/null | grep -q ': PDF$' || lpadmin -d PDF 2>/dev/null || true
    fi
    if ! lpstat -d 2>/dev/null | grep -q ': PDF$'; then
        if [ $root_user = 1 ]; then
            echo "The PDF printer could not be set up (CUPS scheduler, cups-pdf queue PDF as the default)" >&2
            return 1
        fi
        echo "== printer tests skipped: the PDF printer is not set up and only root may add it"
        return 0
    fi
    # cups-pdf writes into the PDF folder of the user who printed.
    BRINTAL_PDF_DIR="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
    export BRINTAL_PDF_DIR
    echo "== PDF printer ready: documents land in $BRINTAL_PDF_DIR"
}

printer_scheduler_runs() {
    lpstat -r 2>/dev/null | grep -q 'is running'
}

clang_fuzzer_works() {
    local dir
    dir=$(mktemp -d)
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$dir/f.cpp"
    clang++ -fsanitize=fuzzer,address "$dir/f.cpp" -o "$dir/f" >/dev/null 2>&1
    local rc=$?
    rm -rf "$dir"
    return $rc
}

# Fails, naming it, when a Windows binary imports a DLL that is not part of the system (a compiler
# runtime such as libstdc++-6.dll, libgcc_s_seh-1.dll or libwinpthread-1.dll).
only_system_dlls() {
    local binary=$1
    if x86_64-w64-mingw32-objdump -p "$binary" | grep -i 'DLL Name' |
        grep -viE 'kernel32|user32|gdi32|comctl32|comdlg32|msimg32|uxtheme|msvcrt|advapi32|shell32|ole32|oleaut32|oleacc|uiautomationcore|api-ms-win'; then
        echo "$binary depends on a DLL that is not part of the system" >&2
        return 1
    fi
}

# A private Wine prefix under build/, made once; the graphics driver is "null" or the default. A
# third argument names a variant of test_prefixes whose settings the prefix gets on top.
wine_prefix() {
    local prefix=$1 driver=$2 variant=${3:-}
    # No debugger: a crashing test program ends at once instead of waiting in winedbg.
    export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
    if [ ! -f "$prefix/.brintal-ready" ]; then
        mkdir -p "$prefix"
        wineboot -i </dev/null >/dev/null 2>&1 || true
        wineserver -w </dev/null >/dev/null 2>&1 || true
        if [ "$driver" = null ]; then
            wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1
            wineserver -w </dev/null >/dev/null 2>&1 || true
        fi
        touch "$prefix/.brintal-ready"
    fi
    install_prefix_fonts "$prefix"
    apply_prefix_settings "$prefix" "$variant"
}

# Makes build/wineprefix-<name> for each of test_prefixes (in parallel: each has its own server),
# with the null graphics driver like the default prefix.
make_test_prefixes() {
    local name pids=() failed=0 pid
    for name in "${test_prefixes[@]}"; do
        (wine_prefix "$(prefix_dir "$name")" null "$name") &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
    return $failed
}

# The folder of a prefix by name: the default prefix for none, else build/wineprefix-<name>.
prefix_dir() {
    if [ -z "${1:-}" ]; then echo "$root/build/wineprefix"; else echo "$root/build/wineprefix-$1"; fi
}

# Text is measured as on Windows only with the real faces: without Tahoma in the prefix's Fonts
# folder every Tahoma text falls back to another family. The CJK font beside it is what the link
# behind Tahoma names.
install_prefix_fonts() {
    local fonts=$1/drive_c/windows/Fonts face
    mkdir -p "$fonts"
    for face in "$wine_fonts/tahoma.ttf" "$wine_fonts/tahomabd.ttf" "$cjk_font"; do
        cmp -s "$face" "$fonts/$(basename "$face")" || cp "$face" "$fonts/"
    done
}

# Writes the prefix's registry settings when they differ from those it last took (kept in
# .brintal-settings.reg), then ends its server: Wine reads the DPI only when its server starts.
apply_prefix_settings() {
    local prefix=$1 variant=$2 wanted
    wanted=$(prefix_settings "$variant") || return 1
    if [ "$wanted" = "$(cat "$prefix/.brintal-settings.reg" 2>/dev/null)" ]; then return 0; fi
    printf '%s\n' "$wanted" >"$prefix/.brintal-settings.new.reg"
    WINEPREFIX=$prefix wine regedit /S "$(WINEPREFIX=$prefix winepath -w "$prefix/.brintal-settings.new.reg")" \
        </dev/null >/dev/null 2>&1
    WINEPREFIX=$prefix wineserver -k </dev/null >/dev/null 2>&1 || true
    WINEPREFIX=$prefix wineserver -w </dev/null >/dev/null 2>&1 || true
    mv "$prefix/.brintal-settings.new.reg" "$prefix/.brintal-settings.reg"
}

# The registry file every prefix imports: CJK and Greek glyphs behind Tahoma for drawn text (the
# system link), and for edit controls, which find them only through SimSun (one of the faces Wine
# itself links behind Tahoma), so SimSun and the other CJK UI faces are replaced by the CJK font;
# then the variant's DPI, or the theme switched off. "MS Shell Dlg" stays Tahoma (and so has the
# link) and "Segoe UI" stays missing: replacing either would draw Latin text in the CJK font.
prefix_settings() {
    local variant=$1 face link
    link=$(printf '%s,%s\0\0' "$(basename "$cjk_font")" "$cjk_face" | od -An -v -tx1 | tr -s ' \n' ',')
    link=${link#,}
    echo 'REGEDIT4'
    echo
    echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]'
    echo "\"Tahoma\"=hex(7):${link%,}"
    echo
    echo '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]'
    for face in "SimSun" "MS UI Gothic" "PMingLiU" "Gulim" "Microsoft YaHei" "Malgun Gothic"; do
        echo "\"$face\"=\"$cjk_face\""
    done
    case $variant in
        "") ;;
        notheme)
            echo
            echo '[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]'
            echo '"ThemeActive"="0"'
            ;;
        *[!0-9]*)
            echo "unknown prefix variant: $variant (a DPI, or notheme)" >&2
            return 1
            ;;
        *)
            echo
            echo '[HKEY_CURRENT_USER\Control Panel\Desktop]'
            printf '"LogPixels"=dword:%08x\n' "$variant"
            ;;
    esac
}

# Keeps one wineserver alive so each program starts fast; its helpers must not hold our pipes.
# Without an argument it serves WINEPREFIX, else the prefix folder given.
start_wine() {
    local prefix=${1:-$WINEPREFIX} keeper=$root/build/win/bin/win_desktop_keeper.exe
    # An already running server for this prefix is fine: it serves the tests as well.
    WINEPREFIX=$prefix wineserver -p </dev/null >/dev/null 2>&1 || true
    WINEPREFIX=$prefix wine wineboot </dev/null >/dev/null 2>&1 || true
    # Wine closes a desktop a second after its last program ends, and the explorer that opens it
    # again for the next program holds that program's output open for a second after it ends
    # (CTest waits for it): a hidden window keeps the desktop open while the server runs.
    if [ -f "$keeper" ]; then
        (WINEPREFIX=$prefix wine "$keeper" </dev/null >/dev/null 2>&1 &)
    fi
}

stop_wine() {
    local prefix=${1:-$WINEPREFIX}
    WINEPREFIX=$prefix wineserver -k </dev/null >/dev/null 2>&1 || true
}

# The servers of the default prefix and of every test prefix, started and stopped together.
start_test_wines() {
    local name pids=()
    start_wine "$(prefix_dir)" &
    pids+=($!)
    for name in "${test_prefixes[@]}"; do
        start_wine "$(prefix_dir "$name")" &
        pids+=($!)
    done
    wait "${pids[@]}"
}

stop_test_wines() {
    local name
    stop_wine "$(prefix_dir)"
    for name in "${test_prefixes[@]}"; do stop_wine "$(prefix_dir "$name")"; done
}

configure_windows_tree() {
    cmake -S "$root" -B "$root/build/win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
}
