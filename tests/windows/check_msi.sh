#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows Installer package, read and then installed under Wine as a user would, in a Wine
# prefix of its own:
#   - its summary says per-user with no elevation; its tables hold the product's name, version,
#     publisher and icon for Add/Remove Programs without a "modify" button, a plain Start-menu
#     shortcut with the icon, and the major upgrade; it carries the zip's program and texts;
#   - `msiexec /i … /qn` installs the program and the texts into %LOCALAPPDATA%\Programs\<name>,
#     the shortcut into the user's Start menu and an Add/Remove Programs entry with the name,
#     version, publisher and icon; the installed program passes the black-box run;
#   - the package of the next version installs over it, leaving one copy and one entry, and the
#     older one then refuses to install;
#   - `msiexec /x … /qn` removes everything the install made: files, folders, shortcut, the
#     registry values and the entry.
#
#   bash tests/windows/check_msi.sh MSI NEXT_MSI ZIP ICO PRODUCT_NAME VERSION PUBLISHER [WINE]
#
# NEXT_MSI is the same package one version on. Needs msitools, python3, Wine and a display with a
# window manager (for the black-box run; without DISPLAY it makes one with with_display.sh).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ $# -ge 7 ] || { sed -n '2,19p' "$0" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ]; then
    exec bash "$here/with_display.sh" bash "$0" "$@"
fi
# A fresh Wine prefix, whatever prefix the caller has.
if [ -z "${RESISTOR_MSI_PREFIX:-}" ]; then
    RESISTOR_MSI_PREFIX=1 exec bash "$here/with_wine_prefix.sh" bash "$0" "$@"
fi
msi=$(realpath "$1") next_msi=$(realpath "$2") zip=$(realpath "$3") ico=$(realpath "$4")
name=$5 version=$6 publisher=$7 wine=${8:-wine}
export WINEDEBUG=-all

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
pass() { echo "ok: $*"; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# --- The package as built ----------------------------------------------------------------------

# table MSI TABLE: the table's rows, tab-separated, after msiinfo's three header lines.
table() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
# property MSI NAME: a value of the Property table.
property() { table "$1" Property | awk -F '\t' -v p="$2" '$1 == p { print $2; found = 1 } END { exit !found }'; }

summary=$(msiinfo suminfo "$msi") || fail "msiinfo cannot read $msi"
# The word count: 2 compressed, 8 no elevation needed (a per-user package).
words=$(sed -n 's/^Source: \([0-9]*\) .*/\1/p' <<<"$summary")
[ -n "$words" ] && [ $((words & 8)) -ne 0 ] && [ $((words & 2)) -ne 0 ] ||
    fail "the summary does not mark a compressed package needing no elevation: Source: ${words:-none}"
grep -q '^Template: x64;' <<<"$summary" || fail "not a 64-bit package: $(grep '^Template' <<<"$summary")"
[ -z "$(property "$msi" ALLUSERS || true)" ] || fail "ALLUSERS is set: a per-machine install"
pass "summary: compressed, per user with no elevation (word count $words), x64"

for expected in "ProductName=$name" "ProductVersion=$version" "Manufacturer=$publisher" \
    ARPNOMODIFY=1; do
    actual=$(property "$msi" "${expected%%=*}") || fail "no property ${expected%%=*}"
    [ "$actual" = "${expected#*=}" ] || fail "${expected%%=*} is '$actual', not '${expected#*=}'"
done
icon=$(property "$msi" ARPPRODUCTICON) || fail "no ARPPRODUCTICON: Add/Remove Programs shows no icon"
msiinfo extract "$msi" "Icon.$icon" >"$scratch/icon" 2>/dev/null || fail "no icon $icon in the Icon table"
cmp -s "$scratch/icon" "$ico" || fail "the icon $icon is not $(basename "$ico")"
upgrade_code=$(property "$msi" UpgradeCode) product_code=$(property "$msi" ProductCode)
pass "properties: $name $version by $publisher, icon $icon, no modify button"

# Two rows for the upgrade code: older versions are found and removed, newer ones stop the install.
upgrades=$(table "$msi" Upgrade)
grep -qP "^\Q$upgrade_code\E\t\t\Q$version\E\t\t1\t" <<<"$upgrades" &&
    grep -qP "^\Q$upgrade_code\E\t\Q$version\E\t\t\t2\t" <<<"$upgrades" ||
    fail "the Upgrade table does not hold the major upgrade of $upgrade_code: $upgrades"
[ "$(property "$next_msi" UpgradeCode)" = "$upgrade_code" ] &&
    [ "$(property "$next_msi" ProductCode)" != "$product_code" ] ||
    fail "the next version's package is not a new product of the same upgrade code"
pass "major upgrade: upgrade code $upgrade_code, product code $product_code"

# The shortcut: a plain target (an advertised one names a feature instead), the program's icon.
# (Tab is white space to read, which would merge the empty columns.)
mapfile -t shortcut < <(table "$msi" Shortcut | head -n1 | tr '\t' '\n')
[ "${shortcut[1]}" = ProgramMenuFolder ] && [ "${shortcut[2]}" = "$name" ] ||
    fail "no shortcut '$name' in the Start menu: ${shortcut[*]}"
[ "${shortcut[4]}" = '[INSTALLDIR]resistor.exe' ] ||
    fail "the shortcut's target is '${shortcut[4]}', not the installed resistor.exe"
[ "${shortcut[8]}" = "$icon" ] || fail "the shortcut's icon is '${shortcut[8]}', not $icon"
pass "shortcut '$name' in the Start menu to [INSTALLDIR]resistor.exe, icon $icon"

# The folders it makes are removed with it (on Windows; Wine removes empty folders anyway).
removed=$(table "$msi" RemoveFile | awk -F '\t' '$3 == "" && $5 == 2 { print $4 }' | sort | tr '\n' ' ')
directories=$(table "$msi" Directory | awk -F '\t' '$1 == "INSTALLDIR" || $3 == "Programs" { print $1 }' |
    sort | tr '\n' ' ')
[ -n "$removed" ] && [ "$removed" = "$directories" ] ||
    fail "the folders removed on uninstall ($removed) are not those made ($directories)"
pass "folders removed on uninstall: $removed"

# The files: the zip's program and texts, but its README, which is about the zip.
mkdir "$scratch/zip" "$scratch/msi"
python3 -m zipfile -e "$zip" "$scratch/zip"
rm "$scratch/zip/README.txt"
msiextract -C "$scratch/msi" "$msi" >/dev/null
# Under LocalAppDataFolder, which msiextract leaves out.
diff -r "$scratch/zip" "$scratch/msi/Programs/$name" >&2 &&
    [ "$(find "$scratch/msi" -type f | wc -l)" -eq "$(find "$scratch/zip" -type f | wc -l)" ] ||
    fail "the package does not install the zip's files (without README.txt) into Programs\\$name"
pass "files: those of the zip, but README.txt: $(ls "$scratch/zip" | tr '\n' ' ')"

# --- Installed under Wine -------------------------------------------------------------------

# unix_path WINDOWS_PATH_WITH_VARIABLES: where Wine keeps it.
unix_path() { winepath -u "$("$wine" cmd /c "echo $1" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
local_programs=$(unix_path '%LOCALAPPDATA%')/Programs
start_menu=$(unix_path '%APPDATA%')'/Microsoft/Windows/Start Menu/Programs'
folder=$local_programs/$name
link=$start_menu/$name.lnk

# entries: the Add/Remove Programs entries for this product name, as "key<TAB>field=value" lines.
# Windows puts a per-user entry under HKCU, Wine under HKLM: both are read, and the 32-bit view.
entries() {
    local root
    for root in 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
        'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
        'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'; do
        "$wine" reg export "$root" "$scratch/entries.reg" /y >/dev/null 2>&1 || continue
        iconv -f UTF-16 -t UTF-8 "$scratch/entries.reg" | tr -d '\r' |
            awk -v name="$name" '
                /^\[/ { if (shown) printf "%s", block; key = $0; block = ""; shown = 0; next }
                /^"/ { block = block key "\t" $0 "\n"; if ($0 == "\"DisplayName\"=\"" name "\"") shown = 1 }
                END { if (shown) printf "%s", block }'
    done
}
# registry_text ROOT: a registry tree as text, to look for what the install left.
registry_text() {
    "$wine" reg export "$1" "$scratch/tree.reg" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$scratch/tree.reg" | tr -d '\r'
}
# files: every file and folder of the prefix's drive C, but Wine's own changing ones and the
# folders of Windows Installer's caches (which Windows has anyway; what is in them counts).
files() {
    (cd "$WINEPREFIX/drive_c" && find . | sort |
        grep -vE '^\./(windows/(temp|logs)|users/[^/]+/Temp)(/|$)' |
        grep -vxE '\./(windows|users/[^/]+/AppData/Roaming/Microsoft)/Installer')
}

check_installed() { # check_installed VERSION PRODUCT_CODE
    [ -d "$folder" ] || fail "$folder was not made"
    (cd "$folder" && find . -type f | sort) >"$scratch/installed"
    (cd "$scratch/zip" && find . -type f | sort) >"$scratch/expected"
    diff "$scratch/expected" "$scratch/installed" >&2 || fail "the installed files are not the package's"
    cmp -s "$folder/resistor.exe" "$scratch/zip/resistor.exe" || fail "the installed resistor.exe is not the one built"
    [ "$(find "$local_programs" -mindepth 1 -maxdepth 1 | wc -l)" -eq 1 ] ||
        fail "more than one folder in $local_programs: $(ls "$local_programs")"

    local entry
    entry=$(entries)
    [ "$(cut -f1 <<<"$entry" | sort -u | wc -l)" -eq 1 ] ||
        fail "not one Add/Remove Programs entry named $name: $(cut -f1 <<<"$entry" | sort -u)"
    [[ $(head -n1 <<<"$entry") == *"\\$2]"* ]] || fail "the entry is not product $2's: $(head -n1 <<<"$entry")"
    local field
    for field in "\"DisplayVersion\"=\"$1\"" "\"Publisher\"=\"$publisher\"" '"NoModify"=dword:00000001'; do
        grep -qF $'\t'"$field" <<<"$entry" || fail "the Add/Remove Programs entry lacks $field: $entry"
    done
    # Its icon: Wine's Windows Installer records the product's icon, cached from the Icon table,
    # where Add/Remove Programs finds it (Windows writes DisplayIcon too).
    local cached
    cached=$(registry_text 'HKCU\Software\Microsoft\Installer' |
        sed -n 's/^"ProductIcon"="\(.*\)"$/\1/p' | sed 's/\\\\/\\/g')
    [ -n "$cached" ] || fail "no product icon recorded for Add/Remove Programs"
    cmp -s "$(winepath -u "$cached")" "$ico" || fail "the recorded product icon $cached is not $(basename "$ico")"

    # A plain shell link (no Windows Installer descriptor, HasDarwinID 0x1000 of LinkFlags) to the
    # installed program, with the cached icon.
    [ -f "$link" ] || fail "no Start-menu shortcut $link"
    local flags
    flags=$(od -An -tu4 -j20 -N4 "$link" | tr -d ' ')
    [ "$(od -An -tx1 -N4 "$link" | tr -d ' ')" = 4c000000 ] || fail "$link is not a shell link"
    [ $((flags & 0x1000)) -eq 0 ] || fail "$link is an advertised shortcut (LinkFlags $flags)"
    local text # the link's strings, in the ANSI code page (Cyrillic lost) and in UTF-16
    text=$(strings "$link"; strings -e l "$link")
    grep -qE '\\AppData\\Local\\Programs\\[^\\]+\\resistor\.exe$' <<<"$text" ||
        fail "$link does not point at the installed resistor.exe: $(grep -i 'exe' <<<"$text" || true)"
    grep -qF "$cached" <<<"$text" || fail "$link does not show the product icon $cached"
}

before=$(files)
"$wine" msiexec /i "$msi" /qn || fail "msiexec /i $(basename "$msi") /qn failed (exit status $?)"
check_installed "$version" "$product_code"
pass "installed: $folder, its shortcut and one Add/Remove Programs entry ($name $version, $publisher, icon)"

bash "$here/blackbox.sh" "$folder/resistor.exe" "$wine" || fail "the installed program failed the black-box run"
pass "the installed program passed the black-box run"

next_version=$(property "$next_msi" ProductVersion) next_code=$(property "$next_msi" ProductCode)
"$wine" msiexec /i "$next_msi" /qn || fail "the next version's package did not install (exit status $?)"
check_installed "$next_version" "$next_code"
pass "$next_version installed over $version: one folder, one entry"
if "$wine" msiexec /i "$msi" /qn; then
    fail "$version installed over $next_version"
fi
check_installed "$next_version" "$next_code"
pass "$version then refused to install over $next_version"

"$wine" msiexec /x "$next_msi" /qn || fail "msiexec /x $(basename "$next_msi") /qn failed (exit status $?)"
[ -z "$(entries)" ] || fail "the Add/Remove Programs entry is still there: $(entries)"
left=$(comm -13 <(echo "$before") <(files))
[ -z "$left" ] || fail "removing the program left behind: $left"
# The values the components kept as their key paths, and what Windows Installer recorded of the
# product (its name, its icon).
for tree in "HKCU\\Software\\$publisher" 'HKCU\Software\Microsoft\Installer' \
    'HKLM\Software\Classes\Installer' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Installer'; do
    left=$(registry_text "$tree" | grep -F -e "$name" -e "$(basename "$ico")" || true)
    [ -z "$left" ] || fail "removing the program left in $tree: $left"
done
pass "removed: no file, folder, shortcut, registry value or entry left"
