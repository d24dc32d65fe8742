# Sourced by the desktop tests' scripts: tests never run in build/dist,
# which `make run` starts from, but on a copy of it in a temporary folder
# beside it, removed when the script ends. The programs and pictures, which
# nothing writes, are linked rather than copied where the file system
# allows it.
#
# Sourcing it replaces each argument --program-folder=DIR of the script by
# a copy of DIR; program_copy and program_copy_root name the copy and its
# temporary folder.

program_folder_copy() {
    program_copy_root=$(mktemp -d "$(dirname "$1")/program-copy.XXXXXX") || exit 1
    trap 'rm -rf "$program_copy_root"' EXIT
    program_copy="$program_copy_root/dist"
    mkdir -p "$program_copy"
    for entry in "$1"/*; do
        [ -e "$entry" ] || continue
        case "$(basename "$entry")" in
        drav | qel | images)
            cp -al "$entry" "$program_copy/" 2>/dev/null || cp -a "$entry" "$program_copy/" || exit 1 ;;
        *)
            cp -a "$entry" "$program_copy/" || exit 1 ;;
        esac
    done
}

for argument in "$@"; do
    shift
    case "$argument" in
    --program-folder=*)
        program_folder_copy "${argument#--program-folder=}"
        set -- "$@" "$program_copy" ;;
    *)
        set -- "$@" "$argument" ;;
    esac
done
