#!/bin/sh
# The screens tool fails loudly: a picture it cannot write, or a folder it
# cannot create, is named on stderr and the tool exits non-zero.
# Usage: screens_failures.sh SCREENS WORK_FOLDER
set -u
screens=$1
work=$2
status=0

# Runs the tool on a folder and expects a failure whose stderr holds `message`.
expect_failure() {
    folder=$1
    message=$2
    errors=$("$screens" "$folder" 2>&1 >/dev/null)
    code=$?
    if [ "$code" -eq 0 ]; then
        echo "FAIL: screens $folder exited 0"
        status=1
    fi
    case $errors in
    *"$message"*) ;;
    *)
        echo "FAIL: screens $folder did not say \"$message\"; it said: $errors"
        status=1
        ;;
    esac
}

# A folder where one picture should go: that picture cannot be written.
rm -rf "$work"
mkdir -p "$work/form1.png"
expect_failure "$work" "cannot write $work/form1.png"

# A folder below a file cannot be created.
expect_failure "$screens/pictures" "cannot create the folder $screens/pictures"

rm -rf "$work"
exit $status
